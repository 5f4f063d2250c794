#pragma once
// Keeps at most one of its toggles on (tabs, exclusive choices).
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"

namespace platform::ui {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    // The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    const std::vector<Ref<Toggle>>& toggles() const { return m_toggles; }

    // Called by the toggles.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns every other toggle off (notifying each).
    void NotifyToggleOn(Toggle* toggle);

private:
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace platform::ui
