#pragma once
// An interface picture filling its node's rectangle: a sprite (or a plain rectangle of its
// colour when there is none), drawn simple, nine-sliced or filled.
//
//   Sliced  the picture's border keeps its size (border pixels / the canvas's sprite density,
//           in canvas units, times borderScale) and the middle stretches. The border is the
//           sprite's own, unless one is set on the image (pictures whose file carries none).
//   Filled  only fillAmount of the rectangle is drawn, horizontally, vertically or as a radial
//           sweep (gauges, countdown rings); see FillMethod for the origins.
//
// preserveAspect fits the picture's shape inside the rectangle (simple and filled images).
#include <memory>
#include <string_view>

#include "platform/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::shared_ptr<const Sprite> sprite) : m_sprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    // Loads by resource path; a missing picture leaves the image without a sprite (logged once
    // by the sprite loader).
    void SetSprite(std::string_view path) { m_sprite = Sprite::Load(path); }

    ImageType type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    // Border in the picture's pixels (left, bottom, right, top) used instead of the sprite's.
    void SetBorder(SpriteBorder border) { m_border = border; }
    SpriteBorder border() const;
    void SetBorderScale(float scale) { m_borderScale = scale; }

    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v) { m_preserveAspect = v; }

    // The picture at its own size in canvas units (0 x 0 without a sprite).
    Vec2 NativeSize() const;
    // Resizes the node's rectangle to the picture's own size.
    void SetNativeSize();

    void Collect(const RenderView& view, std::vector<DrawItem>& out) const override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    SpriteBorder m_border;
    float m_borderScale = 1;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
};

}  // namespace platform::ui
