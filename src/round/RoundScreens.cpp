#include "round/RoundScreens.h"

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
