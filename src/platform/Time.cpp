/*
 * Gives free functions access to the clock held by the World singleton; a call creates the world
 * if there is none yet. World::RunFrame advances the values read here and uses the two that can be
 * set.
 */
#include "platform/Time.h"

#include "platform/ProcessState.h"
#include "platform/World.h"

namespace platform::Time {

float deltaTime() {
    return World::Get().clock().deltaTime;
}
float unscaledDeltaTime() {
    return World::Get().clock().unscaledDeltaTime;
}
double time() {
    return World::Get().clock().gameTime;
}
double realtimeSinceStartup() {
    return World::Get().clock().realTime;
}
float timeScale() {
    return World::Get().clock().timeScale;
}
void SetTimeScale(float scale) {
    // A negative scale becomes 0, so it pauses game time instead of running it backwards.
    World::Get().clock().timeScale = scale < 0 ? 0 : scale;
}
int64_t frameCount() {
    return World::Get().clock().frameCount;
}
int64_t physicsStepCount() {
    return World::Get().clock().physicsSteps;
}
float fixedDeltaTime() {
    return World::Get().clock().fixedDeltaTime;
}
void SetFixedDeltaTime(float seconds) {
    // World::RunFrame subtracts this length until less than one step is left, so it has to be
    // above zero.
    World::Get().clock().fixedDeltaTime = seconds;
}

}  // namespace platform::Time

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Engine, "platform::Time scale", [] { platform::Time::SetTimeScale(1); });
}  // namespace
