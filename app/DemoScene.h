#pragma once
// The developer scene: the game's field (11 columns on a 0.65 grid, walls at the sides and the
// top, the floor) with rows of bricks showing their hit points and a few dozen balls bouncing
// through the physics. Dragging aims, releasing fires the balls again from the launch point.
namespace app::DemoScene {

void Build();

}  // namespace app::DemoScene
