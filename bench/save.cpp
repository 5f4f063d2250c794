// Save::SaveData and Save::LoadData of a full save: 1000 level records and every other holder
// filled. The encode-only case shows how much of a save is CPU work and how much is writing the
// 15 files (each written to a temporary file, flushed to disk with fsync, then renamed).
#include "save/Save.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "save/SaveBindings.h"
#include "save/SaveHolders.h"
#include "save/nrbf/Writer.h"

namespace {

namespace fs = std::filesystem;

void FillFullSave() {
    Save::Reset();
    for (int32_t lv = 1; lv <= 1000; ++lv)
        Save::Level().levels.push_back(
            {lv, lv % 4, lv < 900 ? LOCK_STATE::COMPLETE : LOCK_STATE::OPEN, lv % 7 == 0});
    for (int32_t i = 0; i < 30; ++i) {
        Save::Ball().saveBalls.push_back({i, i < 10 ? BALL_STATE::GET : BALL_STATE::OPEN, i == 3});
        Save::Pass().savePasses.push_back({i, i % 2 == 0, true});
        Save::Achievement().saveAchievements.push_back({i, i, i * 2});
    }
    for (int32_t i = 0; i < 5; ++i) Save::Music().saveMusics.push_back({i, LOCK_STATE::COMPLETE});
    for (int32_t i = 0; i < 4; ++i) Save::Item().itemSaves.push_back({i, LOCK_STATE::OPEN, 3, 1});
    for (int32_t i = 0; i < 3; ++i) Save::Item().saveStartItems.push_back({i, LOCK_STATE::OPEN, 2, 0});
    for (int32_t i = 0; i < 8; ++i) Save::PlayTime().savePlayTimes.push_back({i, REWARD_STATE::COMPLETE});
    Save::CoinPig().saveCoinPig = {3, 120, DateTime::Now(), true};
    Save::DailyBonus().saveDailyBonus = {true, 5};
    Save::DailyFree().saveDailyFree = {2};
    Save::UserData().userSave = {5400, 20, 899, 895, 12, 0, 3};
    Save::UserData().localUserData.lastLoginDate = DateTime::Now().Date();
    Save::UserData().localUserData.shopAdsRewardTime = DateTime::Now();
    Save::UserData().localUserData.isFirstPlay = false;
}

class FullSave : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        m_dir = fs::temp_directory_path() / ("riffbreak-bench-save-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        platform::DataFolder::SetOverride(m_dir);
        platform::PrefStore::Reload();
        FillFullSave();
        Save::SaveData();
    }
    void TearDown(const benchmark::State&) override {
        Save::Reset();
        platform::PrefStore::DeleteAll();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

private:
    fs::path m_dir;
};

BENCHMARK_DEFINE_F(FullSave, SaveData)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Save::SaveData());
}
BENCHMARK_REGISTER_F(FullSave, SaveData)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(FullSave, LoadData)(benchmark::State& state) {
    for (auto _ : state) {
        Save::LoadData();
        benchmark::DoNotOptimize(Save::Level().levels.size());
    }
    if (Save::Level().levels.size() != 1000) state.SkipWithError("levels did not load");
}
BENCHMARK_REGISTER_F(FullSave, LoadData)->Unit(benchmark::kMillisecond);

// What SaveData does without touching the disk: every JSON copy and every binary graph.
BENCHMARK_DEFINE_F(FullSave, EncodeOnly)(benchmark::State& state) {
    for (auto _ : state) {
        size_t bytes = 0;
        for (const auto& b : Save::detail::Bindings()) {
            bytes += b.toJson().size();
            nrbf::Document doc;
            doc.root = b.encode(doc);
            bytes += nrbf::Write(doc)->size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK_REGISTER_F(FullSave, EncodeOnly)->Unit(benchmark::kMillisecond);

// One 16 KB file through the atomic write: the floor of each of the 15 file writes.
BENCHMARK_DEFINE_F(FullSave, WriteFileAtomic)(benchmark::State& state) {
    const std::string bytes(16 * 1024, 'x');
    const fs::path file = platform::DataFolder::Path() / "data" / "bench.tmpfile";
    for (auto _ : state) benchmark::DoNotOptimize(platform::DataFolder::WriteFileAtomic(file, bytes));
}
BENCHMARK_REGISTER_F(FullSave, WriteFileAtomic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
