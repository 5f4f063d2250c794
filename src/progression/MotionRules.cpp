/*
 * The setting is asked on every call, so a toggle takes effect at the next shake or flash.
 */
#include "progression/MotionRules.h"

#include <algorithm>

#include "progression/ControllerSetting.h"

namespace MotionRules {

bool IsReduced() {
    return Controller::Setting::IsReduceMotion();
}

float ShakePower(float power) {
    return IsReduced() ? 0.f : power;
}

float FlashStrength(float strength) {
    return IsReduced() ? strength * kReducedFlashStrength : strength;
}

double FlashHold(double flashTime) {
    // A flash of 0.1 s holds for a third of a second; one of 0.5 s keeps its 0.5 s.
    return IsReduced() ? std::max(flashTime, kReducedFlashInterval) : flashTime;
}

}  // namespace MotionRules
