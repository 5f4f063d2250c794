#pragma once
// Turns a layout into a map: bricks of the right kinds with their hit points, then what the plan
// adds on top of them (dynamite, locks and keys, event bricks, buff tiles, gates).
#include <optional>
#include <string>
#include <vector>

#include "Curve.h"
#include "Layout.h"
#include "LevelGrid.h"
#include "Rng.h"

namespace levelgen {

struct Dressing {
    LevelGrid grid;
    std::vector<int> lineHp;  // hit points of an ordinary one-cell brick, per map row
};

// Shapes, steel and hit points for every brick cell of the layout.
Dressing BuildBricks(Rng& rng, const LevelPlan& plan, const Layout& layout);

// The plan's extras. False, with the reason, when the map has no room for one of them; the
// caller tries another draw.
bool AddExtras(Rng& rng, const LevelPlan& plan, const Layout& layout, Dressing& dressing,
               std::string& problem);

}  // namespace levelgen
