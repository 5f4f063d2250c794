// The object templates of the brick field: node hierarchy, art, colliders and curves of the eight
// brick kinds, the guard brick and the buff tile. Field units: a cell is 0.65 wide, its anchor the
// middle of its bottom edge, its centre 0.32 above.
#include "field/FieldTemplates.h"

#include <string>

#include "effects/SplashLightningEffect.h"
#include "field/BrickAnimation.h"
#include "field/BuffTemplate.h"
#include "field/GameBombBrick.h"
#include "field/GameBrickKinds.h"
#include "field/GameGuardBrick.h"
#include "field/GameSquareBrick.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextRenderer.h"
#include "shell/SpriteManager.h"
#include "tables/GameLayers.h"

namespace {

using platform::AnimationCurve;
using platform::Node;
using platform::SpriteRenderer;
using platform::Vec2;
using platform::Vec3;

constexpr float kCenter = 0.32f;     // cell centre above the anchor
constexpr float kImageSize = 0.63f;  // a one-cell brick picture
constexpr float kAreaSize = 0.64f;   // a one-cell brick collider
constexpr float kHpFontSize = 0.26f;

// Drawing order of the field, below every effect.
constexpr int kSortBrick = 10;
constexpr int kSortMark = 11;
constexpr int kSortFront = 12;
constexpr int kSortSplash = 13;
constexpr int kSortText = 14;
constexpr int kSortOverlay = 15;  // key, unlock burst, reduce-HP strike

// An empty path leaves the renderer without a picture. That is for parts whose picture is chosen
// later through the pointer kept in the item, such as Block, Front and Event.
SpriteRenderer* AddSprite(Node* parent, const char* name, const std::string& path, Vec3 position, Vec2 size,
                          int sortingOrder) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(position);
    auto* sprite = node->AddBehaviour<SpriteRenderer>();
    if (!path.empty()) sprite->SetSprite(path);
    sprite->SetSize(size);
    sprite->SetSortingOrder(sortingOrder);
    return sprite;
}

// Elastic, frictionless: a ball leaves every brick with its speed.
template <class C>
C* Solid(C* collider) {
    // With no friction and full restitution, the bounce takes no speed from the ball. The collider
    // is returned with its own type, so a caller can create and store it in one expression.
    collider->SetFriction(0);
    collider->SetRestitution(1);
    return collider;
}

// Each key is {time, scale}: down to 0.82 at 0.15, up to 1.08 at 0.4, a slight dip to 0.97 at 0.7.
// The last key has to be 1, or a brick would keep a wrong scale after the squash.
AnimationCurve SquashCurve() {
    return AnimationCurve{{0.f, 1.f}, {0.15f, 0.82f}, {0.4f, 1.08f}, {0.7f, 0.97f}, {1.f, 1.f}};
}

// The parts every brick kind shares. The caller adds its collider to `brick` first.
template <class T>
T* BuildBrickParts(Node* brick, bool withText, bool withFront, bool withSplash) {
    // The three flags are tested at run time, so all branches compile for every T: a kind must
    // have the front, splash and text members even when it passes false. With false the matching
    // members are not assigned here.
    auto* item = brick->AddBehaviour<T>();
    Node* root = Node::Create("Root", brick);
    item->m_transRoot = root;
    item->m_curveMoveDown = SquashCurve();
    item->m_spriteRenderBlock =
        AddSprite(root, "Block", "", {0, kCenter, 0}, {kImageSize, kImageSize}, kSortBrick);
    // Depth and sorting order rise together from Block (z 0) over the marks (-1), Front (-2) and
    // the strike (-3), and a new part should keep both in step. The HP text alone lies nearest in
    // z while sorting below the overlay.
    if (withFront) {
        item->m_spriteCollisionEffectFront =
            AddSprite(root, "Front", "", {0, kCenter, -2}, {kImageSize, kImageSize}, kSortFront);
        item->m_spriteCollisionEffectFront->node()->SetActive(false);
    }
    if (withSplash) {
        // The splash node stays at the anchor and only its picture is raised to the cell centre,
        // so scaling this node would work from the cell's bottom edge.
        Node* splash = Node::Create("Splash", root);
        item->m_objEffectSplash = splash;
        item->m_spriteSplashEffect =
            AddSprite(splash, "Look", "", {0, kCenter, 0}, {kImageSize, kImageSize}, kSortSplash);
        splash->SetActive(false);
        // The outline comes from a template registered elsewhere. If no node comes back, the brick
        // is still built, only without m_splashLightningEffect.
        if (Node* outline = platform::Templates::Instantiate("SplashLightningEffect", root)) {
            item->m_splashLightningEffect = outline->GetBehaviour<SplashLightningEffect>();
            outline->SetActive(false);
        }
        Node* strike = Node::Create("ReduceHp", root);
        // Here the offset is on the node and the picture sits at zero, so a turn or scale of the
        // animated node is about the cell centre.
        strike->SetLocalPosition({0, kCenter, -3});
        AddSprite(strike, "Strike", "field/reduce_hp", {0, 0, 0}, {kImageSize, kImageSize}, kSortOverlay);
        item->m_animReduceHpEffect = strike->AddBehaviour<BrickAnimation>();
        strike->SetActive(false);
    }
    if (withText) {
        Node* label = Node::Create("HP", root);
        label->SetLocalPosition({0, kCenter, -4});
        auto* text = label->AddBehaviour<platform::TextRenderer>();
        text->SetFontSize(kHpFontSize);
        text->SetColor(platform::Color::White());
        text->SetSortingOrder(kSortText);
        item->m_textHP = text;
    }
    return item;
}

// Puts only the brick node itself on the block layer. Child nodes that carry a collider, like the
// saw's teeth, set the layer for themselves.
Node* MakeBrickNode(const char* name, Node* parent) {
    Node* node = Node::Create(name, parent);
    node->SetLayer(GameLayers::block);
    return node;
}

// The box is 0.64 high and centred 0.32 above the anchor, so it runs from 0 to 0.64: its lower
// edge lies on the anchor and it ends 0.01 short of the 0.65 cell.
platform::BoxCollider* AddCellBox(Node* node) {
    auto* box = Solid(node->AddBehaviour<platform::BoxCollider>(Vec2{kAreaSize, kAreaSize}));
    box->SetOffset({0, kCenter});
    return box;
}

// The one kind with event marks and a saw. They are all built up front and left inactive, so
// showing an event means switching on a node rather than creating one.
Node* BuildSquare(Node* parent) {
    Node* brick = MakeBrickNode("GameSquareBrick", parent);
    auto* collider = AddCellBox(brick);
    auto* item = BuildBrickParts<GameSquareBrick>(brick, true, true, true);
    item->m_colliderBlock = collider;

    // Center carries the offset to the cell centre, so the marks below it use positions relative
    // to that point and turn about it. Depth adds up too: Unlock and Key at -3 end up at -4 under
    // Root.
    Node* center = Node::Create("Center", item->m_transRoot);
    center->SetLocalPosition({0, kCenter, -1});
    item->m_spriteEvent = AddSprite(center, "Event", "", {}, {kImageSize, kImageSize}, kSortMark);
    item->m_spriteEvent->node()->SetActive(false);

    Node* arrowH = Node::Create("ArrowH", center);
    AddSprite(arrowH, "Arrow", "field/bomb_arrow", {}, {kAreaSize, 0.24f}, kSortMark);
    arrowH->SetActive(false);
    item->m_objArrowHorizontal = arrowH;
    Node* arrowV = Node::Create("ArrowV", center);
    // The picture lies across the cell; the vertical arrow's picture stands upright inside its
    // node, so turning both nodes by 45 degrees crosses them diagonally.
    AddSprite(arrowV, "Arrow", "field/bomb_arrow", {}, {kAreaSize, 0.24f}, kSortMark)
        ->node()
        ->SetLocalRotationZ(90);
    arrowV->SetActive(false);
    item->m_objArrowVertical = arrowV;

    item->m_objEffectLaserEvent =
        AddSprite(center, "LaserEvent", "field/laser_event", {}, {kAreaSize, kAreaSize}, kSortMark)->node();
    item->m_objEffectLaserEvent->SetActive(false);
    item->m_objUnlockEffect =
        AddSprite(center, "Unlock", "field/lock_unlock", {0, 0, -3}, {0.96f, 0.96f}, kSortOverlay)->node();
    item->m_objUnlockEffect->SetActive(false);
    item->m_objKeyEffect =
        AddSprite(center, "Key", "field/key_fly", {0, 0, -3}, {0.48f, 0.48f}, kSortOverlay)->node();
    item->m_objKeyEffect->SetActive(false);

    // The saw turns about the cell centre; its teeth and their collider sit at the cell edge.
    Node* saw = Node::Create("Saw", brick);
    // The saw hangs on the brick node and not on Root, so scaling Root in a squash leaves the
    // teeth and their collider unchanged.
    saw->SetLocalPosition({0, kCenter, -1});
    saw->SetLayer(GameLayers::block);
    Node* teeth = Node::Create("Teeth", saw);
    // The teeth collider is 0.1 high and centred 0.27 below the cell centre, so it spans 0.22 to
    // 0.32 and ends flush with the brick's own box. A quarter turn of the saw node carries it to
    // the next side.
    teeth->SetLocalPosition({0, -0.27f, 0});
    teeth->SetLayer(GameLayers::block);
    // The teeth share the block layer with the brick body, so the tag is what tells the two apart.
    teeth->SetTag("sawtooth");
    AddSprite(teeth, "Look", "field/sawtooth", {0, 0, 0}, {kAreaSize, 0.14f}, kSortMark);
    Solid(teeth->AddBehaviour<platform::BoxCollider>(Vec2{kAreaSize, 0.1f}));
    saw->SetActive(false);
    item->m_objSawtooth = saw;
    return brick;
}

// Built at the size of one cell. The collider is handed to the item because a block covers more
// cells, and its size is known only from the record.
Node* BuildBig(Node* parent) {
    Node* brick = MakeBrickNode("GameBigBrick", parent);
    auto* collider = AddCellBox(brick);
    auto* item = BuildBrickParts<GameBigBrick>(brick, true, true, true);
    item->m_boxCollider = collider;
    return brick;
}

// The starting outline runs from (-0.32, 0) to (0.32, 0.64), the same area as the box of
// AddCellBox.
Node* BuildPolygon(Node* parent) {
    Node* brick = MakeBrickNode("GamePolygonBrick", parent);
    // The outline is set per shape and rotation in SetData; a square until then.
    auto* collider = Solid(brick->AddBehaviour<platform::PolygonCollider>(
        std::vector<Vec2>{{-kCenter, 0}, {kCenter, 0}, {kCenter, 2 * kCenter}, {-kCenter, 2 * kCenter}}));
    auto* item = BuildBrickParts<GamePolygonBrick>(brick, true, true, true);
    item->m_polygonCollider = collider;
    return brick;
}

// The radius of 0.32 equals the height of the centre, so the circle just touches the anchor line.
Node* BuildCircle(Node* parent) {
    Node* brick = MakeBrickNode("GameCircleBrick", parent);
    auto* circle = Solid(brick->AddBehaviour<platform::CircleCollider>(kAreaSize / 2));
    circle->SetOffset({0, kCenter});
    BuildBrickParts<GameCircleBrick>(brick, true, true, true);
    return brick;
}

// Both looks lie at the same depth and order, so only one may be active at a time. A new brick
// starts with the open one.
Node* BuildOpenClose(Node* parent) {
    Node* brick = MakeBrickNode("GameOpenCloseBrick", parent);
    AddCellBox(brick);
    auto* item = BuildBrickParts<GameOpenCloseBrick>(brick, true, true, true);
    item->m_objOpen = AddSprite(item->m_transRoot, "Open", "field/openclose_open", {0, kCenter, -1},
                                {kImageSize, kImageSize}, kSortMark)
                          ->node();
    item->m_objClose = AddSprite(item->m_transRoot, "Close", "field/openclose_closed", {0, kCenter, -1},
                                 {kImageSize, kImageSize}, kSortMark)
                           ->node();
    item->m_objClose->SetActive(false);
    return brick;
}

Node* BuildTransparent(Node* parent) {
    Node* brick = MakeBrickNode("GameTransparentBrick", parent);
    auto* collider = AddCellBox(brick);
    auto* item = BuildBrickParts<GameTransparentBrick>(brick, true, true, true);
    item->m_boxCollider = collider;
    return brick;
}

// Has neither HP text nor front flash nor splash, so code that handles bricks of any kind must
// allow for those parts being unassigned.
Node* BuildUnbreakable(Node* parent) {
    Node* brick = MakeBrickNode("GameUnbreakeBrick", parent);
    AddCellBox(brick);
    BuildBrickParts<GameUnbreakeBrick>(brick, false, false, false);
    return brick;
}

// Does not use BuildBrickParts, because picture and text need the extra FirstEffect node between
// them and Root. The entry flight moves and scales that node, while Root stays on the cell for
// showing, hiding and the squash.
Node* BuildBomb(Node* parent) {
    Node* brick = MakeBrickNode("GameBombBrick", parent);
    auto* collider = AddCellBox(brick);
    auto* item = brick->AddBehaviour<GameBombBrick>();
    item->m_boxCollider = collider;
    item->m_curveMoveDown = SquashCurve();
    // Overshooting scale curve of the entry flight: past the end and back.
    item->m_curveAppearEffect = AnimationCurve{{0.f, 0.f}, {0.7f, 1.15f}, {1.f, 1.f}};
    Node* root = Node::Create("Root", brick);
    item->m_transRoot = root;
    Node* flying = Node::Create("FirstEffect", root);
    item->m_transRootFirstEffect = flying;
    item->m_spriteRenderBlock = AddSprite(flying, "Block", SpriteManager::GetBrickPath(BRICK_SHAPE::bomb, {}),
                                          {0, kCenter, 0}, {kImageSize, kImageSize}, kSortBrick);
    Node* label = Node::Create("HP", flying);
    label->SetLocalPosition({0, kCenter, -4});
    auto* text = label->AddBehaviour<platform::TextRenderer>();
    text->SetFontSize(kHpFontSize * 1.2f);
    text->SetColor({1, 1, 0, 1});
    text->SetSortingOrder(kSortText);
    item->m_textHP = text;
    return brick;
}

// The collider sits on the outer node and the picture under Root, so the rising animation scales
// the picture without scaling the collider.
Node* BuildGuard(Node* parent) {
    Node* node = Node::Create("GameGuardBrick", parent);
    node->SetLayer(GameLayers::block);
    AddCellBox(node);
    auto* guard = node->AddBehaviour<GameGuardBrick>();
    // The animation scales the root from the cell's bottom edge: the guard rises out of the floor.
    Node* root = Node::Create("Root", node);
    AddSprite(root, "Look", "field/guard_brick", {0, kCenter, 0}, {kImageSize, kImageSize}, kSortBrick);
    guard->m_anim = root->AddBehaviour<BrickAnimation>();
    // The hide target is the outer node, not the Root the animation runs on, so hiding takes in
    // the node with the collider as well.
    guard->m_anim->SetHideTarget(node);
    return node;
}

}  // namespace

namespace FieldTemplates {

// The strings are the keys under which Templates::Instantiate finds a builder, so they must match
// the resource names exactly, odd spellings included.
void Register() {
    using platform::Templates::Register;
    Register("GameSquareBrick", BuildSquare);
    Register("GameBigBrick", BuildBig);
    Register("GamePolygonBrick", BuildPolygon);
    Register("GameCircleBrick", BuildCircle);
    Register("GameOpenCloseBrick", BuildOpenClose);
    Register("GameTransparentBrick", BuildTransparent);
    Register("GameUnbreakeBrick", BuildUnbreakable);
    Register("GameBombBrick", BuildBomb);
    Register("GameGuardBrick", BuildGuard);
    BuffTemplate::Register();
}

}  // namespace FieldTemplates
