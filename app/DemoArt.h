#pragma once
// Pictures of the developer scene: the generated sprites where the build made them, otherwise
// clean shapes drawn here, so the scene always shows something sensible.
#include <memory>

#include "platform/MathTypes.h"
#include "platform/Sprite.h"

namespace app::DemoArt {

struct Look {
    std::shared_ptr<const platform::Sprite> sprite;
    platform::Color tint = platform::Color::White();  // drawn shapes are white and take a colour
};

inline constexpr int kBrickColours = 9;

Look Brick(int colour);  // colour 0 .. kBrickColours-1
Look Ball();
Look SideWall();
Look TopWall();
Look Floor();
Look AimDot();
Look LaunchMarker();
// nullptr when the backdrop was not generated (the camera's background colour shows instead).
std::shared_ptr<const platform::Sprite> Backdrop();

}  // namespace app::DemoArt
