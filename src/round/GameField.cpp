/*
 * Assembles the play field for a round in world coordinates and hands back pointers to its parts.
 * BuildGameField takes the height from the column count, then places camera, walls and floor
 * around that rectangle. The effect manager is made before the brick and ball managers because
 * both receive it. The game manager comes last, when the objects it drives exist, and gets them
 * through plain member assignments. The local builders mostly create a node, position it, add its
 * behaviours and switch off whatever should start hidden.
 */
#include "round/GameField.h"

#include <cmath>

#include "effects/EffectShake.h"
#include "effects/GameEffectManager.h"
#include "field/GameBrickManager.h"
#include "guide/BallDirectionLine.h"
#include "guide/GuideTemplates.h"
#include "guide/UIGuideAim.h"
#include "platform/Camera.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicsWorld.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextRenderer.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "round/GameBallManager.h"
#include "round/GameManager.h"
#include "round/GameWall.h"
#include "round/RoundStart.h"
#include "round/TouchManager.h"
#include "shell/BallLook.h"
#include "shell/CameraRate.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace GameField {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;
using platform::Vec3;

// Half of 7.15 is 3.575, so the inside of the field runs from x = -3.575 to x = 3.575.
constexpr float kHalfWidth = kFieldWidth * 0.5f;
constexpr float kCellGap = 0.65f;
constexpr float kHalfCell = kCellGap * 0.5f;
constexpr float kWallLook = 0.16f;       // drawn thickness of the wall strings, inside the field
constexpr int kTouchCanvasOrder = -100;  // under every screen of the round
// Drawing order of the field's own pieces among the bricks (0..) and effects.
constexpr int kSortBackdrop = -20;
// The flash of a wall takes this order plus one, so 3, which puts it over the strings at 2 and
// still below the bricks from 10 up.
constexpr int kSortWall = 2;
constexpr int kSortMarker = 20;  // over the bricks (10..15), under blasts (40)
constexpr int kSortLabel = 25;
constexpr Color kCountBackColor{0.55f, 1.f, 1.f, 0.95f};  // tints the frame's violet rim cyan
constexpr int kSortNotice = 80;                           // over every effect

// A map width of zero or less falls back to 11 columns. FieldHeight applies the same fallback, so
// the two must be changed together.
int MapX() {
    const int mapX = Data::Ingame().mapX;
    return mapX > 0 ? mapX : 11;
}

// The position is local to the parent. Callers whose parent is offset from the world origin, such
// as those in BuildBallManager, pass an empty vector and then call SetPosition on the node to put
// it at a world point.
platform::SpriteRenderer* AddSprite(Node* parent, const char* name, const char* path, Vec3 local, Vec2 size,
                                    int order, Color color = Color::White()) {
    Node* n = Node::Create(name, parent);
    n->SetLocalPosition(local);
    auto* sprite = n->AddBehaviour<platform::SpriteRenderer>();
    // The path is dereferenced, so it must not be null. An empty path skips the load and leaves
    // the sprite to be set elsewhere, while size, order and colour still apply.
    if (*path) sprite->SetSprite(path);
    sprite->SetSize(size);
    sprite->SetSortingOrder(order);
    sprite->SetColor(color);
    return sprite;
}

// A side or top wall: a collider outside the field (so the inside is exactly the field), its
// string drawn along the inner edge and the flash over it.
GameWall* BuildWall(Node* parent, const char* name, Vec2 center, Vec2 size, bool isSide, float innerEdge,
                    float length) {
    // For the left wall the centre is x = -3.825 and the thickness 0.5, so the collider covers
    // -4.075 to -3.575 and its inner face lies exactly on the field's edge.
    Node* n = Node::Create(name, parent);
    n->SetLayer(GameLayers::wall);
    n->SetPosition({center.x, center.y, 0});
    auto* box = n->AddBehaviour<platform::BoxCollider>(size);
    // No friction and a restitution of 1 let a ball keep its speed along the wall and rebound with
    // the speed it arrived with. Other values would bend or slow the volley a little at every
    // bounce.
    box->SetFriction(0);
    box->SetRestitution(1);
    auto* wall = n->AddBehaviour<GameWall>();

    // Looks in world space, so the collider's size never stretches them.
    Vec3 look = isSide ? Vec3{innerEdge, center.y, 0} : Vec3{center.x, innerEdge, 0};
    // The string is centred half its thickness inside the edge: on the left at -3.495, covering
    // -3.575 to -3.415. A side wall uses the length as height, the top wall uses it as width.
    Vec2 lookSize = isSide ? Vec2{kWallLook, length} : Vec2{length, kWallLook};
    Vec2 flashSize = isSide ? Vec2{kWallLook * 2, length} : Vec2{length, kWallLook * 2};
    Node* strings = Node::Create("Look", n);
    strings->SetPosition(look);
    auto* sprite = strings->AddBehaviour<platform::SpriteRenderer>();
    sprite->SetSprite(isSide ? "field/wall_side" : "field/wall_top");
    sprite->SetSize(lookSize);
    sprite->SetSortingOrder(kSortWall);
    // The flash shares the string's centre line but is twice as thick, 0.32 against 0.16, so half
    // of the extra spills outside the field. It starts inactive and is handed to the wall as its
    // collision effect.
    Node* flash = Node::Create("CollisionEffect", n);
    flash->SetPosition({look.x, look.y, -0.1f});
    auto* flashSprite = flash->AddBehaviour<platform::SpriteRenderer>();
    flashSprite->SetSprite(isSide ? "field/wall_flash_side" : "field/wall_flash_top");
    flashSprite->SetSize(flashSize);
    flashSprite->SetSortingOrder(kSortWall + 1);
    flash->SetActive(false);
    wall->m_objCollisionEffect = flash;
    return wall;
}

// The collider's centre is at y = -4.6 - 0.04 - 0.25 = -4.89, so its top is at -4.64, slightly
// below the field's edge. It extends one wall thickness past the field on both sides and so
// overlaps the side walls, leaving no gap at the corners. Unlike the walls it carries no GameWall,
// and is told apart by its layer and tag.
Node* BuildFloor(Node* parent) {
    Node* n = Node::Create("Floor", parent);
    n->SetLayer(GameLayers::end);
    n->SetTag("end");
    n->SetPosition({0, kFloorY - kFloorGap - kWallThickness * 0.5f, 0});
    auto* box =
        n->AddBehaviour<platform::BoxCollider>(Vec2{kFieldWidth + 2 * kWallThickness, kWallThickness});
    box->SetFriction(0);
    box->SetRestitution(1);
    Node* line = Node::Create("Look", n);
    // The drawn line is independent of the collider: centred at -4.63 and 0.12 high, it covers
    // -4.69 to -4.57 and hides the small gap between the two edges.
    line->SetPosition({0, kFloorY - 0.03f, 0});
    auto* sprite = line->AddBehaviour<platform::SpriteRenderer>();
    sprite->SetSprite("field/floor_line");
    sprite->SetSize({kFieldWidth, 0.12f});
    sprite->SetSortingOrder(kSortWall);
    return n;
}

// The camera with its fitting and the shake the round plays on it.
platform::Camera* BuildCamera(Node* parent, EffectShake** shake) {
    Node* cam = Node::Create("Main Camera", parent);
    cam->SetTag("MainCamera");
    // Field pieces sit at z from -5 to 100, so a camera at -10 has them in front of it. Something
    // placed at z = -10 or less would fall behind the view.
    cam->SetPosition({0, 0, -10});
    auto* camera = cam->AddBehaviour<platform::Camera>();
    camera->SetBackgroundColor(Color::Hex(0x0B0716));
    cam->AddBehaviour<CameraRate>();
    *shake = cam->AddBehaviour<EffectShake>();
    return camera;
}

// The ball volley with its markers, label, aiming line and small effects. Its field root sits at
// the field's bottom-left corner; the ball root, under it, at the launch point.
GameBallManager* BuildBallManager(Node* parent, GameEffectManager* effects) {
    // The node is moved to the corner before its children are added. They are then placed with
    // SetPosition in world coordinates, so the corner offset is not added to the launch point a
    // second time.
    Node* node = Node::Create("GameBallManager", parent);
    node->SetPosition({-kHalfWidth, kFloorY, 0});
    Node* rootMap = Node::Create("RootMap", node);
    Node* rootBall = Node::Create("RootBall", rootMap);
    rootBall->SetPosition({0, kLaunchLineY, -1});
    auto* manager = node->AddBehaviour<GameBallManager>();
    manager->m_effectManager = effects;
    manager->m_transRootMap = rootMap;
    manager->m_transRootBall = rootBall;
    manager->m_spriteSkillBall = platform::Sprite::Load("field/ball_splash");

    // The start and arrival markers begin at the same point, x = 0 and y = -4.47, which is the
    // launch position before a volley has landed anywhere.
    const Vec3 launch{0, kLaunchLineY, 0};
    auto* start = AddSprite(node, "StartBall", "", {}, {0.22f, 0.22f}, kSortMarker);
    start->node()->SetPosition(launch);
    manager->m_transdummyStartBall = start->node();
    manager->m_spriteRendererStartBall = start;
    auto* arrive = AddSprite(node, "ArriveBall", "", {}, {0.22f, 0.22f}, kSortMarker);
    arrive->node()->SetPosition(launch);
    manager->m_transdummyArriveBall = arrive->node();
    manager->m_spriteRendererArriveBall = arrive;
    // The marker and the light are children of the arrival ball with local offsets, so moving that
    // one node carries them along. The light is one order lower, at 19, and is drawn behind the
    // ball.
    AddSprite(arrive->node(), "Marker", "guide/landing_marker", {0, 0.3f, 0}, {0.3f, 0.3f}, kSortMarker);
    auto* light = AddSprite(arrive->node(), "ArriveLight", "guide/landing_flash", {0, -0.08f, 0.1f},
                            {0.8f, 0.4f}, kSortMarker - 1);
    light->node()->SetActive(false);
    manager->m_objArriveLight = light->node();

    Node* label = Node::Create("BallCount", node);
    label->SetPosition({0, kLaunchLineY, -2});
    auto* text = label->AddBehaviour<platform::TextRenderer>();
    text->SetFontSize(0.26f);
    text->SetColor(Color::White());
    text->SetSortingOrder(kSortLabel);
    manager->m_textBallCount = text;
    // Under the count and over the danger alert's marks of the bottom row, which it crosses: a
    // dark pill with a cyan neon rim, as the game's gauges.
    auto* back = AddSprite(label, "Backing", "ui/gauge_frame", {}, {1, 1}, kSortLabel - 1, kCountBackColor);
    // Sliced drawing keeps the frame's borders at their own thickness when the pill is resized.
    // The 1 by 1 size given above is a starting value, and the manager holds the renderer so that
    // it can be changed.
    back->SetDrawMode(platform::SpriteDrawMode::Sliced);
    manager->m_spriteBallCountBack = back;

    manager->m_ballLine = GuideTemplates::CreateDirectionLine(node);

    auto* splash = AddSprite(node, "SplashEffect", "field/ball_splash", {}, {1.2f, 1.2f}, kSortMarker + 1);
    splash->node()->SetPosition({0, kLaunchLineY, -1});
    splash->node()->SetActive(false);
    manager->m_objSplashEffect = splash->node();
    auto* change =
        AddSprite(node, "ChangeOriginBall", "guide/landing_flash", {}, {1.0f, 0.5f}, kSortMarker + 1);
    change->node()->SetPosition({0, kLaunchLineY, -1});
    change->node()->SetActive(false);
    manager->m_objEffectChangeOriginBall = change->node();

    // Built fully configured but inactive, so emission waits for activation. With 24 particles a
    // second living at most 0.6 seconds, about 14 are alive at once. The arc starts at 20 and
    // spans 140, ending at 160, which is symmetrical about 90.
    Node* grip = Node::Create("GripParticle", node);
    platform::ParticleSettings settings;
    settings.sprite = platform::Sprite::Load("effects/particle_dot");
    settings.loop = true;
    settings.duration = 1;
    settings.rateOverTime = 24;
    settings.startLifetime = {0.3f, 0.6f};
    settings.startSpeed = {0.3f, 0.8f};
    settings.startSize = {0.05f, 0.1f};
    settings.startColor = Color::Hex(0x3FFFE0);
    settings.startColorAlt = Color::Hex(0xB9A8FF);
    settings.colorOverLifetimeEnd = {1, 1, 1, 0};
    settings.arcStart = 20;
    settings.arc = 140;
    grip->AddBehaviour<platform::ParticleSystem>(settings)->SetSortingOrder(kSortMarker);
    grip->SetActive(false);
    manager->m_objGripParticle = grip;
    return manager;
}

// Touches travel from the full-stretch image to the UITouchArea on the same node, and from there
// to the TouchManager it points at. The area and the manager hold references to each other, so
// both links have to be set.
TouchManager* BuildTouch(Node* parent) {
    Node* node = Node::Create("TouchManager", parent);
    auto* touch = node->AddBehaviour<TouchManager>();
    Node* area = Node::Create("TouchArea", node);
    area->AddBehaviour<platform::ui::RectTransform>();
    auto* canvas = area->AddBehaviour<platform::ui::Canvas>();
    canvas->SetSortingOrder(kTouchCanvasOrder);
    Node* fill = Node::Create("Touch", area);
    // Stretching makes the node fill its parent canvas, so the touch surface follows the canvas
    // size instead of a fixed one.
    fill->AddBehaviour<platform::ui::RectTransform>()->Stretch();
    auto* image = fill->AddBehaviour<platform::ui::Image>(platform::Sprite::White());
    image->SetColor({0, 0, 0, 0});  // invisible, yet it takes the touches
    fill->AddBehaviour<UITouchArea>()->m_touchManager = touch;
    touch->m_uiTouch = fill;
    return touch;
}

// The notices of the state machine: speed-up and the retrieve-ball hint.
Node* Notice(Node* parent, const char* name, const char* path, Vec3 at, Vec2 size) {
    auto* sprite = AddSprite(parent, name, path, {}, size, kSortNotice);
    sprite->node()->SetPosition(at);
    sprite->node()->SetActive(false);
    return sprite->node();
}

}  // namespace

// Rows are floor(mapX / 11 * 14) - 1, and a row shrinks as columns are added. For 11 columns that
// gives 13 rows of 0.65, or 8.45 units; for 22 columns it gives 27 rows of 0.325, or 8.775.
// Because of the rounding the height varies with the map, so the top wall must be placed from this
// result and not from a constant.
float FieldHeight(int mapX) {
    if (mapX <= 0) mapX = 11;
    const int mapY = static_cast<int>(std::floor(static_cast<float>(mapX) / 11.f * 14.f)) - 1;
    return static_cast<float>(mapY) * kCellGap * (11.f / static_cast<float>(mapX));
}

Parts BuildGameField(Node* root) {
    // The scope must be opened before the first node is made and last until the return. It holds
    // back waking, so GameManager::OnEnable, which starts the state machine at once, finds the
    // members assigned at the end of this function already set.
    platform::World::ConstructionScope scope;
    RoundStart::Begin();
    if (!root) root = Node::Create("GameField");
    Parts parts;
    parts.root = root;
    parts.camera = BuildCamera(root, &parts.cameraShake);

    const float height = FieldHeight(MapX());
    // With 11 columns this is -4.6 + 8.45 = 3.85. The top wall and the speed-up notice hang from
    // it, while the floor stays put.
    const float top = kFloorY + height;
    AddSprite(root, "Backdrop", "field/bg_field", {0, kFloorY + height * 0.5f, 100}, {7.2f, 9.12f},
              kSortBackdrop);

    const float t = kWallThickness;
    // The side colliders are longer than the field by one thickness at both ends, and the top one
    // is wider in the same way. They overlap in the corners, so a ball cannot slip out diagonally.
    // The drawn length passed last stays the plain field height.
    parts.walls.push_back(BuildWall(root, "WallLeft", {-kHalfWidth - t * 0.5f, kFloorY + height * 0.5f},
                                    {t, height + 2 * t}, true, -kHalfWidth + kWallLook * 0.5f, height));
    parts.walls.push_back(BuildWall(root, "WallRight", {kHalfWidth + t * 0.5f, kFloorY + height * 0.5f},
                                    {t, height + 2 * t}, true, kHalfWidth - kWallLook * 0.5f, height));
    parts.walls.push_back(BuildWall(root, "WallTop", {0, top + t * 0.5f}, {kFieldWidth + 2 * t, t}, false,
                                    top - kWallLook * 0.5f, kFieldWidth));
    parts.floor = BuildFloor(root);

    // Effects and bricks share one frame: the field root at the bottom-left corner, scaled by
    // 11 / mapX, and under it the cell roots shifted by half a cell so that column 0 starts there.
    parts.effectManager = GameEffectManager::Create(root);
    parts.effectManager->node()->SetPosition({-kHalfWidth, kFloorY, 0});
    // At 11 columns the half-cell shift puts the centre of column 0 at x = -3.575 + 0.325 = -3.25.
    // The brick root below uses the same shift, and without it effects would appear half a cell
    // away from their bricks. The z of -3 brings effects nearer the camera than bricks.
    parts.effectManager->root()->SetLocalPosition({kHalfCell, 0, -3});
    parts.brickManager = GameBrickManager::Create(root, parts.effectManager);
    parts.brickManager->node()->SetPosition({-kHalfWidth, kFloorY, 0});
    parts.brickManager->transRootBlock()->SetLocalPosition({kHalfCell, 0, 0});

    parts.ballManager = BuildBallManager(root, parts.effectManager);
    parts.touchManager = BuildTouch(root);

    Node* alert = platform::Templates::Instantiate("EndAlertEffect", parts.effectManager->root());
    // The template may yield null. The null is passed on to the game manager, whose SetActive
    // helper ignores it, so the round then plays without an alert.
    if (alert) alert->SetActive(false);

    Node* notices = Node::Create("Notices", root);
    Node* speedUp =
        Notice(notices, "SpeedUp", "ui/icon_speed", {kHalfWidth - 0.45f, top - 0.45f, -5}, {0.5f, 0.5f});
    Node* retrieve = Notice(notices, "RetrieveBallGuide", "ui/icon_retrieve",
                            {kHalfWidth - 0.45f, kFloorY - 0.6f, -5}, {0.5f, 0.5f});
    // The aiming guide's callbacks capture this raw pointer, so the ball manager has to outlive
    // the guide. Both hang under the same root.
    GameBallManager* volley = parts.ballManager;
    Node* hand = GuideTemplates::CreateGuideAim(
                     root, {.show = [volley] { volley->SetActiveDirectionLine(true, false); },
                            .aimAt = [volley](Vec3 target) { volley->SetDirectLine(target, true); }})
                     ->node();

    // Created after everything it refers to. A new dependency of GameManager has to be assigned in
    // this block, before the scope closes, or its first state would run without it.
    Node* gm = Node::Create("GameManager", root);
    auto* manager = gm->AddBehaviour<GameManager>();
    manager->m_ballManager = parts.ballManager;
    manager->m_brickManager = parts.brickManager;
    manager->m_effectManager = parts.effectManager;
    manager->m_touchManager = parts.touchManager;
    manager->m_effectShake = parts.cameraShake;
    manager->m_objSpeedUp = speedUp;
    manager->m_objRetrieveBallGuide = retrieve;
    manager->m_objAimGuide = hand;
    manager->m_objAlertDie = alert;
    parts.gameManager = manager;
    return parts;
}

}  // namespace GameField
