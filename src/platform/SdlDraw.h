#pragma once
// Internal to the backends: draws a frame's draw list with an SDL renderer, the window's
// accelerated one or a software renderer on a surface (headless screenshots). Textures are made
// from sprite and text pictures on first use and freed once the picture is gone.
//
// Consecutive quads of one texture (a volley's balls, a burst's particles) go to the renderer
// as one batch of triangles; the vertex buffers live across frames, so drawing allocates
// nothing once the frame's size is reached.
#include <SDL_render.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/RenderItem.h"
#include "platform/Renderer.h"

namespace platform {

class SdlDraw {
public:
    explicit SdlDraw(SDL_Renderer* renderer);
    ~SdlDraw();
    SdlDraw(const SdlDraw&) = delete;
    SdlDraw& operator=(const SdlDraw&) = delete;

    // Clears to the view's background and draws the items in order.
    void DrawFrame(const std::vector<DrawItem>& items, const RenderView& view);
    // Frees textures whose pictures no longer exist.
    void Trim();
    // Renderer draw calls of the last frame (batches, lines and fills).
    int drawCalls() const { return m_drawCalls; }

private:
    struct Cached {
        std::weak_ptr<const void> alive;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* TextureOf(const Sprite& sprite);
    void DrawQuad(const DrawItem& item, const Sprite& sprite, const RenderView& view);
    void DrawLine(const DrawItem& item, const RenderView& view);
    // Sends the batched quads (if any) to the renderer.
    void Flush();

    SDL_Renderer* m_renderer;
    std::unordered_map<const void*, Cached> m_textures;
    SDL_Texture* m_batchTexture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

}  // namespace platform
