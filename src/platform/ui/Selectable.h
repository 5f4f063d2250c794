#pragma once
// The shared part of buttons and toggles: an interactable flag, a target graphic and its looks
// for the normal, pressed and disabled states (a colour tint or a sprite swap).
//
// It is interactable when its own flag is set and every canvas group above it allows it. It
// looks pressed while the pointer that pressed it is down and over it.
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/Sprite.h"
#include "platform/ui/PointerEvents.h"

namespace platform::ui {

class Graphic;
class Image;

enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

struct SpriteState {
    std::shared_ptr<const Sprite> normal;
    std::shared_ptr<const Sprite> pressed;
    std::shared_ptr<const Sprite> disabled;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Own flag, groups above, active and enabled.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return m_target.get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return m_transition; }
    void SetTransition(Transition t) { m_transition = t; }
    void SetColors(const ColorBlock& colors) { m_colors = colors; }
    // Sprite swap looks; the normal one is what the target image shows when not pressed.
    void SetSprites(SpriteState sprites);
    const SpriteState& sprites() const { return m_sprites; }

    State currentState() const;
    bool isPressed() const { return m_pressed && m_pointerInside; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void OnEnable() override { UpdateLook(); }
    void OnDisable() override;
    void LateUpdate() override { UpdateLook(); }

protected:
    // Shows the current state on the target graphic.
    virtual void UpdateLook();
    // Replaces the sprite looks without showing them (for subclasses inside UpdateLook).
    void SetSpritesQuiet(SpriteState sprites) { m_sprites = std::move(sprites); }

private:
    bool m_interactable = true;
    Ref<Graphic> m_target;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_sprites;
    bool m_pressed = false;
    bool m_pointerInside = false;
};

}  // namespace platform::ui
