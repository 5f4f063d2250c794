#pragma once
// Internal to the window backend: the game controllers that are plugged in. SDL announces every
// controller (those present at start-up too) with a device-added event and a removal with a
// device-removed event; each is opened on arrival and closed on removal, so a controller can be
// plugged in or pulled out at any time.
#include <SDL.h>

namespace platform::SdlControllers {

// Starts SDL's game controller subsystem; false (and no controllers) when it cannot start.
bool Start();
void Stop();
// Opens or closes the controller a device event names; other events are ignored.
void OnDeviceEvent(const SDL_Event& event);
// Controllers open now.
int Count();

}  // namespace platform::SdlControllers
