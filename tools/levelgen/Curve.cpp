#include "Curve.h"

#include <algorithm>
#include <array>

#include "Rng.h"
#include "SplashEnergy.h"

namespace levelgen {
namespace {

// Hit points per ball of the player's volley, in thousandths, at anchor levels; linear between.
// Balls grow by one every 15 levels, so this ratio sets how much of a volley a line of bricks
// takes: about a sixth at level 10 (8 hit points), a third at level 1000 (about 38). The anchors
// follow the player-like bot's clear rates per hundred levels (docs/levels.md).
struct Anchor {
    int level;
    int perMille;
};
constexpr std::array<Anchor, 9> kHpPerBall{{
    {10, 165},
    {30, 205},
    {60, 235},
    {100, 270},
    {200, 300},
    {350, 315},
    {500, 320},
    {750, 325},
    {1000, 330},
}};

int HpPerBallPerMille(int level) {
    if (level <= kHpPerBall.front().level) return kHpPerBall.front().perMille;
    for (size_t i = 1; i < kHpPerBall.size(); ++i) {
        const Anchor a = kHpPerBall[i - 1], b = kHpPerBall[i];
        if (level <= b.level)
            return a.perMille + (b.perMille - a.perMille) * (level - a.level) / (b.level - a.level);
    }
    return kHpPerBall.back().perMille;
}

// Role factors in per cent.
constexpr int kHardHp = 125, kBreatherHp = 75, kIntroHp = 85;

// Within a block of ten levels the hit points climb a little towards its (hard) last level, with
// two lighter levels on the way (the 4th and the 7th), so a player stuck on a stretch of levels
// meets one to pass within three.
int RhythmPercent(int level) {
    if (level % 10 == 4 || level % 10 == 7) return 82;
    return 95 + 3 * (level % 10) / 2;
}

// Shares of the levels, in per cent at full availability, whose maps hold enough splash energy
// for a splash volley. Hard levels hold it more often: it is the player's strongest volley.
constexpr int kSplashMapsNormal = 50, kSplashMapsHard = 75, kSplashMapsBreather = 40;

constexpr uint32_t kPlanPurpose = 0x504c414e;  // "PLAN"

}  // namespace

int BallsAt(int level) {
    return 50 + (level - 1) / 15;
}

LevelPlan PlanLevel(int level, const GameFacts& facts) {
    LevelPlan plan;
    plan.level = level;
    plan.hard = facts.IsHard(level);
    plan.breather = facts.IsBreather(level);
    plan.intro = IntroducedOn(level);
    plan.balls = BallsAt(level);

    int rolePercent = 100;
    if (plan.hard)
        rolePercent = kHardHp;
    else if (plan.breather)
        rolePercent = kBreatherHp;
    else if (plan.intro)
        rolePercent = kIntroHp;
    plan.hpX100 = plan.balls * HpPerBallPerMille(level) / 10 * rolePercent / 100 * RhythmPercent(level) / 100;

    const int progress = std::clamp(level - 10, 0, 990);  // 0 at level 10, 990 at level 1000
    plan.contentRows = 11 + progress * 12 / 990;
    plan.densityPercent = 56 + progress * 12 / 990;
    // The lowest line starts six rows up, so it takes six turns to reach the death row (one more
    // after a hard level); hard levels ask more of every turn, not fewer turns.
    plan.bottomRow = 6;
    if (plan.hard) {
        plan.contentRows += 2;
        plan.densityPercent += 10;
    } else if (plan.breather) {
        plan.contentRows -= 1;
        plan.densityPercent -= 8;
        plan.bottomRow += 1;
    } else if (plan.intro) {
        plan.densityPercent -= 4;
    }

    plan.events = std::min(6, 1 + level / 80) + (plan.hard ? 1 : 0);
    plan.addBallTiles = std::min(4, 2 + level / 250);
    plan.tiles = std::min(4, 1 + level / 150);

    Rng rng(SeedFor(level, 0, kPlanPurpose));
    plan.gemBricks = rng.Weighted({25, 45, 30});  // 0, 1 or 2: about one a level
    // Dynamite, locks, steel and gates come and go. They stay out of the levels that introduce
    // something else, so the new thing is the one to learn there; dynamite also stays off hard
    // levels and off the levels that introduce an item (items are refused on dynamite levels).
    const bool quiet = plan.intro.has_value();
    const bool itemLevel = facts.OpensItem(level);
    plan.dynamite =
        !quiet && !plan.hard && !itemLevel && rng.Percent(Availability(Feature::Dynamite, level) * 9 / 100);
    plan.steel = !quiet && rng.Percent(Availability(Feature::Unbreakable, level) * 35 / 100);
    plan.gates = !quiet && plan.steel && rng.Percent(Availability(Feature::Gate, level) * 40 / 100);
    plan.locks = !quiet && rng.Percent(Availability(Feature::LockKey, level) * 15 / 100);

    // Drawn after the others, so the levels keep their dynamite, locks, steel and gates. The levels
    // that introduce something else keep the splash volley out of the way; the one that introduces
    // the tile fills the gauge with a tile to spare.
    if (plan.intro == Feature::SplashEnergy) {
        plan.splashTiles = kSplashGauge + 1;
    } else if (!quiet) {
        const int share = plan.hard       ? kSplashMapsHard
                          : plan.breather ? kSplashMapsBreather
                                          : kSplashMapsNormal;
        if (rng.Percent(Availability(Feature::SplashEnergy, level) * share / 100))
            plan.splashTiles = std::min(8, kSplashGauge + rng.Range(0, 2 + plan.contentRows / 10));
    }

    if (plan.intro) {
        switch (*plan.intro) {
            case Feature::Dynamite:
                plan.dynamite = true;
                break;
            case Feature::Unbreakable:
                plan.steel = true;
                break;
            case Feature::Gate:
                plan.steel = plan.gates = true;
                break;
            case Feature::LockKey:
                plan.locks = true;
                break;
            default:
                break;
        }
    }
    return plan;
}

}  // namespace levelgen
