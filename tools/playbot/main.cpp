// playbot: plays levels of the game headless and reports, per level, whether it was cleared, in
// how many turns, with how many continues, the score and stars, and every anomaly it met.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BotOptions.h"
#include "PlayBot.h"
#include "platform/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed again when the run ends.
class ScratchFolder {
public:
    // On failure m_path stays empty instead of throwing, and main tests for that before it uses
    // the folder.
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "playbot-XXXXXX").string();
        if (ec) return;
        // mkdtemp creates the folder and overwrites the six X's in place, so pattern holds the
        // real name only after the call succeeds.
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        if (!m_path.empty()) fs::remove_all(m_path, ec);
    }
    // A copy would be a second owner, and the first one destroyed would delete the folder under
    // the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// True when dir is a folder on return, whether it was there before or was made here with its
// missing parents.
bool PrepareFolder(const fs::path& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "playbot: --data-dir %s is not a folder\n", dir.c_str());
        return false;
    }
    // An existing folder makes this return false without an error, so ec is tested and not the
    // result.
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "playbot: --data-dir %s cannot be made: %s\n", dir.c_str(),
                     ec.message().c_str());
        return false;
    }
    return true;
}

// Classic rounds, one per seed, and the distribution of the turns they reached.
int PlayClassicRounds(playbot::PlayBot& bot, const playbot::Options& options, std::ofstream& report) {
    std::vector<int32_t> turns;
    int withAnomalies = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t i = 0; i < options.rounds; ++i) {
        // Seeds run upwards from the given one: seed 5 with 3 rounds plays 5, 6 and 7.
        const playbot::LevelResult result =
            bot.PlayClassic(options.seed + static_cast<uint64_t>(i), options.reached);
        turns.push_back(result.turnReached);
        withAnomalies += result.anomalies.empty() ? 0 : 1;
        // Flushed per round, so the finished rounds are already in the file if a later one ends
        // the process.
        if (report) report << playbot::ToJsonLine(result) << '\n' << std::flush;
        if (!options.quiet) std::printf("%s\n", playbot::ToSummaryLine(result).c_str());
        std::fflush(stdout);
    }
    std::vector<int32_t> sorted = turns;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // An even count averages the middle pair: 10, 12, 15, 20 gives (12 + 15) / 2.0 = 13.5. An odd
    // count takes the middle one, index 2 of 5.
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu classic rounds: turn reached min %d, median %.1f, max %d; %d with anomalies; %.1f s\n",
                n, sorted.front(), median, sorted.back(), withAnomalies, seconds);
    std::printf("turns:");
    for (int32_t t : sorted) std::printf(" %d", t);
    std::printf("\n");
    return withAnomalies > 0 ? 1 : 0;
}

}  // namespace

// Exit status: 0 for a run without anomalies or for help, 1 when a level or round had one, 2 for a
// bad command line, report path or data folder, 3 when the set-up failed. A level that was merely
// not cleared leaves it at 0.
int main(int argc, char** argv) {
    const playbot::ParseResult parsed = playbot::ParseCommandLine({argv + 1, argv + argc});
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "playbot: %s\n%s", parsed.error.c_str(), playbot::Usage().c_str());
        return 2;
    }
    const playbot::Options& options = parsed.options;
    if (options.help) {
        std::fputs(playbot::Usage().c_str(), stdout);
        return 0;
    }

    std::ofstream report;
    if (options.report) {
        // Opened before the game is set up, so a bad path fails at once; an earlier report of that
        // name is emptied.
        report.open(*options.report, std::ios::out | std::ios::trunc);
        if (!report) {
            std::fprintf(stderr, "playbot: --report %s cannot be written\n", options.report->c_str());
            return 2;
        }
    }
    // Declared ahead of the bot, so it is destroyed after it, on the early returns too, and the
    // folder outlasts the game that saves into it.
    ScratchFolder scratch;
    fs::path dataDir;
    if (options.dataDir) {
        if (!PrepareFolder(*options.dataDir)) return 2;
        std::error_code ec;
        // Made absolute so that a later change of working directory cannot move it.
        dataDir = fs::absolute(*options.dataDir, ec);
    } else {
        dataDir = scratch.path();
        if (dataDir.empty()) {
            std::fprintf(stderr, "playbot: no temporary data folder could be made\n");
            return 3;
        }
    }
    // Must come before the PlayBot is built, since its constructor sets the game up in the current
    // data folder.
    platform::DataFolder::SetOverride(dataDir);

    // retrieveAfter and stuckAfter are not copied from the options and keep the defaults of
    // BotSettings.
    playbot::BotSettings settings;
    settings.seed = options.seed;
    settings.maxTurns = options.maxTurns;
    settings.continues = options.continues;
    settings.budgetSeconds = options.budgetSeconds;
    settings.randomAims = options.randomAims;
    settings.playerLike = options.playerLike;

    int cleared = 0, played = 0, withAnomalies = 0, continues = 0, volleys = 0, safetyNets = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        // The enclosing block destroys the bot before the override is cleared and the clock is
        // read, so the time covers set-up and teardown as well as play.
        playbot::PlayBot bot(settings);
        if (!bot.Ready()) return 3;
        if (options.classic) return PlayClassicRounds(bot, options, report);
        for (int32_t level : playbot::LevelsOf(options)) {
            const playbot::LevelResult result = bot.PlayLevel(level);
            ++played;
            cleared += result.cleared() ? 1 : 0;
            withAnomalies += result.anomalies.empty() ? 0 : 1;
            continues += result.continues;
            volleys += result.turns;
            safetyNets += result.safetyNets;
            if (report) report << playbot::ToJsonLine(result) << '\n' << std::flush;
            if (!options.quiet) std::printf("%s\n", playbot::ToSummaryLine(result).c_str());
            std::fflush(stdout);
        }
    }
    platform::DataFolder::SetOverride({});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rate is levels played over that whole time: 30 levels in 90 s print 20.0.
    std::printf(
        "%d levels: %d cleared, %d not cleared, %d continues, %d with anomalies; %d volleys, %d needed the "
        "safety net; %.1f s, %.1f levels per minute\n",
        played, cleared, played - cleared, continues, withAnomalies, volleys, safetyNets, seconds,
        seconds > 0 ? played * 60.0 / seconds : 0.0);
    return withAnomalies > 0 ? 1 : 0;
}
