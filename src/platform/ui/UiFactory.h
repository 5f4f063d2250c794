#pragma once
// Shorthands for building interface trees in template builders: a node with a RectTransform
// and, as the case may be, an image, a text or a button on it. Sizes and positions are canvas
// units; `anchor` is the point of the parent the node hangs from, and also its pivot.
#include <string_view>

#include "platform/MathTypes.h"
#include "platform/Sprite.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {
class Node;
}

namespace platform::ui {

class Button;
class Image;
class Text;

inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.f};
inline constexpr Vec2 kBottom{0.5f, 0.f};
inline constexpr Vec2 kLeft{0.f, 0.5f};
inline constexpr Vec2 kRight{1.f, 0.5f};

// A root node with a canvas (and its RectTransform) drawing at this sorting order.
Node* MakeCanvas(std::string_view name, int sortingOrder);
Node* MakeRect(std::string_view name, Node* parent, Vec2 size, Vec2 position = {}, Vec2 anchor = kCenter);
// A node filling its parent less the insets.
Node* MakeStretch(std::string_view name, Node* parent, LayoutPadding insets = {});

// An image of a picture (a plain rectangle of its colour when spritePath is empty).
Image* MakeImage(Node* parent, std::string_view name, std::string_view spritePath, Vec2 size,
                 Vec2 position = {}, Vec2 anchor = kCenter);
// A nine-sliced image with this border (the picture's pixels on every side).
Image* MakeSliced(Node* parent, std::string_view name, std::string_view spritePath, float border, Vec2 size,
                  Vec2 position = {}, Vec2 anchor = kCenter);
Text* MakeText(Node* parent, std::string_view name, std::string_view text, float fontSize, Vec2 size,
               Vec2 position = {}, Vec2 anchor = kCenter);

// The pictures of a button's looks; border > 0 draws them nine-sliced.
struct ButtonLook {
    std::string_view normal;
    std::string_view pressed;
    std::string_view disabled;
    float border = 0;
};
// A button whose image swaps pictures by state (colour tint when the look has only `normal`).
Button* MakeButton(Node* parent, std::string_view name, const ButtonLook& look, Vec2 size, Vec2 position = {},
                   Vec2 anchor = kCenter);

}  // namespace platform::ui
