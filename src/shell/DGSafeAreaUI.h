#pragma once
// Keeps an interface rectangle inside the device's safe area and inside the 9:16 column the
// interface is laid out for.
//
// Safe area: when the screen has a bottom inset (a home bar, a notch turned down), the
// rectangle's anchors become the safe area's corners as fractions of the screen; screens without
// one keep the whole height. Column: on a screen wider than 9:16 (a landscape window) the
// rectangle is narrowed to the centred 9:16 column, so a layout made for a portrait phone is
// pillarboxed instead of spread across the width; taller screens keep the whole width and the
// layout stretches in height. Applied when the rectangle starts and again after every resize.
#include <optional>

#include "platform/Behaviour.h"
#include "platform/ListenerList.h"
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
    // The rectangle's anchors on a screen of that size: the safe area's (or the whole screen),
    // narrowed to the centred 9:16 column on a screen wider than that.
    static Anchors LayoutAnchorsFor(platform::Screen::SafeArea area, int screenWidth, int screenHeight);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    platform::ListenerList<>::Id m_resizeId = 0;
};
