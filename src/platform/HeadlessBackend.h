#pragma once
// The backend of tests, benchmarks and the play bot: no window, no sound device. Each frame it
// handles the queued input, advances the simulated audio clock by the frame's real time and
// records the frame's draw list; screenshots are drawn from that list by a software renderer
// into memory, so no display is needed.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Backend.h"
#include "platform/HeadlessAudio.h"
#include "platform/ListenerList.h"
#include "platform/RenderImage.h"
#include "platform/RenderItem.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    // Sets the screen to the given size and makes this backend's recorder the audio device.
    explicit HeadlessBackend(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void PollInput() override;
    void Render() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    bool headless() const override { return true; }
    void ResizeWindow(int width, int height) override { Screen::SetSize(width, height); }

    // The last rendered frame, drawn into memory.
    RenderImage Capture() const;

    const std::vector<DrawItem>& lastFrame() const { return m_lastFrame; }
    const RenderView& lastView() const { return m_lastView; }
    int64_t framesRendered() const { return m_framesRendered; }
    // Items of the last frame that match.
    std::vector<const DrawItem*> Find(const std::function<bool(const DrawItem&)>& match) const;
    std::vector<const DrawItem*> FindSprites(std::string_view spritePath) const;
    std::vector<const DrawItem*> FindTexts(std::string_view text) const;

    HeadlessAudio& audio() { return m_audio; }

    // Notified after each frame's list was recorded.
    ListenerList<const std::vector<DrawItem>&> onFrame;

private:
    HeadlessAudio m_audio;
    std::vector<DrawItem> m_lastFrame;
    RenderView m_lastView;
    int64_t m_framesRendered = 0;
};

}  // namespace platform
