#pragma once
// The milestone maps that close every hundred levels (100, 200, ... 1000), composed by hand as
// pictures; the generator dresses them with bricks and extras like any other layout, so they keep
// every rule and the curve.
#include <optional>

#include "Curve.h"
#include "Layout.h"

namespace levelgen {

bool IsMilestone(int level);

// How the sections of a milestone's layout are named: the prefix, then the picture's name.
inline constexpr const char* kMilestonePrefix = "milestone: ";

// The layout of a milestone level, its picture standing on the plan's lowest line; nothing for
// other levels.
std::optional<Layout> MilestoneLayout(const LevelPlan& plan);

// A milestone's plan: no steel and no gates (its picture has no walls or ledges), and line hit
// points raised so the picture asks what the plan's rows and density would have asked.
LevelPlan MilestonePlan(LevelPlan plan, const Layout& layout);

}  // namespace levelgen
