/*
 * Turns the command line into one process run and its exit code. Run first does the checks that
 * need no window (options, data folder, script text, game data), then opens a backend, builds the
 * scene and hands control to RunFrames, which steps World frame by frame. The two meet in shared
 * platform state: World, Input, Random and RoundReplay are reached through static calls. Run owns
 * the backend and merely lends World a raw pointer, so World has to be emptied and detached before
 * the backend is destroyed.
 */
#include "AppLoop.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "CommandLine.h"
#include "ImportLevel.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "StartScene.h"
#include "platform/AudioDevice.h"
#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/QuitSignals.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/SdlBackend.h"
#include "platform/World.h"
#include "round/RoundReplay.h"

#ifndef RB_APP_ID
#define RB_APP_ID ""
#endif

namespace app {
namespace {
using namespace platform;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A long stall (a dragged window, a breakpoint) is not replayed as one huge frame.
constexpr float kMaxFrameDelta = 0.1f;
constexpr float kHeadlessDelta = 1.f / 60.f;

// Checks for an existing non-folder first, because that case deserves its own message. The
// override is set to an absolute path, so it keeps its meaning if the working directory changes
// later.
bool PrepareDataFolder(const fs::path& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "riffbreak: --data-dir %s is not a folder\n", dir.c_str());
        return false;
    }
    fs::create_directories(dir, ec);
    // The error code is tested rather than the return value, because create_directories returns
    // false without an error when the folder is already there.
    if (ec) {
        std::fprintf(stderr, "riffbreak: --data-dir %s cannot be made: %s\n", dir.c_str(),
                     ec.message().c_str());
        return false;
    }
    DataFolder::SetOverride(fs::absolute(dir, ec));
    return true;
}

// Width alone tells whether a size was given: ParseSize accepts both sides or neither, and 0 means
// the backend's default. The result can be null, which Run reports as a window that could not be
// opened.
std::unique_ptr<Backend> OpenBackend(const Options& o) {
    if (o.headless) {
        if (o.width > 0) return std::make_unique<HeadlessBackend>(o.width, o.height);
        return std::make_unique<HeadlessBackend>();
    }
    SdlBackendOptions window;
    window.appId = RB_APP_ID;
    if (o.width > 0) {
        window.width = o.width;
        window.height = o.height;
    }
    return SdlBackend::Create(window);
}

// Runs frames until the frame limit, a quit request or a quit signal. A script decides before
// every frame whether to go on; after its last line the run quits as a closed window would.
// Returns the script's exit code (0 without one), or the signal's.
int RunFrames(const Options& o, bool headless, ScriptRunner* script) {
    World& world = World::Get();
    int64_t frame = 0;
    auto last = Clock::now();
    bool scriptDone = false;
    std::optional<int> replayEnd;
    // The limit is tested before a frame starts, so --frames 1 runs exactly one frame unless
    // something ends the run earlier. With no limit set, the second half of the condition is true.
    while (!Input::quitRequested() && (!o.frames || frame < *o.frames)) {
        // A signal returns at once, without running another frame; Run still does the quit
        // notification, screenshot and teardown afterwards.
        if (int signal = QuitSignals::Received()) return QuitSignals::ExitCode(signal);
        if (script && !scriptDone) {
            ScriptRunner::Step step = script->Advance();
            if (step == ScriptRunner::Step::Failed) {
                std::fprintf(stderr, "riffbreak: script %s %s\n", o.script->c_str(), script->error().c_str());
                return 3;
            }
            if (step == ScriptRunner::Step::Finished) {
                scriptDone = true;
                // The request goes through the input queue, and the frame below still runs after
                // it. scriptDone keeps Advance from being called again on a finished script.
                Input::Queue({Input::EventType::QuitRequest, {}, 0});
            }
        }
        auto start = Clock::now();
        float delta = kHeadlessDelta;
        // With a window, delta is the time between two frame starts, capped: a 3 s stall advances
        // the game by 0.1 s. Headless runs ignore the clock, so 600 frames are about 10 s of game
        // time however fast they compute.
        if (!headless) delta = std::min(std::chrono::duration<float>(start - last).count(), kMaxFrameDelta);
        last = start;
        world.RunFrame(delta);
        ++frame;
        if (std::optional<int> replayed = o.replay ? RoundReplay::ExitCode() : std::nullopt) {
            std::fprintf(stderr, "riffbreak: replay %s: %s\n", o.replay->c_str(),
                         RoundReplay::Message().c_str());
            // A window keeps the replay's last field on screen until it is closed.
            if (headless) return *replayed;
            // Remembered so that closing the window later still exits with the replay's result.
            replayEnd = *replayed;
        }
        // Vsync paces the window; without it (software drawing) the frame rate target does.
        if (!headless && Screen::targetFrameRate() > 0) {
            // Sleeps for what is left of the frame: at a target of 60 the period is about 16.7 ms,
            // so a frame that took 4 ms waits about 12.7 ms. A frame over its period does not
            // wait.
            auto period = std::chrono::duration<double>(1.0 / Screen::targetFrameRate());
            auto spent = Clock::now() - start;
            if (spent < period) std::this_thread::sleep_for(period - spent);
        }
    }
    // Reached when the loop condition ended the run, by a quit request or the frame limit;
    // signals, failed script commands and a finished headless replay have returned above.
    if (script && !scriptDone && script->currentLine() > 0)
        Log::Warning("The game stopped before the script's line " + std::to_string(script->currentLine()));
    return replayEnd.value_or(0);
}

}  // namespace

int Run(const std::vector<std::string>& args) {
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "riffbreak: %s\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    // The folder is set before the import below, which stores its level there, and before anything
    // else is started.
    if (o.dataDir && !PrepareDataFolder(*o.dataDir)) return 2;
    if (o.importLevel) return ImportLevelFile(*o.importLevel);
    std::optional<script::ParseResult> parsedScript;
    if (o.script) {
        // Parsed before the backend opens, so a mistake in the script ends with exit code 2 and no
        // window appears.
        parsedScript = script::Load(*o.script);
        if (!parsedScript->error.empty()) {
            std::fprintf(stderr, "riffbreak: script %s %s\n", o.script->c_str(), parsedScript->error.c_str());
            return 2;
        }
    }
    Log::SetVerbose(!o.headless);
    // Without --seed a fresh value is drawn. The same number goes to both calls below, so the
    // recorded run seed matches the one the generator starts from.
    const uint64_t seed = o.seed ? *o.seed : std::random_device{}();
    Random::SetRunSeed(seed);
    Random::Seed(seed);

    // Without its data the game would open a window of empty pictures and silence.
    if (Resources::Roots().empty()) {
        std::fprintf(stderr, "riffbreak: %s\n",
                     ResourceLocation::NotFoundMessage(Resources::DefaultLocation()).c_str());
        return 1;
    }
    QuitSignals::Install();

    std::unique_ptr<Backend> backend = OpenBackend(o);
    if (!backend) {
        std::fprintf(stderr, "riffbreak: no window could be opened (use --headless to run without one)\n");
        return 1;
    }
    World& world = World::Get();
    world.SetBackend(backend.get());
    BuildStartScene(o);
    // A replay can already have a result once the scene is built; the frame loop is then skipped.
    if (o.replay && RoundReplay::ExitCode()) {
        std::fprintf(stderr, "riffbreak: replay %s: %s\n", o.replay->c_str(), RoundReplay::Message().c_str());
        World::Reset();
        world.SetBackend(nullptr);
        RoundReplay::Close();
        return *RoundReplay::ExitCode();
    }
    std::optional<ScriptRunner> runner;
    // The commands are moved out of parsedScript, which must not be used for them after this. The
    // runner also needs the open backend, hence the gap between parsing and this point.
    if (parsedScript) runner.emplace(std::move(parsedScript->commands), *backend);
    int code = RunFrames(o, backend->headless(), runner ? &*runner : nullptr);

    Input::NotifyQuit();
    // The screenshot is attempted whatever the exit code, since the save comes before the code
    // test in the condition. A failed save changes only a 0 to 1, so a script's 3 or a signal's
    // code survives.
    if (o.screenshot && !backend->SaveScreenshot(*o.screenshot) && code == 0) code = 1;

    // Renderers and sources go before the backend they draw and play through.
    World::Reset();
    world.SetBackend(nullptr);
    backend.reset();
    Audio::Shutdown();
    if (o.replay) RoundReplay::Close();
    return code;
}

}  // namespace app
