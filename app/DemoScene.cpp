/*
 * Builds the developer scene's node tree: camera, field with walls, rails and balls, aim line and
 * captions. Build works out one DemoFieldLayout in coordinates local to the Field node, places the
 * parts from it, and passes it on to DemoField, which launches and checks the balls by the same
 * numbers. Order matters: layers are defined before they are read, and the balls and aim line
 * exist before the DemoField that receives pointers to them.
 */
#include "DemoScene.h"

#include "DemoArt.h"
#include "DemoBehaviours.h"
#include "platform/Camera.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "tables/GameLayers.h"

namespace app::DemoScene {
namespace {
using namespace platform;

// Columns and pitch are repeated in DemoBehaviours.cpp for the bricks; changing them in one place
// alone would move the walls away from the grid.
constexpr int kColumns = 11;
constexpr int kRows = 13;
constexpr float kGap = 0.65f;
constexpr int kBalls = 36;
constexpr float kBallRadius = 0.11f;
constexpr float kWall = 0.2f;   // collider thickness of walls and floor
constexpr float kRail = 0.12f;  // drawn thickness of their edges
// The field root's position: the 7.15-unit field centred, its floor low on the screen.
constexpr Vec3 kFieldOrigin{-(kColumns - 1) * kGap * 0.5f, -4.6f, 0};

// A wall, the top or the floor: a collider outside the field, so the inside is exactly the
// field's size.
Node* Solid(const char* name, Node* parent, Vec2 center, Vec2 size, int layer) {
    Node* n = Node::Create(name, parent);
    n->SetLayer(layer);
    n->SetLocalPosition({center.x, center.y, 0});
    auto* box = n->AddBehaviour<BoxCollider>(size);
    // No friction and full restitution let a ball bounce without being slowed; the bricks and
    // balls use the same values.
    box->SetFriction(0);
    box->SetRestitution(1);
    return n;
}

// The neon string along an inner edge of the field (the side walls sit at the screen's edges,
// so their art has to be on the inside to be seen).
void Rail(const char* name, Node* parent, Vec2 center, Vec2 size, const DemoArt::Look& look) {
    // Has a sprite but no collider, so a rail does not narrow the space the balls move in.
    Node* n = Node::Create(name, parent);
    n->SetLocalPosition({center.x, center.y, 0});
    auto* sprite = n->AddBehaviour<SpriteRenderer>(look.sprite);
    sprite->SetSize(size);
    sprite->SetColor(look.tint);
}

Node* Label(const char* text, Vec3 at, float size, Color color) {
    // Created without a parent, so captions are placed in world coordinates and not relative to
    // the field.
    Node* n = Node::Create("Label");
    n->SetPosition(at);
    auto* t = n->AddBehaviour<TextRenderer>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetSortingOrder(5);
    return n;
}

}  // namespace

void Build() {
    // Named so that it lives until Build returns; an unnamed temporary would end on this line.
    World::ConstructionScope scope;
    PhysicsWorld::Get().Install();
    Screen::SetTargetFrameRate(60);
    Screen::SetKeepAwake(true);

    // Must come before the layer numbers are read on the next line.
    GameLayers::Define();
    const int wall = GameLayers::wall, end = GameLayers::end, ball = GameLayers::ball;

    Node* cam = Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    auto* camera = cam->AddBehaviour<Camera>();
    camera->SetBackgroundColor(Color::Hex(0x0B0716));
    cam->AddBehaviour<DemoCameraFit>();

    Node* field = Node::Create("Field");
    field->SetPosition(kFieldOrigin);
    DemoFieldLayout layout;
    // Brick centres lie at x = 0 to 6.5, so the walls stand half a pitch further out, at -0.325
    // and 6.825. That makes the inside 7.15 wide, and 13 rows make it 8.45 high.
    layout.left = -kGap * 0.5f;
    layout.right = (kColumns - 0.5f) * kGap;
    layout.bottom = 0;
    layout.top = kRows * kGap;
    // The middle of the field, x = 3.25, which the field's origin puts at world x = 0. The height
    // of 0.13 leaves a resting gap of 0.02 between ball and floor.
    layout.launchPoint = {(layout.left + layout.right) * 0.5f, kBallRadius + 0.02f};
    const float midX = (layout.left + layout.right) * 0.5f, midY = (layout.bottom + layout.top) * 0.5f;
    const float width = layout.right - layout.left, height = layout.top - layout.bottom;

    // The picture is optional; without it this node is left out.
    if (auto backdrop = DemoArt::Backdrop()) {
        Node* bg = Node::Create("Backdrop", field);
        bg->SetLocalPosition({midX, midY, 100});
        auto* sprite = bg->AddBehaviour<SpriteRenderer>(backdrop);
        sprite->SetSize({7.2f, 9.12f});
        sprite->SetSortingOrder(-10);
    }
    // Each centre is moved outwards by half the thickness: the left wall sits at -0.425, so its
    // inner face is exactly at -0.325. The extra length of two thicknesses closes the corners.
    Solid("WallLeft", field, {layout.left - kWall * 0.5f, midY}, {kWall, height + 2 * kWall}, wall);
    Solid("WallRight", field, {layout.right + kWall * 0.5f, midY}, {kWall, height + 2 * kWall}, wall);
    Solid("WallTop", field, {midX, layout.top + kWall * 0.5f}, {width + 2 * kWall, kWall}, wall);
    // The floor gets its own layer and tag, which set it apart from the walls, though it bounces
    // balls just the same.
    Solid("Floor", field, {midX, layout.bottom - kWall * 0.5f}, {width + 2 * kWall, kWall}, end)
        ->SetTag("end");
    // Side and top rails are shifted inwards by half their width, here to x = -0.265. The floor
    // rail is centred on the edge itself, half above and half below it.
    Rail("RailLeft", field, {layout.left + kRail * 0.5f, midY}, {kRail, height}, DemoArt::SideWall());
    Rail("RailRight", field, {layout.right - kRail * 0.5f, midY}, {kRail, height}, DemoArt::SideWall());
    Rail("RailTop", field, {midX, layout.top - kRail * 0.5f}, {width, kRail}, DemoArt::TopWall());
    Rail("RailFloor", field, {midX, layout.bottom}, {width, kRail}, DemoArt::Floor());

    DemoArt::Look marker = DemoArt::LaunchMarker();
    Node* launch = Node::Create("LaunchPoint", field);
    launch->SetLocalPosition({layout.launchPoint.x, layout.launchPoint.y, 0});
    auto* markerSprite = launch->AddBehaviour<SpriteRenderer>(marker.sprite);
    markerSprite->SetSize({0.6f, 0.6f});
    markerSprite->SetColor(marker.tint);

    std::vector<DemoBall*> balls;
    DemoArt::Look ballLook = DemoArt::Ball();
    for (int i = 0; i < kBalls; ++i) {
        Node* b = Node::Create("Ball", field);
        b->SetLayer(ball);
        // All balls wait stacked on the launch point until the opening volley sends them off.
        b->SetLocalPosition({layout.launchPoint.x, layout.launchPoint.y, -1});
        auto* body = b->AddBehaviour<PhysicsBody>();
        // At 9 units per second a ball covers its own 0.22 diameter in about 0.024 s, which is
        // fast against walls 0.2 thick.
        body->SetBullet(true);
        body->SetFixedRotation(true);
        auto* circle = b->AddBehaviour<CircleCollider>(kBallRadius);
        circle->SetFriction(0);
        circle->SetRestitution(1);
        auto* sprite = b->AddBehaviour<SpriteRenderer>(ballLook.sprite);
        sprite->SetSize({kBallRadius * 2, kBallRadius * 2});
        sprite->SetColor(ballLook.tint);
        sprite->SetSortingOrder(3);
        // DemoBall goes on after the PhysicsBody, which its Awake looks up on the same node. The
        // order in this list is the order of launch.
        balls.push_back(b->AddBehaviour<DemoBall>());
    }

    Node* aim = Node::Create("Aim", field);
    auto* line = aim->AddBehaviour<LineRenderer>();
    line->SetWidth(0.06f);
    line->SetColor({1, 1, 1, 0.7f});
    line->SetSortingOrder(4);
    // Hidden until the pointer first aims; ShowAim turns it on and a release turns it off.
    line->SetEnabled(false);
    // The list is moved into the field and must not be used here afterwards. Its pointers do not
    // own the balls.
    field->AddBehaviour<DemoField>(layout, std::move(balls), line);

    // The captions lie outside the field, which spans world y from -4.6 to 3.85, and inside the
    // camera's half-height of at least 6.4.
    Label("RIFFBREAK", {0, 5.35f, 0}, 0.6f, Color::Hex(0x3FFFE0));
    Label("developer field", {0, 4.65f, 0}, 0.26f, Color::Hex(0xB9A8FF));
    // One string needs glyphs from Latin, Hangul, Katakana, Han, Thai, Arabic and Cyrillic, and
    // its Arabic word runs right to left.
    Label("Level · 레벨 · レベル · 关卡 · 關卡 · ด่าน · المستوى · Уровень", {0, -5.35f, 0}, 0.24f,
          Color::Hex(0xFFC93F));
    Label("drag to aim, release to fire", {0, -5.85f, 0}, 0.22f, Color::Hex(0xB9A8FF));
}

}  // namespace app::DemoScene
