/*
 * Runs the service initialisers one after another in a fixed order, with the analytics dependency
 * check straight after the analytics start.
 */
#include "services/ServicesStartup.h"

#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/GameServiceManager.h"
#include "services/NativeManager.h"

namespace services {

void InitSDK() {
    NativeManager::Init();
    AnalyticsManager::Init();
    AnalyticsManager::CheckDependencies();
    AdManager::Instance().Init();
    GameServiceManager::Init();
}

}  // namespace services
