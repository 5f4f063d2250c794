#include "tables/IngameData.h"

#include "platform/ProcessState.h"

namespace Data {

IngameData& Ingame() {
    static IngameData ingame;
    return ingame;
}

void ResetIngame() {
    Ingame() = IngameData{};
}

}  // namespace Data

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Round, "Data::Ingame", &Data::ResetIngame);
}  // namespace
