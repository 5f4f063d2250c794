/*
 * Fans the game's analytics events out to three backends through one installed hub. Callers reach
 * it with AnalyticsManager::Instance(), which answers with a plain IAnalytics object until Init
 * installs the hub. Events are forwarded at once and in backend order, except gems won from
 * bricks, which are summed in the hub and reported as a single GetGem. The event backend starts
 * separately: CheckDependencies posts a check that the log is writable, and only a pass starts it,
 * so the hub must be installed by the time that check runs.
 */
#include "services/AnalyticsManager.h"

#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "services/AnalyticsLog.h"
#include "services/EngineAnalyticsBackend.h"
#include "services/EventAnalyticsBackend.h"
#include "services/MainLoop.h"
#include "services/ProgressAnalyticsBackend.h"

namespace {

// The installed facade: every event to every backend, in order.
class AnalyticsHub : public IAnalytics {
public:
    AnalyticsHub() {
        m_arrayAnalytics.push_back(std::make_unique<EngineAnalyticsBackend>());
        m_arrayAnalytics.push_back(std::make_unique<ProgressAnalyticsBackend>());
        auto event = std::make_unique<EventAnalyticsBackend>();
        // The pointer is taken before the move, which empties the local unique_ptr. The array owns
        // the backend, so the pointer stays valid as long as the hub lives.
        m_eventBackend = event.get();
        m_arrayAnalytics.push_back(std::move(event));
    }

    EventAnalyticsBackend& eventBackend() { return *m_eventBackend; }

    // The engine and progress backends start now; the event backend waits for its check.
    void Init() override {
        // The bound relies on the order in the constructor: indexes 0 and 1 are the engine and
        // progress backends, 2 is the event backend. A backend inserted earlier would shift which
        // ones start here.
        for (size_t i = 0; i < 2; ++i) m_arrayAnalytics[i]->Init();
    }

    void EnterShop() override {
        Each([](IAnalytics& a) { a.EnterShop(); });
    }
    void UseGem(const std::string& key) override {
        Each([&](IAnalytics& a) { a.UseGem(key); });
    }
    void GetGem(const std::string& key, const std::string& gem) override {
        Each([&](IAnalytics& a) { a.GetGem(key, gem); });
    }
    void UseTutorialItem(int32_t level, int32_t itemIndex) override {
        Each([&](IAnalytics& a) { a.UseTutorialItem(level, itemIndex); });
    }
    void ShowRewardAds(const std::string& key, const std::string& gem) override {
        Each([&](IAnalytics& a) { a.ShowRewardAds(key, gem); });
    }
    void ShowInterstitialAds() override {
        Each([](IAnalytics& a) { a.ShowInterstitialAds(); });
    }
    void LevelStart(int32_t level) override {
        // Remembered for SendStageGem, which gets no level of its own and builds its key from this
        // one.
        m_level = level;
        Each([&](IAnalytics& a) { a.LevelStart(level); });
    }
    void LevelComplete(int32_t level) override {
        Each([&](IAnalytics& a) { a.LevelComplete(level); });
    }
    void LevelFail(int32_t level) override {
        Each([&](IAnalytics& a) { a.LevelFail(level); });
    }
    void ClassicStart() override {
        Each([&](IAnalytics& a) { a.ClassicStart(); });
    }
    void ClassicEnd(int32_t turn, int32_t score) override {
        Each([&](IAnalytics& a) { a.ClassicEnd(turn, score); });
    }
    void GetItem(ITEM_TYPE type, int32_t count) override {
        Each([&](IAnalytics& a) { a.GetItem(type, count); });
    }
    void UseItem(ITEM_TYPE type, int32_t count) override {
        Each([&](IAnalytics& a) { a.UseItem(type, count); });
    }
    void EquipStartItem(int32_t level, START_ITEM_TYPE type) override {
        Each([&](IAnalytics& a) { a.EquipStartItem(level, type); });
    }
    void UseStartItem(int32_t level, const std::vector<START_ITEM_TYPE>& listStartItem) override {
        Each([&](IAnalytics& a) { a.UseStartItem(level, listStartItem); });
    }
    void ClickHelp(int32_t level) override {
        Each([&](IAnalytics& a) { a.ClickHelp(level); });
    }
    void ClickIngameShop(int32_t level) override {
        Each([&](IAnalytics& a) { a.ClickIngameShop(level); });
    }
    void OpenPopup(AnalyticsManager::POPUP_TYPE type, int32_t level) override {
        Each([&](IAnalytics& a) { a.OpenPopup(type, level); });
    }
    void ClickBuyPopup(AnalyticsManager::POPUP_TYPE type, int32_t level) override {
        Each([&](IAnalytics& a) { a.ClickBuyPopup(type, level); });
    }
    void BuyCompletePopup(AnalyticsManager::POPUP_TYPE type, int32_t level) override {
        Each([&](IAnalytics& a) { a.BuyCompletePopup(type, level); });
    }
    void ClickFreeGemInShop() override {
        Each([](IAnalytics& a) { a.ClickFreeGemInShop(); });
    }

    // Only adds to the running total; no backend hears of it until SendStageGem.
    void AddStageGem(int32_t gem) override { m_stageGem += gem; }
    void SendStageGem() override {
        // A round without brick gems sends no event.
        if (m_stageGem <= 0) return;
        const std::string gem = std::to_string(m_stageGem);
        // For level 12 with gems of 3 and 4 added, the key is "stage_12_7" and the amount "7".
        // LevelStart overwrites the level but keeps the total, so this has to run before the next
        // level starts, or the gems are reported under the wrong level.
        GetGem("stage_" + std::to_string(m_level) + "_" + gem, gem);
        // Cleared once reported, so a second call in the same round sends nothing.
        m_stageGem = 0;
    }

private:
    template <class F>
    void Each(F&& send) {
        // Each backend is called before this returns, which is why the lambdas above may capture
        // their arguments by reference.
        for (auto& backend : m_arrayAnalytics) send(*backend);
    }

    std::vector<std::unique_ptr<IAnalytics>> m_arrayAnalytics;
    EventAnalyticsBackend* m_eventBackend = nullptr;
    int32_t m_stageGem = 0;  // gems from bricks in the current round, not yet reported
    int32_t m_level = 0;     // the level of the round in progress
};

std::unique_ptr<IAnalytics>& Installed() {
    static std::unique_ptr<IAnalytics> installed;
    return installed;
}

}  // namespace

IAnalytics& AnalyticsManager::Instance() {
    // Callers always get a usable object and need no null check, even before Init or after a
    // reset.
    static IAnalytics silent;
    auto& installed = Installed();
    return installed ? *installed : silent;
}

void AnalyticsManager::SetImplementation(std::unique_ptr<IAnalytics> implementation) {
    // The previous implementation is destroyed here, so a reference obtained earlier from
    // Instance() must not be kept across this call. A null argument brings back the fallback
    // object.
    Installed() = std::move(implementation);
}

void AnalyticsManager::Init() {
    auto hub = std::make_unique<AnalyticsHub>();
    // The hub is started before it is installed, so no event arrives through Instance() ahead of
    // the first two backends' Init.
    hub->Init();
    SetImplementation(std::move(hub));
}

void AnalyticsManager::CheckDependencies() {
    services::MainLoop::Post([] {
        const std::string problem = services::AnalyticsLog::CheckWritable();
        // An empty string means the log can be written. Otherwise the reason is logged and the
        // event backend is left unstarted, while the other two carry on.
        if (!problem.empty()) {
            platform::Log::Error("Could not resolve all analytics dependencies: UnavailableOther (" +
                                 problem + ")");
            return;
        }
        InitEventBackend();
    });
}

void AnalyticsManager::InitEventBackend() {
    // The cast gives null when nothing is installed or when another implementation was set, and
    // the call then does nothing.
    if (auto* hub = dynamic_cast<AnalyticsHub*>(Installed().get())) hub->eventBackend().InitService();
}

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Facades, "AnalyticsManager",
                                     [] { AnalyticsManager::SetImplementation(nullptr); });
}  // namespace
