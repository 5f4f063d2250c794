// Cost of the game's frames during a volley against plain Box2D, measured in one run: the round
// itself (state machine, ball volley, bricks, hits, breaks and their effects, contacts, headless
// drawing) fires 200 balls into a dense 11 x 13 field (the brick layout of the plain scene, every
// brick with kBrickHp hit points), from the first shot to the last landing; the plain Box2D scene
// of bench_physics runs its 200 balls between the volleys. Each volley starts on a fresh round.
//
//   bench_round [volleys] [plain steps per round]
//
// Prints the cost per frame and per physics step of the volleys, the plain cost per step, and
// the ratio of a volley frame to the plain steps it contains (targets: at most 1.5, and a frame
// under 4 ms).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "PlainBox2DScene.h"
#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "round/GameBallManager.h"
#include "round/GameField.h"
#include "round/GameManager.h"
#include "round/RoundTemplates.h"
#include "save/Save.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 60.f;
constexpr int kLevel = 1;
constexpr int kBrickHp = 40;  // enough that a volley breaks into the field but not through it

// The plain scene's bricks as a level map.
void WriteMap(const fs::path& root, const plainbox2d::Scene& scene) {
    fs::create_directories(root / "Table" / "Output");
    std::string bricks;
    for (const auto& b : scene.bricks) {
        int col = static_cast<int>(std::lround((b.cx - plainbox2d::kGap / 2) / plainbox2d::kGap));
        int row = static_cast<int>(std::lround((b.cy - plainbox2d::kGap / 2) / plainbox2d::kGap));
        if (!bricks.empty()) bricks += ",";
        bricks += "{\"x\":" + std::to_string(col) + ",\"y\":" + std::to_string(row) +
                  ",\"hp\":" + std::to_string(kBrickHp) +
                  ",\"w\":1,\"h\":1,\"t\":0,\"c\":" + std::to_string((col + row) % 9) + ",\"r\":0,\"e\":-1}";
    }
    std::ofstream(root / "Table" / "Output" / "level_0001.json")
        << "{\"l\":1,\"h\":13,\"w\":11,\"br\":[" << bricks << "],\"bu\":[]}\n";
}

bool RunUntilState(GAME_STATE state, int maxFrames) {
    for (int i = 0; i < maxFrames && Data::Ingame().m_state != state; ++i)
        platform::World::Get().RunFrame(kFrame);
    return Data::Ingame().m_state == state;
}

// A fresh round of the level on a new game scene, waiting for the aim.
bool StartRound(GameField::Parts& parts) {
    Controller::Ingame::SetLevel(kLevel);
    if (!Controller::Ingame::InitData()) {
        std::fprintf(stderr, "bench_round: the level could not be prepared\n");
        return false;
    }
    Controller::Ingame::SetBuffBall(plainbox2d::kBalls - 50);  // 50 of every volley and 150 more
    parts = GameField::BuildGameField();
    if (!RunUntilState(GAME_STATE::READY, 600)) {
        std::fprintf(stderr, "bench_round: the round never became ready\n");
        return false;
    }
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    const int volleys = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int plainSteps = argc > 2 ? std::max(10, std::atoi(argv[2])) : 250;

    const fs::path temp = fs::temp_directory_path() / ("riffbreak-bench-round-" + std::to_string(::getpid()));
    plainbox2d::Scene scene(7);
    WriteMap(temp / "resources", scene);
    bench::LoadBenchGame(temp);
    platform::HeadlessBackend backend;
    platform::World::Get().SetBackend(&backend);
    RoundTemplates::PrepareGameScene();
    plainbox2d::PlainWorld plain(scene);
    for (int i = 0; i < 100; ++i) plain.Step();  // warm-up

    std::vector<double> plainTimes;   // us per plain step, one value per round
    std::vector<double> frameTimes;   // us per volley frame
    std::vector<double> frameRatios;  // a frame against its steps of plain Box2D, per round
    double volleyMicros = 0;
    int64_t volleySteps = 0, volleyFrames = 0;
    double ballSteps = 0;  // balls in flight summed over the volley's steps
    size_t fired = 0;
    for (int v = 0; v < volleys; ++v) {
        GameField::Parts parts;
        if (!StartRound(parts)) return 1;
        auto p0 = Clock::now();
        for (int i = 0; i < plainSteps; ++i) plain.Step();
        auto p1 = Clock::now();
        const double plainStep = std::chrono::duration<double, std::micro>(p1 - p0).count() / plainSteps;
        plainTimes.push_back(plainStep);

        // Aims alternate left and right of the middle, steep enough to enter the field.
        const platform::Vec3 launch = parts.ballManager->GetStartBallPosi();
        const platform::Vec3 target{(v % 2 ? 1.f : -1.f) * 1.3f, launch.y + 4, 0};
        parts.gameManager->OnPointDown(target);
        parts.gameManager->OnPointUp(target);
        fired = std::max(fired, parts.ballManager->TotalCount());
        double roundMicros = 0;
        int64_t roundSteps = 0;
        while (Data::Ingame().m_state == GAME_STATE::SHOT) {
            const int64_t s0 = platform::Time::physicsStepCount();
            auto f0 = Clock::now();
            platform::World::Get().RunFrame(kFrame);
            auto f1 = Clock::now();
            const double us = std::chrono::duration<double, std::micro>(f1 - f0).count();
            frameTimes.push_back(us);
            roundMicros += us;
            const int64_t steps = platform::Time::physicsStepCount() - s0;
            roundSteps += steps;
            ballSteps += static_cast<double>(steps) * static_cast<double>(parts.ballManager->ShotCount());
            ++volleyFrames;
        }
        volleyMicros += roundMicros;
        volleySteps += roundSteps;
        frameRatios.push_back(roundMicros / (static_cast<double>(roundSteps) * plainStep));
        platform::World::Get().UnloadScene();
    }

    const double plainStep = Median(plainTimes);
    const double perFrame = volleyMicros / static_cast<double>(volleyFrames);
    const double perStep = volleyMicros / static_cast<double>(volleySteps);
    const double ratio = Median(frameRatios);
    const double p95 = Percentile(frameTimes, 0.95), worst = Percentile(frameTimes, 1.0);
    const double inFlight = ballSteps / static_cast<double>(volleySteps);
    std::printf(
        "volley: %zu balls, %zu bricks of %d hit points, 11 x 13 field; %d volleys, %lld frames of 1/60 s, "
        "%lld steps\n",
        fired, scene.bricks.size(), kBrickHp, volleys, static_cast<long long>(volleyFrames),
        static_cast<long long>(volleySteps));
    std::printf("game frame    : %8.1f us mean, %8.1f us at the 95th percentile, %8.1f us worst\n", perFrame,
                p95, worst);
    std::printf("game per step : %8.1f us (the frame's cost over its physics steps)\n", perStep);
    std::printf("plain Box2D   : %8.1f us per step (200 balls in flight)\n", plainStep);
    std::printf("balls in flight: %.1f per step on average in the volley, %d in the plain scene\n", inFlight,
                plainbox2d::kBalls);
    std::printf("ratio game frame / its plain steps: %.3f (target at most 1.50: %s)\n", ratio,
                ratio <= 1.5 ? "met" : "NOT met");
    std::printf("frame under 4 ms: %s (mean %.2f ms, worst %.2f ms)\n",
                perFrame < 4000 && p95 < 4000 ? "met" : "NOT met", perFrame / 1000, worst / 1000);

    platform::World::Reset();
    platform::World::Get().SetBackend(nullptr);
    std::error_code ec;
    fs::remove_all(temp, ec);
    return 0;
}
