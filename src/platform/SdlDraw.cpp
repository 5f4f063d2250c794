/*
 * Turns a list of draw items into SDL geometry calls. DrawFrame walks the items in order, and
 * quads sharing a texture gather in one vertex and index buffer until Flush sends them. A new
 * texture, a clip change, a line or the end of the frame forces that flush, which keeps the
 * painting order. Textures are built on demand from sprite surfaces and cached by the address of
 * their pixels, with a weak token telling whether those pixels still live.
 */
#include "platform/SdlDraw.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/SdlSurface.h"
#include "platform/TextLayout.h"
#include "platform/ui/FillGeometry.h"

namespace platform {
namespace {

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Item units to renderer pixels (origin top-left, y down).
struct Projection {
    // Held by reference, so a Projection must not outlive the view it was made from.
    const RenderView& view;
    DrawSpace space;
    float Scale() const { return space == DrawSpace::World ? view.pixelsPerUnit : 1.f; }
    SDL_FPoint operator()(Vec2 p) const {
        if (space == DrawSpace::Screen) return {p.x, static_cast<float>(view.height) - p.y};
        // The eye lands in the middle of the view. With a 540 by 960 view, 100 pixels per unit and
        // the eye at the origin, (1, 2) goes to (370, 280).
        return {0.5f * static_cast<float>(view.width) + (p.x - view.eye.x) * view.pixelsPerUnit,
                0.5f * static_cast<float>(view.height) - (p.y - view.eye.y) * view.pixelsPerUnit};
    }
};

}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlDraw::~SdlDraw() {
    // The renderer must still exist here, since destroying an SDL renderer frees its textures as
    // well.
    for (auto& [key, cached] : m_textures) SDL_DestroyTexture(cached.texture);
}

SDL_Texture* SdlDraw::TextureOf(const Sprite& sprite) {
    const Sprite::Pixels* pixels = sprite.pixels();
    if (!pixels || !pixels->surface) return nullptr;
    auto it = m_textures.find(pixels);
    // A new picture can be allocated at the address of a dead one, so a matching key counts only
    // while its token lives. Otherwise the old texture is dropped and a new one built.
    if (it != m_textures.end() && !it->second.alive.expired()) return it->second.texture;
    if (it != m_textures.end()) {
        SDL_DestroyTexture(it->second.texture);
        m_textures.erase(it);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, pixels->surface.get());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    m_textures.emplace(pixels, Cached{sprite.pixelsToken(), texture});
    return texture;
}

// Belongs between frames: the closing Flush of DrawFrame leaves no batch waiting, so no queued
// quad refers to a texture freed here.
void SdlDraw::Trim() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.alive.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlDraw::DrawFrame(const std::vector<DrawItem>& items, const RenderView& view) {
    m_drawCalls = 0;
    SDL_Color bg = ToSdl(view.background);
    SDL_SetRenderDrawColor(m_renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(m_renderer);
    bool clipping = false;
    for (const DrawItem& item : items) {
        if (item.space == DrawSpace::World && !view.hasCamera) continue;
        if (item.clipped) {
            // Whole pixels that the clip rectangle covers, in the renderer's top-left frame.
            int x0 = static_cast<int>(std::floor(item.clipRect.min.x));
            int x1 = static_cast<int>(std::ceil(item.clipRect.max.x));
            // Clip rectangles have y up, so top and bottom swap. In a view 960 high, y from 100.5
            // to 200.2 gives rows 759 to 860.
            int y0 = view.height - static_cast<int>(std::ceil(item.clipRect.max.y));
            int y1 = view.height - static_cast<int>(std::floor(item.clipRect.min.y));
            if (x1 <= x0 || y1 <= y0) continue;  // nothing of it is visible
            SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            // Quads already queued belong under the previous clip, so they go out before it
            // changes.
            Flush();
            SDL_RenderSetClipRect(m_renderer, &clip);
            clipping = true;
        } else if (clipping) {
            Flush();
            SDL_RenderSetClipRect(m_renderer, nullptr);
            clipping = false;
        }
        switch (item.kind) {
            case DrawKind::Sprite:
                if (item.sprite) DrawQuad(item, *item.sprite, view);
                break;
            case DrawKind::Text:
                if (item.textImage)
                    if (auto picture = item.textImage->sprite()) DrawQuad(item, *picture, view);
                break;
            case DrawKind::Line:
                // Lines bypass the batch, so quads queued earlier must be sent first or they would
                // cover the line.
                Flush();
                DrawLine(item, view);
                break;
        }
    }
    Flush();
    // The renderer keeps its clip across frames, while the next DrawFrame starts by assuming there
    // is none.
    if (clipping) SDL_RenderSetClipRect(m_renderer, nullptr);
}

void SdlDraw::Flush() {
    if (m_batchTexture && !m_indices.empty()) {
        SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
        ++m_drawCalls;
    }
    // Forgetting the texture makes the next DrawQuad start a fresh batch, even for the same
    // picture.
    m_batchTexture = nullptr;
    m_vertices.clear();
    m_indices.clear();
}

void SdlDraw::DrawQuad(const DrawItem& item, const Sprite& sprite, const RenderView& view) {
    SDL_Texture* texture = TextureOf(sprite);
    if (!texture) return;
    if (texture != m_batchTexture) {
        Flush();
        m_batchTexture = texture;
    }
    Projection project{view, item.space};
    const float w = item.size.x, h = item.size.y;

    // Break points across the rectangle (local, from its centre) and the matching texture
    // coordinates: two per axis, or four when the sprite is sliced.
    size_t n = 2;
    // The v coordinates run from 1 to 0 because local y points up while texture rows run down.
    std::array<float, 4> xs{-w / 2, w / 2}, us{0, 1}, ys{-h / 2, h / 2}, vs{1, 0};
    if (item.sliced) {
        // Two sets of borders: px measures the cuts in the texture's pixels, b the drawn widths in
        // item units.
        const SpriteBorder& px = item.sliceSource.Empty() ? sprite.border() : item.sliceSource;
        const SpriteBorder& b = item.sliceBorder;
        // Borders wider than the rectangle shrink together so the corners still meet.
        float fx = b.left + b.right > w ? w / (b.left + b.right) : 1.f;
        // Bottom and top borders of 30 each on a height of 40 scale by 40/60 to 20 each, leaving
        // the middle row no height.
        float fy = b.bottom + b.top > h ? h / (b.bottom + b.top) : 1.f;
        float sw = static_cast<float>(sprite.width()), sh = static_cast<float>(sprite.height());
        n = 4;
        xs = {-w / 2, -w / 2 + b.left * fx, w / 2 - b.right * fx, w / 2};
        us = {0, px.left / sw, 1 - px.right / sw, 1};
        ys = {-h / 2, -h / 2 + b.bottom * fy, h / 2 - b.top * fy, h / 2};
        vs = {1, 1 - px.bottom / sh, px.top / sh, 0};
    }
    const float c = std::cos(item.rotation * kDeg2Rad), s = std::sin(item.rotation * kDeg2Rad);
    const SDL_Color color = ToSdl(item.color);
    // Mirrors, then rotates, then moves to the centre. Mirroring after the turn would reverse the
    // rotation too.
    auto place = [&](Vec2 local) {
        // Mirroring flips the placement of the grid, so sliced borders mirror too.
        float lx = item.flipX ? -local.x : local.x;
        float ly = item.flipY ? -local.y : local.y;
        return project(Vec2{item.center.x + lx * c - ly * s, item.center.y + lx * s + ly * c});
    };
    // Indices count from the start of the shared buffer, so this quad's are offset by the vertices
    // already batched.
    const int base = static_cast<int>(m_vertices.size());
    if (item.fillMethod != FillMethod::None) {
        auto triangles = ui::FillGeometry::Triangles(
            {xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(n)},
            {us.begin(), us.begin() + static_cast<std::ptrdiff_t>(n)},
            {ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(n)},
            {vs.begin(), vs.begin() + static_cast<std::ptrdiff_t>(n)}, item.size,
            {item.fillMethod, item.fillOrigin, item.fillAmount, item.fillClockwise});
        // The fill yields a plain triangle list, not a grid, so each vertex gets an index of its
        // own.
        for (const auto& v : triangles) {
            m_indices.push_back(static_cast<int>(m_vertices.size()));
            m_vertices.push_back(SDL_Vertex{place(v.position), color, SDL_FPoint{v.uv.x, v.uv.y}});
        }
        return;
    }
    for (size_t j = 0; j < n; ++j) {
        for (size_t i = 0; i < n; ++i)
            m_vertices.push_back(SDL_Vertex{place({xs[i], ys[j]}), color, SDL_FPoint{us[i], vs[j]}});
    }
    const int stride = static_cast<int>(n);
    for (int j = 0; j + 1 < stride; ++j) {
        for (int i = 0; i + 1 < stride; ++i) {
            // Corners of one cell. With n = 4 and base 0, j = 1 and i = 2 give a = 6, b = 7, d =
            // 10, e = 11, split into triangles 6-7-11 and 6-11-10.
            int a = base + j * stride + i, b = a + 1, d = a + stride, e = d + 1;
            m_indices.insert(m_indices.end(), {a, b, e, a, e, d});
        }
    }
}

void SdlDraw::DrawLine(const DrawItem& item, const RenderView& view) {
    Projection project{view, item.space};
    std::vector<Vec2> pts;
    for (Vec2 p : item.points) {
        SDL_FPoint q = project(p);
        Vec2 v{q.x, q.y};
        // Points within a thousandth of a pixel of the last one kept are merged, as so short a
        // segment has no dependable direction.
        if (pts.empty() || (v - pts.back()).SqrLength() > 1e-6f) pts.push_back(v);
    }
    if (pts.size() < 2) return;
    const float half = 0.5f * item.width * project.Scale();
    const auto sprite = item.sprite ? item.sprite : Sprite::White();
    SDL_Texture* texture = TextureOf(*sprite);
    if (!texture) return;

    float total = 0;
    // The full length lets u run from 0 to 1 by distance, so the texture stretches once along the
    // line however its points are spaced.
    for (size_t i = 1; i < pts.size(); ++i) total += Vec2::Distance(pts[i - 1], pts[i]);
    const SDL_Color color = ToSdl(item.color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(pts.size() * 2);
    float along = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The end points have a single neighbouring segment and use its direction for both sides,
        // which gives square ends.
        Vec2 dIn = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : (pts[1] - pts[0]).Normalized();
        Vec2 dOut = i + 1 < pts.size() ? (pts[i + 1] - pts[i]).Normalized() : dIn;
        Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        Vec2 miter = (nIn + nOut).Normalized();
        if (miter.SqrLength() == 0) miter = nOut;  // the line doubles back on itself
        // Mitre length, limited to twice the half width so sharp turns do not spike.
        float cosHalf = Vec2::Dot(miter, nOut);
        // A right-angle turn has cosHalf 0.707 and a length of 1.41 halves. Turns beyond 120
        // degrees bring it under 0.5, where the limit takes over; the 1e-3 floor avoids dividing
        // by zero.
        float len = std::min(half / std::max(cosHalf, 1e-3f), 2.f * half);
        if (i > 0) along += Vec2::Distance(pts[i - 1], pts[i]);
        float u = total > 0 ? along / total : 0;
        Vec2 a = pts[i] + miter * len, b = pts[i] - miter * len;
        vertices.push_back(SDL_Vertex{{a.x, a.y}, color, {u, 0}});
        vertices.push_back(SDL_Vertex{{b.x, b.y}, color, {u, 1}});
    }
    std::vector<int> indices;
    for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
        int a = 2 * i;
        // Each point added two vertices, so segment 1 starts at a = 2 and gives triangles 2-3-5
        // and 2-5-4.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++m_drawCalls;
}

}  // namespace platform
