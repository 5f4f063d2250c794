#include "platform/ProcessState.h"

#include <algorithm>

namespace platform::ProcessState {
namespace {

struct Holder {
    Stage stage;
    std::string name;
    std::function<void()> reset;
};

// Made on the first registration, during static initialisation of the holders' files, and kept
// to the end of the process.
std::vector<Holder>& Holders() {
    static std::vector<Holder> holders;
    return holders;
}

}  // namespace

bool Register(Stage stage, std::string_view name, std::function<void()> reset) {
    auto& holders = Holders();
    // Stable within a stage: registration order.
    auto at = std::upper_bound(holders.begin(), holders.end(), stage,
                               [](Stage s, const Holder& h) { return s < h.stage; });
    holders.insert(at, Holder{stage, std::string(name), std::move(reset)});
    return true;
}

void ResetAll() {
    // A copy: a reset may register (a listener list made on first use).
    const std::vector<Holder> holders = Holders();
    for (const Holder& holder : holders) holder.reset();
}

void ResetStage(Stage stage) {
    const std::vector<Holder> holders = Holders();
    for (const Holder& holder : holders)
        if (holder.stage == stage) holder.reset();
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Holder& holder : Holders())
        names.push_back(std::to_string(static_cast<int>(holder.stage)) + " " + holder.name);
    return names;
}

}  // namespace platform::ProcessState
