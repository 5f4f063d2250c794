/*
 * Forwards the static share calls to one owned implementation, kept in a process-wide slot and
 * created on demand.
 */
#include "services/ShareManager.h"

#include "platform/ProcessState.h"
#include "services/ClipboardShare.h"

namespace {

std::unique_ptr<IShare>& Installed() {
    static std::unique_ptr<IShare> installed;
    return installed;
}

}  // namespace

IShare& ShareManager::Instance() {
    auto& installed = Installed();
    // Tested on each call, not just the first, because SetImplementation(nullptr) empties the slot
    // again; the default then comes back at the next use.
    if (!installed) installed = std::make_unique<ClipboardShare>();
    return *installed;
}

void ShareManager::SetImplementation(std::unique_ptr<IShare> implementation) {
    // The previous implementation is destroyed here, so a reference obtained earlier from Instance
    // must not be used afterwards.
    Installed() = std::move(implementation);
}

void ShareManager::ShareText(const std::string& title, const std::string& contents) {
    Instance().ShareText(title, contents);
}

void ShareManager::ShareImageWithText(const std::string& title, const std::string& contents,
                                      const std::string& imagePath) {
    Instance().ShareImageWithText(title, contents, imagePath);
}

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Facades, "ShareManager", [] { ShareManager::SetImplementation(nullptr); });
}  // namespace
