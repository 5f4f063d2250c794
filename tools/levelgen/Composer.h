#pragma once
// Stacks pattern sections from the lowest line of a map to its top, following the level's plan:
// how many rows, how dense, and which structures it must hold (steel, ledges for gates).
#include <optional>

#include "Curve.h"
#include "Layout.h"
#include "Rng.h"

namespace levelgen {

// Nothing when the plan's required structures found no place; the caller tries another draw.
std::optional<Layout> ComposeLayout(Rng& rng, const LevelPlan& plan);

}  // namespace levelgen
