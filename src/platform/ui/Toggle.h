#pragma once
// An on/off switch. A click flips it while interactable; every change of isOn notifies
// onValueChanged with the new value (SetIsOnWithoutNotify changes it silently).
//
// Its looks: a `graphic` node shown only while on (a check mark), and/or on and off pictures on
// the target image (a switch). In a ToggleGroup at most one toggle is on; a click on the one
// that is on leaves it on unless the group allows switching off.
#include <memory>

#include "platform/Lifetime.h"
#include "platform/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ListenerList<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void SetGraphic(Node* graphic);
    void SetOnOffSprites(std::shared_ptr<const Sprite> on, std::shared_ptr<const Sprite> off);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return m_group.get(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnDestroy() override;

protected:
    void UpdateLook() override;

private:
    void Set(bool on, bool notify);

    bool m_isOn = false;
    Ref<Node> m_graphic;
    std::shared_ptr<const Sprite> m_onSprite, m_offSprite;
    Ref<ToggleGroup> m_group;
};

}  // namespace platform::ui
