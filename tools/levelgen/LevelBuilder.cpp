/*
 * Builds a level by repeated seeded draws: lay out sections, dress them with bricks, add extras,
 * check the rules, then measure density. A draw that fails a step is dropped; among those that
 * pass, the one nearest the planned density is kept.
 */
#include "LevelBuilder.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "Composer.h"
#include "Dresser.h"
#include "Milestones.h"
#include "Rng.h"

namespace levelgen {
namespace {

constexpr int kAttempts = 80;
constexpr int kDensityTolerance = 5;           // percentage points a map may miss its planned density by
constexpr uint32_t kMakePurpose = 0x4d414b45;  // "MAKE"

}  // namespace

BuiltLevel BuildLevel(int level, const GameFacts& facts) {
    const LevelPlan drawnPlan = PlanLevel(level, facts);
    std::optional<BuiltLevel> best;
    std::string lastProblem = "no layout";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A fresh generator per attempt makes a draw depend only on level and attempt, not on
        // numbers used by earlier draws.
        Rng rng(SeedFor(level, attempt, kMakePurpose));
        const bool milestone = IsMilestone(level);
        auto layout = milestone ? MilestoneLayout(drawnPlan) : ComposeLayout(rng, drawnPlan);
        if (!layout) {
            lastProblem = "the required structures found no place";
            continue;
        }
        const LevelPlan plan = milestone ? MilestonePlan(drawnPlan, *layout) : drawnPlan;
        Dressing dressing = BuildBricks(rng, plan, *layout);
        if (!AddExtras(rng, plan, *layout, dressing, lastProblem)) continue;
        if (auto problems = CheckMap(dressing.grid, level, facts); !problems.empty()) {
            lastProblem = problems.front();
            continue;
        }
        BuiltLevel built{plan, std::move(dressing.grid), {}, attempt};
        // Measures built.grid because dressing.grid has been moved from.
        built.metrics = Measure(built.grid, plan.bottomRow);
        for (const auto& section : layout->sections) built.patterns.push_back(section.pattern);
        const int miss = std::abs(built.metrics.densityPercent - plan.densityPercent);
        // With a plan of 60, draws of 52, 66 and 57 miss by 8, 6 and 3: each replaces the last,
        // and the third ends the loop. On a tie the earlier draw stays.
        if (!best || miss < std::abs(best->metrics.densityPercent - plan.densityPercent))
            best = std::move(built);
        if (miss <= kDensityTolerance) break;
    }
    if (!best)
        throw std::runtime_error("level " + std::to_string(level) + ": no map keeps the rules after " +
                                 std::to_string(kAttempts) + " draws; the last: " + lastProblem);
    return std::move(*best);
}

}  // namespace levelgen
