/*
 * Builds interface nodes in layers: MakeRect creates a node with a placed RectTransform, MakeImage
 * and MakeText put a graphic on such a node, MakeSliced adjusts an image, and MakeButton adds a
 * button to an image's node. The image, text and button functions return the component, not the
 * node.
 */
#include "platform/ui/UiFactory.h"

#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui {

Node* MakeCanvas(std::string_view name, int sortingOrder) {
    Node* n = Node::Create(name);
    n->AddBehaviour<RectTransform>();
    n->AddBehaviour<Canvas>()->SetSortingOrder(sortingOrder);
    return n;
}

Node* MakeRect(std::string_view name, Node* parent, Vec2 size, Vec2 position, Vec2 anchor) {
    Node* n = Node::Create(name, parent);
    n->AddBehaviour<RectTransform>()->Place(anchor, position, size);
    return n;
}

Node* MakeStretch(std::string_view name, Node* parent, LayoutPadding insets) {
    Node* n = Node::Create(name, parent);
    // Stretch takes the insets as left, bottom, right, top; swapping two of them would still
    // compile.
    n->AddBehaviour<RectTransform>()->Stretch(insets.left, insets.bottom, insets.right, insets.top);
    return n;
}

Image* MakeImage(Node* parent, std::string_view name, std::string_view spritePath, Vec2 size, Vec2 position,
                 Vec2 anchor) {
    Node* n = MakeRect(name, parent, size, position, anchor);
    auto* image = n->AddBehaviour<Image>();
    // An empty path skips SetSprite, so the image keeps the state it was created with.
    if (!spritePath.empty()) image->SetSprite(spritePath);
    return image;
}

Image* MakeSliced(Node* parent, std::string_view name, std::string_view spritePath, float border, Vec2 size,
                  Vec2 position, Vec2 anchor) {
    Image* image = MakeImage(parent, name, spritePath, size, position, anchor);
    image->SetType(ImageType::Sliced);
    // One value serves all four sides; unequal borders need a SetBorder call of their own
    // afterwards.
    image->SetBorder({border, border, border, border});
    return image;
}

Text* MakeText(Node* parent, std::string_view name, std::string_view text, float fontSize, Vec2 size,
               Vec2 position, Vec2 anchor) {
    Node* n = MakeRect(name, parent, size, position, anchor);
    auto* t = n->AddBehaviour<Text>(text);
    t->SetFontSize(fontSize);
    return t;
}

Button* MakeButton(Node* parent, std::string_view name, const ButtonLook& look, Vec2 size, Vec2 position,
                   Vec2 anchor) {
    Image* image = look.border > 0
                       ? MakeSliced(parent, name, look.normal, look.border, size, position, anchor)
                       : MakeImage(parent, name, look.normal, size, position, anchor);
    auto* button = image->node()->AddBehaviour<Button>();
    button->SetTargetGraphic(image);
    // With neither extra picture, SetSprites isn't called and the button keeps its default
    // transition. One of the two is enough to get here, and the other then stays unset.
    if (!look.pressed.empty() || !look.disabled.empty()) {
        SpriteState sprites;
        // Takes the sprite already on the image, so the normal state matches what is drawn now.
        sprites.normal = image->sprite();
        if (!look.pressed.empty()) sprites.pressed = Sprite::Load(look.pressed);
        if (!look.disabled.empty()) sprites.disabled = Sprite::Load(look.disabled);
        button->SetSprites(std::move(sprites));
    }
    return button;
}

}  // namespace platform::ui
