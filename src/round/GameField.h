#pragma once
// The content of the game scene: the world camera (fitted by CameraRate), the field with its
// walls (layer "wall"), floor (layer "end", tag "end") and backdrop, the brick field, the effect
// manager, the ball volley with its markers and aiming line, the touch area and the round's
// state machine, all wired together. The game scene calls BuildGameField once the round state
// has been prepared (Controller::Ingame::InitData); GameManager wakes when the build ends and
// starts the round.
//
// World layout: the field is 7.15 units wide (11 columns of 0.65 at any map width, through the
// field root's scale 11 / mapX), centred on x = 0, its floor at kFloorY. Balls wait on the
// launch line kLaunchLineY, just above the floor's collider.
#include <vector>

#include "platform/MathTypes.h"

namespace platform {
class Node;
class Camera;
}  // namespace platform
class GameManager;
class GameBallManager;
class GameBrickManager;
class GameEffectManager;
class TouchManager;
class GameWall;
class EffectShake;

namespace GameField {

inline constexpr float kFieldWidth = 7.15f;  // 11 x 0.65
inline constexpr float kFloorY = -4.6f;      // world y of the field's bottom edge
inline constexpr float kLaunchLineY = kFloorY + 0.13f;
inline constexpr float kWallThickness = 0.5f;
inline constexpr float kFloorGap = 0.04f;  // the floor collider's top sits this far below kFloorY

struct Parts {
    platform::Node* root = nullptr;
    platform::Camera* camera = nullptr;
    EffectShake* cameraShake = nullptr;
    GameManager* gameManager = nullptr;
    GameBallManager* ballManager = nullptr;
    GameBrickManager* brickManager = nullptr;
    GameEffectManager* effectManager = nullptr;
    TouchManager* touchManager = nullptr;
    std::vector<GameWall*> walls;  // left, right, top
    platform::Node* floor = nullptr;
};

// Field height in world units for a map of mapX columns: mapY rows of 0.65 x 11 / mapX.
float FieldHeight(int mapX);
// Makes everything under `root` (a scene root is made when null) for the round now in
// Data::Ingame(). Call RoundTemplates::PrepareGameScene first.
Parts BuildGameField(platform::Node* root = nullptr);

}  // namespace GameField
