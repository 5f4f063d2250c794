/*
 * Keeps a switch's on state and sends both clicks and calls from code through one setter, Set. A
 * real change stores the state, lets the group turn the others off, redraws, and only then tells
 * this toggle's own listeners, so they see the result settled.
 */
#include "platform/ui/Toggle.h"

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // The same value again only redraws, so a group can send "off" to toggles that are already off
    // without their listeners hearing of it.
    if (m_isOn == on) {
        UpdateLook();
        return;
    }
    m_isOn = on;
    if (on)
        if (ToggleGroup* g = m_group.get()) g->NotifyToggleOn(this);
    UpdateLook();
    if (notify) onValueChanged.Notify(on);
}

void Toggle::SetGraphic(Node* graphic) {
    m_graphic = graphic;
    UpdateLook();
}

void Toggle::SetOnOffSprites(std::shared_ptr<const Sprite> on, std::shared_ptr<const Sprite> off) {
    m_onSprite = std::move(on);
    m_offSprite = std::move(off);
    UpdateLook();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.get()) old->Unregister(this);
    m_group = group;
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins over the one that was on before.
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = m_group.get();
    // Only clicks are held back here; SetIsOn(false) from code still turns the last one off.
    if (m_isOn && g && !g->allowSwitchOff()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.get()) g->Unregister(this);
}

void Toggle::UpdateLook() {
    // The on/off picture is the normal look; pressed and disabled looks apply over it.
    if (m_onSprite || m_offSprite) {
        SpriteState s = sprites();
        // Replaces just the normal picture in the copy, so pressed and disabled keep theirs.
        s.normal = m_isOn ? m_onSprite : m_offSprite;
        if (transition() == Transition::SpriteSwap) {
            SetSpritesQuiet(s);
        } else if (auto* image = dynamic_cast<Image*>(targetGraphic())) {
            image->SetSprite(s.normal);
        }
    }
    if (Node* g = m_graphic.get()) g->SetActive(m_isOn);
    Selectable::UpdateLook();
}

}  // namespace platform::ui
