/*
 * Keeps the screen's size, density, safe area and display settings in one process-wide record that
 * free functions read and write. Only a real size change notifies listeners; the other setters
 * just store their value.
 */
#include "platform/Screen.h"

#include "platform/ProcessState.h"

namespace platform::Screen {
namespace {
struct State {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = 96.f;
    bool hasSafeArea = false;
    SafeArea safeArea{};
    int targetFrameRate = 60;
    bool keepAwake = false;
};
State& S() {
    // Built on first use, so calls made during static initialisation find it ready.
    static State s;
    return s;
}
}  // namespace

ListenerList<> onResize;

int width() {
    return S().width;
}
int height() {
    return S().height;
}
float aspect() {
    // Height over width: 960 / 540 gives about 1.78. The zero check guards the division.
    return S().width > 0 ? static_cast<float>(S().height) / static_cast<float>(S().width) : 1.f;
}
float dpi() {
    return S().dpi;
}

SafeArea safeArea() {
    if (S().hasSafeArea) return S().safeArea;
    return SafeArea{0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}

void SetSize(int w, int h) {
    // A minimised window reports 0 x 0; keep drawing at the last real size.
    if (w <= 0 || h <= 0) return;
    if (w == S().width && h == S().height) return;
    S().width = w;
    S().height = h;
    // Sent after both fields are stored, so listeners already read the new size.
    onResize.Notify();
}

void SetDpi(float d) {
    if (d > 0) S().dpi = d;
}
void SetSafeArea(SafeArea area) {
    S().safeArea = area;
    S().hasSafeArea = true;
}
void ClearSafeArea() {
    S().hasSafeArea = false;
}

void SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps < 0 ? 0 : fps;
}
int targetFrameRate() {
    return S().targetFrameRate;
}
void SetKeepAwake(bool k) {
    S().keepAwake = k;
}
bool keepAwake() {
    return S().keepAwake;
}

void Reset() {
    // Replaces the whole record without notifying onResize.
    S() = State{};
}

}  // namespace platform::Screen

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Engine, "platform::Screen", &platform::Screen::Reset);
}  // namespace
