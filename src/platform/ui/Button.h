#pragma once
// A button: a click (press and release on it, not taken over by a drag) notifies onClick while
// it is interactable. The click sound is the listener's business.
#include "platform/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    ListenerList<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace platform::ui
