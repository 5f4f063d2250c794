#pragma once
// The clock. Game time advances by the frame's real time multiplied by the time scale (0 while the
// game is paused); real time always advances. Values are those of the current frame.
#include <cstdint>

namespace platform::Time {

float deltaTime();          // game seconds of this frame (0 under time scale 0)
float unscaledDeltaTime();  // real seconds of this frame
double time();              // game seconds since start
double realtimeSinceStartup();
float timeScale();
void SetTimeScale(float scale);
int64_t frameCount();
int64_t physicsStepCount();
float fixedDeltaTime();  // length of one physics step (game seconds)
void SetFixedDeltaTime(float seconds);

}  // namespace platform::Time
