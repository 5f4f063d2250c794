// Start-up of a player who has everything: every level cleared with three stars, every ball,
// item, track, pass row and play-time reward taken. Writes that save into a temporary data
// folder, then starts the game headless on it again and again with a script that waits until
// the lobby takes input and dumps the state, and reads the dump's time since the process
// started. The whole process (its exit included) is timed from outside as well.
//
//   bench_startup [--runs N] [--game PATH] [--keep DIR]
//
// --game  the game program (default: riffbreak in the build folder above this program)
// --keep  write the save and the script into DIR and keep them (for timing by other tools)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "tables/Data.h"
#include "tables/Table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kScript =
    "waitfor scene SceneLobby,SceneGame 600\n"
    "waitfor fade NONE 120\n"
    "dump\n";

bool WriteFullSave(const fs::path& dataFolder) {
    platform::DataFolder::SetOverride(dataFolder);
    platform::PrefStore::Reload();
    Table::LoadData();
    Save::Reset();
    Data::Reset();
    Data::LoadData();
    for (auto& level : Data::Level().levelDatas) {
        level.saveData->star = 3;
        level.saveData->state = LOCK_STATE::COMPLETE;
    }
    for (auto& ball : Save::Ball().saveBalls) ball.state = BALL_STATE::GET;
    auto fill = [](auto& items) {
        for (auto& item : items) {
            item.state = LOCK_STATE::COMPLETE;
            item.count = 99;
        }
    };
    fill(Save::Item().itemSaves);
    fill(Save::Item().saveStartItems);
    for (auto& music : Save::Music().saveMusics) music.state = LOCK_STATE::COMPLETE;
    for (auto& pass : Save::Pass().savePasses) pass.getFree = pass.getPremium = true;
    for (auto& reward : Save::PlayTime().savePlayTimes) reward.state = REWARD_STATE::COMPLETE;
    SaveUserData& user = Save::UserData().userSave;
    user.gem = 987654;
    user.clearLevel = static_cast<int32_t>(Data::Level().levelDatas.size());
    Save::UserData().localUserData.isFirstPlay = false;
    return Save::SaveData();
}

std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Run {
    double lobbyMs = -1, processMs = 0;
    bool lobby = false;
};

Run StartOnce(const fs::path& game, const fs::path& data, const fs::path& script) {
    const std::string command = Quoted(game.string()) + " --headless --data-dir " + Quoted(data.string()) +
                                " --script " + Quoted(script.string()) + " 2>/dev/null";
    Run run;
    const auto t0 = Clock::now();
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return run;
    std::string text;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
    const int status = ::pclose(out);
    run.processMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (status != 0) return run;
    const size_t brace = text.rfind("\n{");
    auto dump =
        nlohmann::json::parse(brace == std::string::npos ? text : text.substr(brace + 1), nullptr, false);
    if (dump.is_discarded() || !dump.contains("timings")) return run;
    run.lobby = dump.value("scene", "") == "SceneLobby";
    if (dump["timings"]["sinceStart"].is_number()) run.lobbyMs = dump["timings"]["sinceStart"].get<double>();
    return run;
}

void PrintSpread(const char* label, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-34s: min %7.1f ms, median %7.1f ms, max %7.1f ms\n", label, v.front(), v[v.size() / 2],
                v.back());
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    fs::path game = fs::canonical("/proc/self/exe").parent_path().parent_path() / "riffbreak";
    std::optional<fs::path> keep;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--game" && i + 1 < argc) {
            game = argv[++i];
        } else if (a == "--keep" && i + 1 < argc) {
            keep = fs::absolute(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_startup [--runs N] [--game PATH] [--keep DIR]\n");
            return 2;
        }
    }
    const fs::path root =
        keep ? *keep : fs::temp_directory_path() / ("riffbreak-bench-startup-" + std::to_string(::getpid()));
    const fs::path data = root / "data", script = root / "lobby.txt";
    fs::create_directories(data);
    std::ofstream(script) << kScript;
    platform::Log::SetVerbose(false);
    if (!WriteFullSave(data)) {
        std::fprintf(stderr, "bench_startup: the full save could not be written\n");
        return 1;
    }

    std::vector<double> lobby, process;
    StartOnce(game, data, script);  // warm-up: files in the page cache, as for a player
    for (int i = 0; i < runs; ++i) {
        Run r = StartOnce(game, data, script);
        if (!r.lobby || r.lobbyMs < 0) {
            std::fprintf(stderr, "bench_startup: run %d did not reach the lobby (%s)\n", i + 1, game.c_str());
            return 1;
        }
        lobby.push_back(r.lobbyMs);
        process.push_back(r.processMs);
    }
    std::printf("start-up with a full save (%zu levels cleared), %d runs, headless\n",
                Data::Level().levelDatas.size(), runs);
    PrintSpread("process start to lobby input", lobby);
    PrintSpread("whole process (exit included)", process);
    std::sort(lobby.begin(), lobby.end());
    std::sort(process.begin(), process.end());
    std::printf(
        "{\"case\":\"startup\",\"runs\":%d,\"lobbyMsMin\":%.1f,\"lobbyMsMedian\":%.1f,\"lobbyMsMax\":%.1f,"
        "\"processMsMedian\":%.1f}\n",
        runs, lobby.front(), lobby[lobby.size() / 2], lobby.back(), process[process.size() / 2]);
    if (keep) {
        std::printf("kept: %s (data folder and lobby.txt)\n", root.c_str());
    } else {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    return 0;
}
