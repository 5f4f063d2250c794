#include "services/GameServiceManager.h"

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
    Installed() = std::move(implementation);
}
