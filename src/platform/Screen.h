#pragma once
// The screen the game draws on: its size in pixels, density and safe area, and the app-wide
// display settings. The backend owns the real values and writes them here; everything else reads.
//
// Screen coordinates are pixels with the origin at the bottom-left corner and y pointing up, so
// the safe area's y is the bottom inset. The backends convert from the window system's top-left
// origin at their boundary.
#include <cstdint>

#include "platform/ListenerList.h"

namespace platform::Screen {

// The layout reference of the interface (portrait 9:16).
inline constexpr int kReferenceWidth = 720;
inline constexpr int kReferenceHeight = 1280;
// The window's size on start.
inline constexpr int kDefaultWidth = 540;
inline constexpr int kDefaultHeight = 960;

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
};

int width();
int height();
// height / width; 16/9 = 1.7777778 for the reference portrait screen.
float aspect();
float dpi();
// The part of the screen not covered by notches and system bars; the whole screen by default.
SafeArea safeArea();

// Backend side. SetSize notifies onResize when the size changed; the safe area follows the size
// unless one was set explicitly.
void SetSize(int width, int height);
void SetDpi(float dpi);
void SetSafeArea(SafeArea area);
void ClearSafeArea();

// Notified after the size changed (a window resize); the camera fitting listens.
extern ListenerList<> onResize;

// App-wide display settings, applied by the window backend (the headless one ignores them).
void SetTargetFrameRate(int framesPerSecond);  // 0 = as fast as vsync allows
int targetFrameRate();
void SetKeepAwake(bool keepAwake);  // the screen never dims or sleeps while the game runs
bool keepAwake();

// Back to the defaults (540 x 960, 96 dpi, whole-screen safe area); listeners are kept.
void Reset();

}  // namespace platform::Screen
