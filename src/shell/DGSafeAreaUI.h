#pragma once
// Keeps an interface rectangle inside the device's safe area: when the screen has a bottom
// inset (a home bar, a notch turned down), the rectangle's anchors become the safe area's
// corners as fractions of the screen. Screens without one leave the rectangle as it was laid
// out. Applied once, when the rectangle starts.
#include <optional>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Screen.h"

class DGSafeAreaUI : public platform::Behaviour {
public:
    struct Anchors {
        platform::Vec2 min, max;
    };
    // The anchors for a safe area on a screen of that size; nothing when its bottom inset is 0.
    static std::optional<Anchors> AnchorsFor(platform::Screen::SafeArea area, int screenWidth,
                                             int screenHeight);

    void Start() override;
};
