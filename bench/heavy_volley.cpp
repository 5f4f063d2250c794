// The late-game volley: hundreds of balls rattling above the bricks for seconds, measured against
// plain Box2D doing the same work in one run.
//
// The field keeps its balls in flight: a floor of strong bricks across the row above the launch
// line with one cell open, and in that cell a move tile that sends every ball passing it (up from
// the launch point, or down from above) up and to the right again. Above the floor is a chamber
// with staggered strong bricks for the balls to rattle between. Every case is a fresh round of
// that level (state machine, ball volley, bricks, hits and their effects, contacts, headless or
// windowed drawing) with 200 or 1000 balls, at normal speed or sped up. The volley is measured
// once every ball has left the launch point, and then called back; plain Box2D then steps the
// same bricks with as many balls in flight as the volley had on average (same radius and speed,
// continuous collision against the bricks).
//
//   bench_heavy_volley [--frames N] [--window] [--balls LIST] [--speeds LIST]
//
// --frames N   measured frames of 1/60 s per case (default 300)
// --window     draw into a 720 x 1280 window (run under a display, e.g. Xvfb) instead of headless
// --balls      comma-separated ball counts (default 200,1000); --speeds likewise (default 1,2)
// --screenshot FILE  the last measured frame of the first case, as a PNG (to see the field)
//
// Prints a block per case, then one JSON line per case for scripts. Exits with 1 when a case keeps
// fewer than three quarters of its balls in flight.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "PlainBox2DScene.h"
#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SdlBackend.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "round/GameBallManager.h"
#include "round/GameField.h"
#include "round/GameManager.h"
#include "round/RoundTemplates.h"
#include "save/Save.h"
#include "tables/BuffType.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 60.f;
constexpr int kLevel = 1;
constexpr int kBaseBalls = 50;    // the volley of a player on level 1 before any bonus
constexpr int kBrickHp = 99999;   // no brick breaks during a case
constexpr int kFloorRow = 1;      // map row of the chamber's floor (row 0 is the bottom row)
constexpr int kGateColumn = 5;    // the open cell of the floor, under the launch point
constexpr int kPlainSteps = 300;  // plain Box2D steps per measurement
constexpr int kPlainRepeats = 5;  // of which the median counts
constexpr int kMaxRampFrames = 60 * 120;
constexpr double kMinInFlightShare = 0.75;  // of the volley, on average over the measured steps

struct Cell {
    int col, row;
};

// The chamber's bricks: the floor without its gate cell, and staggered rows above it.
std::vector<Cell> ChamberBricks() {
    std::vector<Cell> cells;
    for (int col = 0; col < plainbox2d::kColumns; ++col)
        if (col != kGateColumn) cells.push_back({col, kFloorRow});
    for (int row = kFloorRow + 3; row < plainbox2d::kRows - 1; row += 3)
        for (int col = (row / 3) % 2; col < plainbox2d::kColumns; col += 3) cells.push_back({col, row});
    return cells;
}

void WriteMap(const fs::path& root) {
    fs::create_directories(root / "Table" / "Output");
    std::ostringstream bricks;
    int i = 0;
    for (Cell c : ChamberBricks())
        bricks << (i++ ? "," : "") << "{\"x\":" << c.col << ",\"y\":" << c.row << ",\"hp\":" << kBrickHp
               << ",\"w\":1,\"h\":1,\"t\":0,\"c\":" << (c.col + c.row) % 9 << ",\"r\":0,\"e\":-1}";
    std::ofstream(root / "Table" / "Output" / "level_0001.json")
        << "{\"l\":1,\"h\":" << plainbox2d::kRows << ",\"w\":" << plainbox2d::kColumns << ",\"br\":["
        << bricks.str() << "],\"bu\":[{\"x\":" << kGateColumn << ",\"y\":" << kFloorRow
        << ",\"buff\":" << static_cast<int>(BUFF_TYPE::MOVE_RIGHT_UP) << "}]}\n";
}

// The same bricks in the plain scene, with `balls` balls spread over the chamber.
plainbox2d::Scene PlainChamber(int balls, float speed, unsigned seed) {
    using namespace plainbox2d;
    Scene scene;
    std::vector<std::pair<float, float>> empty;
    std::vector<bool> taken(static_cast<size_t>(kColumns * kRows), false);
    for (Cell c : ChamberBricks()) {
        scene.bricks.push_back({kGap * c.col + kGap / 2, kGap * c.row + kGap / 2, kBrick, kBrick});
        taken[static_cast<size_t>(c.row * kColumns + c.col)] = true;
    }
    for (int row = kFloorRow + 1; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            if (!taken[static_cast<size_t>(row * kColumns + col)])
                empty.push_back({kGap * col + kGap / 2, kGap * row + kGap / 2});
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < balls; ++i) {
        auto [cx, cy] = empty[static_cast<size_t>(i) % empty.size()];
        float a = 2 * 3.14159265f * unit(rng);
        scene.balls.push_back({cx + 0.2f * (unit(rng) - 0.5f), cy + 0.2f * (unit(rng) - 0.5f),
                               speed * std::cos(a), speed * std::sin(a)});
    }
    return scene;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

double Median(std::vector<double> v) {
    return Percentile(std::move(v), 0.5);
}

// Resident and peak resident memory of this process, MB.
double ProcStatusMb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::atof(line.c_str() + prefix.size()) / 1024.0;
    return 0;
}

std::vector<int> ParseList(const char* text) {
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (int v = std::atoi(item.c_str()); v > 0) out.push_back(v);
    return out;
}

bool RunUntilState(GAME_STATE state, int maxFrames) {
    for (int i = 0; i < maxFrames && Data::Ingame().m_state != state; ++i)
        platform::World::Get().RunFrame(kFrame);
    return Data::Ingame().m_state == state;
}

struct Case {
    int balls = 0, speed = 1;
    size_t fired = 0;
    int64_t steps = 0, frames = 0;
    double inFlightMean = 0, inFlightPeak = 0;
    double gameStepUs = 0, plainStepUs = 0, ratio = 0;
    double frameMeanMs = 0, frameP95Ms = 0, frameP99Ms = 0, frameWorstMs = 0;
    double rssMb = 0;
};

bool RunGame(Case& c, int frames, platform::Backend& backend, const std::string& screenshot) {
    Controller::Ingame::SetLevel(kLevel);
    if (!Controller::Ingame::InitData()) {
        std::fprintf(stderr, "bench_heavy_volley: the level could not be prepared\n");
        return false;
    }
    Controller::Ingame::SetBuffBall(c.balls - kBaseBalls);
    GameField::Parts parts = GameField::BuildGameField();
    if (!RunUntilState(GAME_STATE::READY, 600)) {
        std::fprintf(stderr, "bench_heavy_volley: the round never became ready\n");
        return false;
    }
    // Straight up into the gate tile, which turns every ball into the chamber.
    const platform::Vec3 launch = parts.ballManager->GetStartBallPosi();
    const platform::Vec3 target{launch.x, launch.y + 3, 0};
    parts.gameManager->OnPointDown(target);
    parts.gameManager->OnPointUp(target);
    if (Data::Ingame().m_state != GAME_STATE::SHOT) {
        std::fprintf(stderr, "bench_heavy_volley: the volley did not start\n");
        return false;
    }
    parts.gameManager->StopTimerSpeedUp();
    if (c.speed > 1) parts.ballManager->SpeedUp();
    c.fired = parts.ballManager->TotalCount();

    // Until the last ball has left the launch point.
    for (int i = 0; i < kMaxRampFrames && parts.ballManager->WaitCount() > 0; ++i)
        platform::World::Get().RunFrame(kFrame);

    std::vector<double> frameUs;
    frameUs.reserve(static_cast<size_t>(frames));
    double totalUs = 0, ballSteps = 0, peak = 0;
    int64_t steps = 0;
    for (int i = 0; i < frames && Data::Ingame().m_state == GAME_STATE::SHOT; ++i) {
        const int64_t s0 = platform::Time::physicsStepCount();
        const auto f0 = Clock::now();
        platform::World::Get().RunFrame(kFrame);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - f0).count();
        const int64_t s = platform::Time::physicsStepCount() - s0;
        const auto inFlight = static_cast<double>(parts.ballManager->ShotCount());
        frameUs.push_back(us);
        totalUs += us;
        steps += s;
        ballSteps += static_cast<double>(s) * inFlight;
        peak = std::max(peak, inFlight);
    }
    c.rssMb = ProcStatusMb("VmRSS");
    if (!screenshot.empty()) backend.SaveScreenshot(screenshot);
    c.frames = static_cast<int64_t>(frameUs.size());
    c.steps = steps;
    c.inFlightMean = steps ? ballSteps / static_cast<double>(steps) : 0;
    c.inFlightPeak = peak;
    c.gameStepUs = steps ? totalUs / static_cast<double>(steps) : 0;
    c.frameMeanMs = frameUs.empty() ? 0 : totalUs / static_cast<double>(frameUs.size()) / 1000;
    c.frameP95Ms = Percentile(frameUs, 0.95) / 1000;
    c.frameP99Ms = Percentile(frameUs, 0.99) / 1000;
    c.frameWorstMs = Percentile(frameUs, 1.0) / 1000;

    parts.gameManager->RetrieveBall();
    RunUntilState(GAME_STATE::READY, 1200);
    platform::World::Get().UnloadScene();
    return c.frames > 0;
}

void RunPlain(Case& c) {
    const int balls = std::max(1, static_cast<int>(std::lround(c.inFlightMean)));
    const float speed = GameBallManager::kDefaultSpeed * static_cast<float>(c.speed);
    plainbox2d::PlainWorld plain(PlainChamber(balls, speed, 7), speed);
    for (int i = 0; i < 100; ++i) plain.Step();  // warm-up
    std::vector<double> perStep;
    for (int r = 0; r < kPlainRepeats; ++r) {
        const auto p0 = Clock::now();
        for (int i = 0; i < kPlainSteps; ++i) plain.Step();
        perStep.push_back(std::chrono::duration<double, std::micro>(Clock::now() - p0).count() / kPlainSteps);
    }
    c.plainStepUs = Median(perStep);
    c.ratio = c.plainStepUs > 0 ? c.gameStepUs / c.plainStepUs : 0;
}

void Print(const Case& c, bool window) {
    std::printf(
        "volley of %d balls at %dx speed (%s): %zu fired, %lld frames of 1/60 s, %lld steps measured\n",
        c.balls, c.speed, window ? "window" : "headless", c.fired, static_cast<long long>(c.frames),
        static_cast<long long>(c.steps));
    std::printf("  balls in flight : %.1f per step on average, %.0f at the peak\n", c.inFlightMean,
                c.inFlightPeak);
    std::printf("  game per step   : %8.1f us (frame cost over its physics steps)\n", c.gameStepUs);
    std::printf("  plain per step  : %8.1f us (%ld balls in flight)\n", c.plainStepUs,
                std::lround(c.inFlightMean));
    std::printf("  ratio           : %.3f (target at most 1.30: %s)\n", c.ratio,
                c.ratio <= 1.3 ? "met" : "NOT met");
    std::printf("  frame           : %.2f ms mean, %.2f ms p95, %.2f ms p99, %.2f ms worst\n", c.frameMeanMs,
                c.frameP95Ms, c.frameP99Ms, c.frameWorstMs);
    std::printf("  resident memory : %.1f MB\n", c.rssMb);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    bool window = false;
    std::string screenshot;
    std::vector<int> ballCounts{200, 1000}, speeds{1, 2};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window") {
            window = true;
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::max(10, std::atoi(argv[++i]));
        } else if (a == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (a == "--balls" && i + 1 < argc) {
            ballCounts = ParseList(argv[++i]);
        } else if (a == "--speeds" && i + 1 < argc) {
            speeds = ParseList(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: bench_heavy_volley [--frames N] [--window] [--balls 200,1000] "
                         "[--speeds 1,2] [--screenshot FILE]\n");
            return 2;
        }
    }

    const fs::path temp = fs::temp_directory_path() / ("riffbreak-bench-heavy-" + std::to_string(::getpid()));
    WriteMap(temp / "resources");
    bench::LoadBenchGame(temp);
    std::unique_ptr<platform::Backend> backend;
    if (window) {
        platform::SdlBackendOptions options;
        options.width = 720;
        options.height = 1280;
        options.vsync = false;  // the frame's own cost, not the display's pace
        backend = platform::SdlBackend::Create(options);
        if (!backend) {
            std::fprintf(stderr, "bench_heavy_volley: no window could be opened\n");
            return 1;
        }
    } else {
        backend = std::make_unique<platform::HeadlessBackend>();
    }
    platform::World::Get().SetBackend(backend.get());
    RoundTemplates::PrepareGameScene();

    std::vector<Case> cases;
    int code = 0;
    for (int balls : ballCounts) {
        for (int speed : speeds) {
            Case c;
            c.balls = balls;
            c.speed = speed;
            if (!RunGame(c, frames, *backend, cases.empty() ? screenshot : std::string())) {
                code = 1;
                continue;
            }
            RunPlain(c);
            Print(c, window);
            // The field exists to keep the volley in the air; if it stops doing that, the figures
            // describe some other case.
            if (c.inFlightMean < kMinInFlightShare * c.balls) {
                std::fprintf(stderr, "bench_heavy_volley: only %.1f of %d balls in flight on average\n",
                             c.inFlightMean, c.balls);
                code = 1;
            }
            cases.push_back(c);
        }
    }
    std::printf("peak resident memory: %.1f MB\n", ProcStatusMb("VmHWM"));
    for (const Case& c : cases)
        std::printf(
            "{\"case\":\"volley\",\"mode\":\"%s\",\"balls\":%d,\"speed\":%d,\"inFlightMean\":%.1f,"
            "\"inFlightPeak\":%.0f,\"gameStepUs\":%.1f,\"plainStepUs\":%.1f,\"ratio\":%.3f,"
            "\"frameMeanMs\":%.3f,\"frameP95Ms\":%.3f,\"frameP99Ms\":%.3f,\"frameWorstMs\":%.3f,"
            "\"rssMb\":%.1f}\n",
            window ? "window" : "headless", c.balls, c.speed, c.inFlightMean, c.inFlightPeak, c.gameStepUs,
            c.plainStepUs, c.ratio, c.frameMeanMs, c.frameP95Ms, c.frameP99Ms, c.frameWorstMs, c.rssMb);

    platform::World::Reset();
    platform::World::Get().SetBackend(nullptr);
    backend.reset();
    std::error_code ec;
    fs::remove_all(temp, ec);
    return code;
}
