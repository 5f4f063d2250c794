/*
 * Turns pointer events and the interactable checks into one of three states and shows it on the
 * target graphic as a tint or a sprite. The handlers only set two flags, pressed and pointer
 * inside; currentState derives the state afresh each time UpdateLook runs. LateUpdate repeats
 * that, so a change in a canvas group above shows without a call here.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform::ui {

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Otherwise a press begun earlier would show again once interaction is allowed.
    if (!interactable) m_pressed = false;
    UpdateLook();
}

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::Of(node()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_target = graphic;
    // Adopts the image's present sprite, so a swap has a picture to return to; a normal sprite set
    // earlier is kept.
    if (auto* image = dynamic_cast<Image*>(graphic); image && !m_sprites.normal)
        m_sprites.normal = image->sprite();
    UpdateLook();
}

void Selectable::SetSprites(SpriteState sprites) {
    m_sprites = std::move(sprites);
    m_transition = Transition::SpriteSwap;
    UpdateLook();
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    return isPressed() ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    // isPressed needs both flags, so a press shows even if no enter event came first.
    m_pointerInside = true;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    UpdateLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    UpdateLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // m_pressed stays set, so sliding back in while holding looks pressed again.
    m_pointerInside = false;
    UpdateLook();
}

void Selectable::OnDisable() {
    m_pressed = false;
    m_pointerInside = false;
    UpdateLook();
}

void Selectable::UpdateLook() {
    Graphic* target = m_target.get();
    if (!target) return;
    State state = currentState();
    switch (m_transition) {
        case Transition::None:
            break;
        case Transition::ColorTint:
            target->SetTint(state == State::Pressed    ? m_colors.pressed
                            : state == State::Disabled ? m_colors.disabled
                                                       : m_colors.normal);
            break;
        case Transition::SpriteSwap:
            // A target that isn't an Image is left as it is.
            if (auto* image = dynamic_cast<Image*>(target)) {
                const auto& swap = state == State::Pressed    ? m_sprites.pressed
                                   : state == State::Disabled ? m_sprites.disabled
                                                              : m_sprites.normal;
                // A look without its own picture shows the normal one.
                image->SetSprite(swap ? swap : m_sprites.normal);
            }
            break;
    }
}

}  // namespace platform::ui
