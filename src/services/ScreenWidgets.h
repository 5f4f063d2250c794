#pragma once
// Small building blocks for the service screens drawn on the screen layer (advert overlay and
// banner, game-service screen, share notice): plain rectangles, neon-framed cards, text labels
// and a tap target, laid out in the reference canvas units (720 x 1280) and scaled to the screen.
//
// A full-screen service screen also puts an input shield on the interface toolkit (InputShield):
// a clear backdrop above every screen of the game that takes all touches, so nothing beneath
// reacts while it is open, and a clear button over its drawn close button. And it takes the back
// key before the game does (BackKeyTarget, HandleBackKey).
#include <functional>
#include <string_view>

#include "platform/MathTypes.h"
#include "platform/Node.h"
#include "platform/RenderItem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"

namespace platform::ui {
class Button;
}

namespace services::Widgets {

// Sorting orders of the service layers: above every screen of the game.
inline constexpr int kOrderToast = 32100;
inline constexpr int kOrderOverlay = 32000;
inline constexpr int kOrderBoard = 31900;
inline constexpr int kOrderBanner = 31800;

// The night-stage palette.
inline constexpr platform::Color kNight = platform::Color::Hex(0x0b0a1a);
inline constexpr platform::Color kCard = platform::Color::Hex(0x17122e);
inline constexpr platform::Color kMagenta = platform::Color::Hex(0xff2bd6);
inline constexpr platform::Color kCyan = platform::Color::Hex(0x22e5ff);
inline constexpr platform::Color kYellow = platform::Color::Hex(0xffe14d);
inline constexpr platform::Color kText = platform::Color::Hex(0xf4f1ff);
inline constexpr platform::Color kDimText = platform::Color::Hex(0x9d97c2);

// Pixels per reference unit: the reference canvas fitted into the screen.
float Scale();
// The reference canvas's origin (its bottom-left corner) on the screen, in pixels; the canvas is
// centred when the screen's shape differs from 9:16.
platform::Vec2 CanvasOrigin();
// A reference point (0..720, 0..1280 from the bottom-left) in screen pixels.
platform::Vec2 ToScreen(platform::Vec2 reference);
// Reference size to pixels.
platform::Vec2 ToPixels(platform::Vec2 referenceSize);

// A filled rectangle centred at a screen point, size in pixels.
platform::SpriteRenderer* AddRect(platform::Node* parent, std::string_view name, int order);
void PlaceRect(platform::SpriteRenderer* rect, platform::Vec2 center, platform::Vec2 size,
               platform::Color color);

platform::TextRenderer* AddLabel(platform::Node* parent, std::string_view name, int order,
                                 platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter);
void PlaceLabel(platform::TextRenderer* label, platform::Vec2 at, float fontPixels, platform::Color color,
                float wrapPixels = 0);

// A card with a neon frame: a soft glow, the tube and the dark body, as three rectangles.
struct NeonCard {
    platform::SpriteRenderer* glow = nullptr;
    platform::SpriteRenderer* tube = nullptr;
    platform::SpriteRenderer* body = nullptr;
    void Build(platform::Node* parent, std::string_view name, int order);
    void Place(platform::Vec2 center, platform::Vec2 size, platform::Color tubeColor, float tubePixels);
};

// A screen rectangle that takes taps: a pointer-up inside it.
struct TapTarget {
    platform::DrawRect rect;
    void Set(platform::Vec2 center, platform::Vec2 size) {
        rect = {center - size * 0.5f, center + size * 0.5f};
    }
    bool Hit(platform::Vec2 screenPoint) const { return rect.Contains(screenPoint); }
};

// The interface layer of a full-screen service screen, as a child "InputShield" of its node: a
// root canvas at the screen's sorting order with a clear backdrop over the whole screen, and a
// clear button "m_btnClose" at the reference rectangle of the drawn close button.
struct InputShield {
    platform::ui::Button* close = nullptr;
    void Build(platform::Node* parent, int order, platform::Vec2 closeCenter, platform::Vec2 closeSize,
               std::function<void()> onClose);
};

// A screen that takes the back key while it is open. The newest one registered gets it.
class BackKeyTarget {
public:
    virtual ~BackKeyTarget() = default;
    virtual void OnBackKey() = 0;
};
void AddBackKeyTarget(BackKeyTarget* target);
void RemoveBackKeyTarget(BackKeyTarget* target);
// Gives the back key to the newest open service screen; false when none is open (the game then
// handles the key).
bool HandleBackKey();

}  // namespace services::Widgets
