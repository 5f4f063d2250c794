#include "services/AnalyticsManager.h"

namespace {

std::unique_ptr<IAnalytics>& Installed() {
    static std::unique_ptr<IAnalytics> installed;
    return installed;
}

}  // namespace

IAnalytics& AnalyticsManager::Instance() {
    static IAnalytics silent;
    auto& installed = Installed();
    return installed ? *installed : silent;
}

void AnalyticsManager::SetImplementation(std::unique_ptr<IAnalytics> implementation) {
    Installed() = std::move(implementation);
}
