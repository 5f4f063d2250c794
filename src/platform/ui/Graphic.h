#pragma once
// The base of interface drawings (images, texts): a screen-layer renderer that draws in its
// node's rectangle. Its colour's alpha is multiplied by the canvas groups above it, its drawing
// is clipped by the masks above it and it takes its canvas's sorting order.
//
// Hit testing: a graphic that is a raycast target, active and enabled, with no group above it
// refusing raycasts, is hit by a screen point inside its rectangle and inside its clip. A fully
// transparent graphic is still hit (an invisible touch area or a clear backdrop blocks touches).
#include "platform/RenderItem.h"
#include "platform/Renderer.h"

namespace platform::ui {

class RectTransform;
class Canvas;

class Graphic : public Renderer {
public:
    Graphic();

    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }

    RectTransform* rectTransform() const;
    // The canvas whose sorting order this graphic takes (nullptr outside any canvas).
    Canvas* canvas() const;
    // Pixels per canvas unit of the root canvas above it (1 outside any canvas).
    float canvasScale() const;

    bool Raycast(Vec2 screen) const;
    // A multiplier over the colour that buttons use for their tinted looks, so the colour the
    // game sets stays its own.
    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    // The colour it draws with: its own, tinted, with the groups' alpha applied.
    Color DrawColor() const;

protected:
    // An item with the interface fields filled in: sorting order, colour, clip.
    DrawItem MakeUiItem(DrawKind kind) const;

private:
    bool m_raycastTarget = true;
    Color m_tint = Color::White();
};

}  // namespace platform::ui
