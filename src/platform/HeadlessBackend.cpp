/*
 * Runs frames without a window. PollInput delivers the queued input and moves the audio clock;
 * Render stores the main camera's view and its draw list. Screenshots and the Find methods work
 * from that stored pair, not from the live scene, so they show the state at the last Render. The
 * pointers Find returns point into the stored list and must not be kept past the next Render,
 * which replaces it.
 */
#include "platform/HeadlessBackend.h"

#include <SDL.h>

#include <cstring>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RenderList.h"
#include "platform/SdlDraw.h"
#include "platform/TextLayout.h"
#include "platform/Time.h"

namespace platform {

HeadlessBackend::HeadlessBackend(int width, int height) {
    Screen::SetSize(width, height);
    // Gives Capture a view to work with before the first Render.
    m_lastView = RenderView::Of(nullptr);
    Audio::SetDevice(&m_audio);
}

HeadlessBackend::~HeadlessBackend() {
    // Another device may have been set since, and that one must stay; this one has to go because
    // m_audio dies with the backend.
    if (&Audio::Device() == &m_audio) Audio::SetDevice(nullptr);
}

void HeadlessBackend::PollInput() {
    Input::ProcessQueued();
    m_audio.Advance(Time::unscaledDeltaTime());
}

void HeadlessBackend::Render() {
    m_lastView = RenderView::Of(Camera::main());
    m_lastFrame = RenderList::Collect(m_lastView);
    ++m_framesRendered;
    TextLayout::EndFrame(m_lastView.frame);
    // Comes last, so listeners already see this frame's list, view and count through the
    // accessors.
    onFrame.Notify(m_lastFrame);
}

RenderImage HeadlessBackend::Capture() const {
    RenderImage image;
    const int w = m_lastView.width, h = m_lastView.height;
    // RGBA32 means the bytes lie in the order R, G, B, A on any endianness, which is the layout
    // copied into image.rgba.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Offscreen frame could not be made: ") + SDL_GetError());
        return image;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Offscreen renderer could not be made: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return image;
    }
    {
        // The inner scope ends draw's life while its renderer still exists.
        SdlDraw draw(renderer);
        draw.DrawFrame(m_lastFrame, m_lastView);
        SDL_RenderPresent(renderer);  // runs the queued drawing into the surface
    }
    SDL_DestroyRenderer(renderer);
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Copied row by row because the surface's pitch may be larger than w * 4, while the image is
    // tightly packed: at width 10, row 2 starts at byte 80 of the image but at 2 * pitch in the
    // surface.
    for (int y = 0; y < h; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4,
                    static_cast<const uint8_t*>(surface->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    static_cast<size_t>(w) * 4);
    SDL_FreeSurface(surface);
    return image;
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file) {
    RenderImage image = Capture();
    return image.SavePng(file);
}

std::vector<const DrawItem*> HeadlessBackend::Find(const std::function<bool(const DrawItem&)>& match) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& item : m_lastFrame)
        if (match(item)) out.push_back(&item);
    return out;
}

std::vector<const DrawItem*> HeadlessBackend::FindSprites(std::string_view path) const {
    return Find([&](const DrawItem& i) { return i.kind == DrawKind::Sprite && i.spritePath == path; });
}

std::vector<const DrawItem*> HeadlessBackend::FindTexts(std::string_view text) const {
    return Find([&](const DrawItem& i) { return i.kind == DrawKind::Text && i.text == text; });
}

}  // namespace platform
