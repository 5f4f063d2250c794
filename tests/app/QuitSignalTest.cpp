// SIGTERM and SIGINT end the real binary the way closing its window does: within a second, with the
// exit code of the signal (128 + its number) and every save file written whole, holding what the
// player changed just before. The change here is the music switch, which lives only in memory
// until the game saves, so only the quit's own save can have written it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "ReturningPlayerSave.h"
#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "save/DateTime.h"
#include "save/Save.h"
#include "save/SaveBindings.h"
#include "save/SaveHolders.h"
#include "save/nrbf/Reader.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/Table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void ResetSaves() {
    apptest::ResetGameHolders();
}

// A returning player with the music on.
void WriteReturningPlayer(const fs::path& dataFolder) {
    apptest::WriteReturningPlayerSave(dataFolder, [] { Save::Setting().saveSetting.EnableBGM = true; });
}

struct SignalledRun {
    bool reachedMark = false;   // the script's dump line came before the signal
    double secondsToExit = -1;  // from the signal to the end of the process
    int exitCode = -1;
};

// Starts the binary headless on the data folder with the script, waits for its first dump line,
// sends the signal and times the exit.
SignalledRun RunUntilSignalled(const fs::path& folder, const std::string& script, int signal) {
    const fs::path scriptFile = folder / "script.txt";
    std::ofstream(scriptFile) << script;
    SignalledRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        close(out[0]);
        setenv("LC_ALL", "en_US.UTF-8", 1);
        execl(RB_RIFFBREAK_BINARY, RB_RIFFBREAK_BINARY, "--headless", "--seed", "1", "--data-dir",
              (folder / "data").c_str(), "--script", scriptFile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string seen;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!run.reachedMark && Clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<size_t>(n));
        run.reachedMark = seen.find("\n{") != std::string::npos || seen.rfind("{", 0) == 0;
    }
    const auto sent = Clock::now();
    kill(pid, signal);
    int status = 0;
    // The game is given far longer than it may take, so a hang fails the check below, not the suite.
    // Its output is read on, so a full pipe never holds it up.
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() - sent > std::chrono::seconds(20)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        char buffer[4096];
        while (read(out[0], buffer, sizeof buffer) > 0) {
        }
        usleep(2000);
    }
    run.secondsToExit = std::chrono::duration<double>(Clock::now() - sent).count();
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    close(out[0]);
    return run;
}

// Every save file decodes as it is on disk (no fallback to the preference copies); the holders
// then hold the files' values.
void ExpectEverySaveFileWhole(const fs::path& dataFolder) {
    platform::DataFolder::SetOverride(dataFolder);
    ResetSaves();
    for (const auto& binding : Save::detail::Bindings()) {
        fs::path file = Save::SaveFilePath(binding.name);
        auto bytes = platform::DataFolder::ReadFile(file);
        ASSERT_TRUE(bytes && !bytes->empty()) << file;
        auto doc = nrbf::Read(*bytes);
        ASSERT_TRUE(doc) << file << ": " << doc.error();
        auto commit = binding.decode(*doc, nrbf::Value::Ref(doc->root));
        ASSERT_TRUE(commit) << file << ": " << commit.error();
        (*commit)();
    }
}

struct Case {
    const char* where;
    const char* script;
    int signal;
};

TEST(QuitSignal, EndsTheGameWithinASecondAfterSavingWhatThePlayerChanged) {
    const std::string toLobby =
        "clock 2026-03-10T12:00:00\n"
        "waitfor scene SceneLobby 600\n"
        "waitfor fade NONE 60\n";
    const std::string lobby = toLobby +
                              "press UILobbyBottom/m_btnSetting\n"
                              "waitfor topPopupState OPEN_COMPLETE 120\n"
                              "press UIPopupSetting/m_btnBGM\n"
                              "wait 2\n"
                              "dump\n"
                              "wait 100000\n";
    const std::string round = toLobby +
                              "press UILobbyBottom/m_btnPlay\n"
                              "waitfor topPopupState OPEN_COMPLETE 120\n"
                              "press UIPopupReady/m_btnPlay\n"
                              "waitfor scene SceneGame 300\n"
                              "waitfor ingame.m_state READY 600\n"
                              "press UIIngameTop/m_btnPause\n"
                              "waitfor topPopupState OPEN_COMPLETE 120\n"
                              "press UIPopupPause/m_btnBGM\n"
                              "wait 2\n"
                              "dump\n"
                              "wait 100000\n";
    for (const Case& c : {Case{"lobby", lobby.c_str(), SIGTERM}, Case{"round", round.c_str(), SIGTERM},
                          Case{"round", round.c_str(), SIGINT}}) {
        SCOPED_TRACE(std::string(c.where) + ", signal " + std::to_string(c.signal));
        testsupport::TempDir dir;
        const fs::path data = dir.Path() / "data";
        WriteReturningPlayer(data);

        SignalledRun run = RunUntilSignalled(dir.Path(), c.script, c.signal);
        ASSERT_TRUE(run.reachedMark) << "the script never reached its dump";
        EXPECT_LT(run.secondsToExit, 1.0);
        EXPECT_EQ(run.exitCode, 128 + c.signal);

        ExpectEverySaveFileWhole(data);
        EXPECT_FALSE(Save::Setting().saveSetting.EnableBGM) << "the music switch was not saved";
        EXPECT_EQ(Save::UserData().userSave.clearLevel, 4);
        EXPECT_EQ(Save::Level().levels.at(3).state, LOCK_STATE::COMPLETE);
    }
    ResetSaves();
}

}  // namespace
