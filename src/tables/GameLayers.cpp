/*
 * Names five physics layers, then writes the collision flag for pairs of them and Default;
 * repeated calls write the same constants.
 */
#include "tables/GameLayers.h"

#include "platform/Layers.h"

namespace GameLayers {

void Define() {
    using platform::Layers::SetCollision;
    platform::Layers::Define(wall, "wall");
    platform::Layers::Define(block, "block");
    platform::Layers::Define(end, "end");
    platform::Layers::Define(ball, "ball");
    platform::Layers::Define(ballSplash, "ballSplash");

    const int fixed[] = {Default, wall, block, end};
    const int moving[] = {ball, ballSplash};
    for (int a : fixed)
        for (int b : fixed) SetCollision(a, b, false);
    // Each mixed pair is set once, with the moving layer first, as in (ball, wall).
    for (int a : moving) {
        for (int b : fixed) SetCollision(a, b, true);
        for (int b : moving) SetCollision(a, b, false);
    }
}

}  // namespace GameLayers
