#include "round/RoundScreens.h"

#include "platform/ProcessState.h"

namespace {

// Nothing opens and nothing is open.
class NoScreens final : public IRoundScreens {
public:
    bool OpenPopup(const std::string&, PopupBackdrop) override { return false; }
    bool IsOpen(const std::string&) override { return false; }
    void ClosePopup(const std::string&) override {}
};

NoScreens g_none;
IRoundScreens* g_screens = nullptr;

}  // namespace

namespace RoundScreens {

IRoundScreens& Get() {
    return g_screens ? *g_screens : g_none;
}

void Set(IRoundScreens* screens) {
    g_screens = screens;
}

}  // namespace RoundScreens

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Facades, "RoundScreens", [] { RoundScreens::Set(nullptr); });
}  // namespace
