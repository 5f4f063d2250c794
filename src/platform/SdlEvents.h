#pragma once
// Internal to the window backend: turns SDL events into the engine's input events.
#include <SDL.h>

namespace platform::SdlEvents {

// Window points to drawable pixels (they differ on high-density displays).
struct Scale {
    float x = 1, y = 1;
    int drawableWidth = 0, drawableHeight = 0;
};

// Queues the input event an SDL event stands for; other events are ignored.
void Translate(const SDL_Event& event, const Scale& scale);

}  // namespace platform::SdlEvents
