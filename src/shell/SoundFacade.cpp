/*
 * Holds one pointer to the current sound manager and falls back on a base object with empty
 * methods, so callers need no null check.
 */
#include "shell/SoundFacade.h"

namespace SoundFacade {
namespace {

ISoundManager*& Registered() {
    static ISoundManager* registered = nullptr;
    return registered;
}

}  // namespace

ISoundManager& Get() {
    static ISoundManager silent;
    ISoundManager* registered = Registered();
    return registered ? *registered : silent;
}

void Set(ISoundManager* soundManager) {
    Registered() = soundManager;
}

}  // namespace SoundFacade
