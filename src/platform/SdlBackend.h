#pragma once
// The window backend: an SDL window (portrait 540 x 960 by default, resizable, shrunk to fit a
// smaller display) with an accelerated, vsynced renderer (software when there is none), the
// mixer on the sound device (silent when there is none), and the window system's events turned
// into input events.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/RenderItem.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class SdlDraw;
class SdlAudioDevice;

struct SdlBackendOptions {
    std::string title = "Riffbreak";
    // The desktop's name for the window (X11 class, Wayland app id): the menu entry's id, so the
    // desktop shows the entry's name and icon for it. Empty: SDL's default, the executable's name.
    std::string appId;
    std::string iconResource = "ui/window_icon";  // the window's own icon, a PNG resource
    int width = Screen::kDefaultWidth;            // window points
    int height = Screen::kDefaultHeight;
    bool vsync = true;
};

class SdlBackend : public Backend {
public:
    // nullptr (logged) when no window can be opened.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollInput() override;
    void Render() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    bool headless() const override { return false; }
    void ResizeWindow(int width, int height) override;

private:
    SdlBackend() = default;
    void UpdateScreenSize();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDraw> m_draw;
    std::unique_ptr<SdlAudioDevice> m_audio;
    std::vector<DrawItem> m_lastFrame;
    RenderView m_lastView;
    bool m_keepAwake = false;
};

}  // namespace platform
