/*
 * Tracks toggles in the order they registered and, when one reports itself on, switches the others
 * off through their own setter, so their looks and listeners follow. A reference may have gone
 * null, so it is tested before the toggle is used.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform::ui {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& t : m_toggles)
        if (Toggle* toggle = t.get(); toggle && toggle->isOn()) return toggle;
    return nullptr;
}

void ToggleGroup::Register(Toggle* toggle) {
    for (const auto& t : m_toggles)
        if (t.get() == toggle) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also drops references whose toggle is gone, so dead entries don't pile up.
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Copy: listeners of the toggles may change the group.
    std::vector<Ref<Toggle>> list = m_toggles;
    for (const auto& t : list)
        if (Toggle* other = t.get(); other && other != toggle) other->SetIsOn(false);
}

}  // namespace platform::ui
