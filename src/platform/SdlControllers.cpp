/*
 * Keeps a table of open SDL controllers keyed by joystick instance id. Start brings up the
 * subsystem, after which OnDeviceEvent adds and removes entries as SDL reports devices, and Stop
 * closes whatever remains. The table is static rather than held by an object, so these functions
 * share one set.
 */
#include "platform/SdlControllers.h"

#include <map>

#include "platform/Input.h"
#include "platform/Log.h"

namespace platform::SdlControllers {
namespace {

std::map<SDL_JoystickID, SDL_GameController*>& Open() {
    static std::map<SDL_JoystickID, SDL_GameController*> open;
    return open;
}

}  // namespace

bool Start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game controllers: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Stop() {
    for (auto& [id, controller] : Open()) SDL_GameControllerClose(controller);
    Open().clear();
    // Handles are closed above while the subsystem still runs. The check lets Stop follow a Start
    // that failed.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void OnDeviceEvent(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is the device index here; the open controller is known by its instance id.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller) return;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (Open().count(id)) {
            SDL_GameControllerClose(controller);  // opened twice: SDL counts references
            return;
        }
        Open()[id] = controller;
        const char* name = SDL_GameControllerName(controller);
        Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        // On removal `which` is already the instance id, so it serves as the key. A controller
        // that never opened has no entry.
        auto it = Open().find(e.cdevice.which);
        if (it == Open().end()) return;
        SDL_GameControllerClose(it->second);
        Open().erase(it);
        Input::QueueStickX(0);  // a stick pulled out while deflected lets go
        Log::Info("Game controller removed");
    }
}

int Count() {
    return static_cast<int>(Open().size());
}

}  // namespace platform::SdlControllers
