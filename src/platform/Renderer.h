#pragma once
// The base of everything that draws: a behaviour that, once per rendered frame, describes itself
// as draw items. Sprite, text and line renderers derive from it; the interface toolkit adds its
// own kinds.
//
// Order on screen:
//   world layer   sorting order (low first), then z (larger z is further back, drawn first), then
//                 creation order of the renderer;
//   screen layer  drawn after the whole world: sorting order, then hierarchy order (a parent
//                 before its children, siblings in order), like an interface canvas.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/RenderItem.h"

namespace platform {

class Camera;

// What a renderer needs to know about the frame being drawn.
struct RenderView {
    Vec2 eye;                   // world point at the centre of the screen
    float pixelsPerUnit = 100;  // screen pixels per world unit
    int width = 0, height = 0;  // screen pixels
    Color background = Color::Black();
    bool hasCamera = false;  // without a camera only the screen layer is drawn
    int64_t frame = 0;

    static RenderView Of(const Camera* camera);
};

class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    void SetAlpha(float a) { m_color.a = a; }
    // Screen-space renderers read their node's position as screen pixels and sizes as pixels.
    bool screenSpace() const { return m_screenSpace; }
    void SetScreenSpace(bool screenSpace) { m_screenSpace = screenSpace; }
    uint64_t serial() const { return m_serial; }

    // Appends this frame's items. Called only while the renderer is active and enabled.
    virtual void Collect(const RenderView& view, std::vector<DrawItem>& out) const = 0;

    // Every live renderer in creation order.
    static const std::vector<Renderer*>& All();

    const Renderer* AsRenderer() const override { return this; }

protected:
    // An item with the fields every renderer shares filled in.
    DrawItem MakeItem(DrawKind kind) const;

private:
    int m_sortingOrder = 0;
    Color m_color = Color::White();
    bool m_screenSpace = false;
    uint64_t m_serial;
};

}  // namespace platform
