/*
 * Passes a click on to onClick's listeners, or drops it while not interactable.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Notify();
}

}  // namespace platform::ui
