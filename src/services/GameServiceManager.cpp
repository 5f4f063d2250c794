/*
 * Holds the one process-wide game service and hands it out by reference. Instance() falls back to
 * a plain IGameService, so callers need no null check.
 */
#include "services/GameServiceManager.h"

#include "platform/ProcessState.h"
#include "services/GameServiceLocal.h"

namespace {

std::unique_ptr<IGameService>& Installed() {
    static std::unique_ptr<IGameService> installed;
    return installed;
}

}  // namespace

IGameService& GameServiceManager::Instance() {
    static IGameService signedOut;
    auto& installed = Installed();
    return installed ? *installed : signedOut;
}

void GameServiceManager::SetImplementation(std::unique_ptr<IGameService> implementation) {
    // The previous implementation is destroyed here, so a reference obtained earlier from
    // Instance() must not be kept across this call.
    Installed() = std::move(implementation);
}

void GameServiceManager::Init() {
    auto service = std::make_unique<GameServiceLocal>();
    // Initialised before it is installed, so Instance() still returns the previous service
    // meanwhile.
    service->Init();
    SetImplementation(std::move(service));
}

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Facades, "GameServiceManager",
                                     [] { GameServiceManager::SetImplementation(nullptr); });
}  // namespace
