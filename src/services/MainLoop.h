#pragma once
// Hands an action to the next frame of the main loop. The local services answer their requests
// this way (a sign-in result, an opened saved game, the analytics readiness check) so that a
// caller never sees its continuation run inside its own call - as with the platform SDKs, whose
// answers arrive later - and nothing ever blocks a frame.
//
// Actions run in the order posted, during the frame tick after the one they were posted in (or
// the next tick when posted between frames). An action posted by a running action waits for the
// following frame. The runner is an app-lifetime scene object made on first use; resetting the
// world drops actions still waiting.
#include <cstddef>
#include <functional>

namespace services::MainLoop {

void Post(std::function<void()> action);
// Actions waiting to run.
size_t Pending();

}  // namespace services::MainLoop
