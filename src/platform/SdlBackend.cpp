#include "platform/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RenderImage.h"
#include "platform/RenderList.h"
#include "platform/Resources.h"
#include "platform/SdlAudio.h"
#include "platform/SdlControllers.h"
#include "platform/SdlDraw.h"
#include "platform/SdlEvents.h"
#include "platform/TextLayout.h"

namespace platform {
namespace {
constexpr int64_t kTrimFrames = 60;
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
    // One pointer: fingers and the mouse are handled apart, never one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SIGTERM and SIGINT are the game's own (QuitSignals), in a window as headless.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads these from the environment; a value the player set stays.
    if (!options.appId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    SdlControllers::Start();  // a game without controllers still plays

    // Keep the portrait shape but fit a display smaller than the window.
    int w = options.width, h = options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        float f = static_cast<float>(usable.h) * 0.9f / static_cast<float>(h);
        w = std::max(1, static_cast<int>(static_cast<float>(w) * f));
        h = std::max(1, static_cast<int>(static_cast<float>(h) * f));
    }
    b->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->m_window) {
        Log::Error(std::string("No window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    if (auto icon = Resources::Find(options.iconResource, {".png"})) {
        if (SDL_Surface* surface = IMG_Load(icon->c_str())) {
            SDL_SetWindowIcon(b->m_window, surface);
            SDL_FreeSurface(surface);
        }
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    b->m_renderer = SDL_CreateRenderer(b->m_window, -1, flags);
    if (!b->m_renderer) {
        Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        b->m_renderer = SDL_CreateRenderer(b->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!b->m_renderer) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(b->m_renderer, SDL_BLENDMODE_BLEND);
    b->m_draw = std::make_unique<SdlDraw>(b->m_renderer);

    if (Audio::OpenMixer(false)) {
        b->m_audio = std::make_unique<SdlAudioDevice>();
        Audio::SetDevice(b->m_audio.get());
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);
    b->UpdateScreenSize();
    b->m_lastView = RenderView::Of(nullptr);
    return b;
}

SdlBackend::~SdlBackend() {
    if (m_audio && &Audio::Device() == m_audio.get()) Audio::SetDevice(nullptr);
    m_lastFrame.clear();
    m_draw.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SdlControllers::Stop();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    Screen::SetSize(w, h);
}

void SdlBackend::ResizeWindow(int width, int height) {
    if (m_window) SDL_SetWindowSize(m_window, width, height);
}

void SdlBackend::PollInput() {
    // The size is read first because a resize since the last frame would otherwise put pointer
    // positions on the wrong scale.
    UpdateScreenSize();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SdlEvents::Scale scale;
    scale.drawableWidth = Screen::width();
    scale.drawableHeight = Screen::height();
    // A 540 point wide window with 1080 drawable pixels gives 2. A zero window size falls back to
    // 1 instead of dividing by zero.
    scale.x = ww > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(ww) : 1.f;
    scale.y = wh > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(wh) : 1.f;
    SDL_Event e;
    while (SDL_PollEvent(&e)) SdlEvents::Translate(e, scale);
    Input::ProcessQueued();
}

void SdlBackend::Render() {
    if (Screen::keepAwake() != m_keepAwake) {
        m_keepAwake = Screen::keepAwake();
        if (m_keepAwake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    m_lastView = RenderView::Of(Camera::main());
    m_lastFrame = RenderList::Collect(m_lastView);
    m_draw->DrawFrame(m_lastFrame, m_lastView);
    SDL_RenderPresent(m_renderer);
    TextLayout::EndFrame(m_lastView.frame);
    // Textures of pictures gone go about once a second; a walk of every texture each frame
    // cost more than the memory they keep meanwhile.
    if (m_lastView.frame % kTrimFrames == 0) m_draw->Trim();
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    // The back buffer is undefined after a present, so the last frame is drawn again and read
    // back before anything is shown.
    m_draw->DrawFrame(m_lastFrame, m_lastView);
    RenderImage image;
    SDL_GetRendererOutputSize(m_renderer, &image.width, &image.height);
    // Four bytes per pixel with no row padding, matching the pitch of width * 4 passed to the
    // read.
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0) {
        Log::Error("Screenshot " + file.string() + ": the window could not be read: " + SDL_GetError());
        return false;
    }
    SDL_RenderPresent(m_renderer);
    // The window's alpha channel carries nothing; the picture is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image.SavePng(file);
}

}  // namespace platform
