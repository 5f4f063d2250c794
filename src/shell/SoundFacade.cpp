/*
 * Keeps one process-wide pointer to the sound manager and hands out a do-nothing ISoundManager
 * while it is null, so callers need no null check.
 */
#include "shell/SoundFacade.h"

#include "platform/ProcessState.h"

namespace SoundFacade {
namespace {

ISoundManager*& Registered() {
    // Built on first use, so the order of static initialisation across files does not matter.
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

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Facades, "SoundFacade", [] { SoundFacade::Set(nullptr); });
}  // namespace
