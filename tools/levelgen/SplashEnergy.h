#pragma once
// Splash-energy tiles. The gauge takes one point per tile a ball touches and a splash volley needs
// it full, so a map that shows the splash volley holds at least a gauge of tiles, one in each
// slice of its rows: they reach the field one after another and the gauge fills during the round.
#include "Curve.h"
#include "Layout.h"
#include "LevelGrid.h"
#include "Rng.h"

namespace levelgen {

// Points of a full gauge (the game's splashEnergyMaxCount).
inline constexpr int kSplashGauge = 5;

// Places plan.splashTiles tiles spread over the map's rows, on free cells where there are some,
// else in place of a plain square of the slice. False when the map has no room left.
bool PlaceSplashEnergy(Rng& rng, const LevelPlan& plan, const Layout& layout, LevelGrid& grid);

}  // namespace levelgen
