// The buff tile: a trigger over the cell and, under one root that the squash scales from the
// cell's bottom edge, a part for every look a tile can take; GameBuffItem::SetData shows the parts
// of the bound type. Field units: the cell is 0.65 wide, its centre 0.32 above the anchor.
#include "field/BuffTemplate.h"

#include <string_view>

#include "field/GameBuffItem.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "tables/GameLayers.h"

namespace {

using platform::AnimationCurve;
using platform::Node;
using platform::SpriteRenderer;
using platform::Vec2;
using platform::Vec3;

constexpr float kCenter = 0.32f;
constexpr float kImageSize = 0.63f;
constexpr float kTriggerSize = 0.6f;
// Drawing order: with the bricks (10..15), the moving parts over the tile picture.
constexpr int kSortTile = 10;
constexpr int kSortPart = 11;
constexpr int kSortPulse = 12;

SpriteRenderer* AddSprite(GameBuffItem* item, Node* parent, std::string_view name, std::string_view path,
                          Vec2 size, int sortingOrder) {
    Node* node = Node::Create(name, parent);
    auto* sprite = node->AddBehaviour<SpriteRenderer>();
    if (!path.empty()) sprite->SetSprite(path);
    sprite->SetSize(size);
    sprite->SetSortingOrder(sortingOrder);
    item->m_arrayAllSpriteRenderer.push_back(sprite);
    return sprite;
}

// A part centred on the cell: its node turns about the centre.
Node* Part(Node* root, std::string_view name) {
    Node* node = Node::Create(name, root);
    node->SetLocalPosition({0, kCenter, 0});
    node->SetActive(false);
    return node;
}

// The squash after a field move: down, a small overshoot up, back to rest.
AnimationCurve SquashCurve() {
    return AnimationCurve{{0.f, 1.f}, {0.15f, 0.82f}, {0.4f, 1.08f}, {0.7f, 0.97f}, {1.f, 1.f}};
}

Node* BuildBuff(Node* parent) {
    Node* node = Node::Create("GameBuffItem", parent);
    node->SetLayer(GameLayers::Default);
    auto* trigger = node->AddBehaviour<platform::BoxCollider>(Vec2{kTriggerSize, kTriggerSize});
    trigger->SetOffset({0, kCenter});
    trigger->SetTrigger(true);
    auto* item = node->AddBehaviour<GameBuffItem>();
    item->m_boxCollider = trigger;
    item->m_curveMoveDown = SquashCurve();

    Node* root = Node::Create("Root", node);
    item->m_transRoot = root;

    // The tile picture (most types), and the gate's picture on its own part.
    Node* tile = Part(root, "Buff");
    tile->SetActive(true);
    item->m_spriteRenerBuff = AddSprite(item, tile, "Look", "", {kImageSize, kImageSize}, kSortTile);

    item->m_objGate = Part(root, "Gate");
    item->m_spriteRendererGate =
        AddSprite(item, item->m_objGate, "Look", "", {kImageSize, kImageSize}, kSortTile);

    item->m_objAddBallRotation = Part(root, "AddBallRotation");
    AddSprite(item, item->m_objAddBallRotation, "Ring", "buff/addball_ring", {kImageSize, kImageSize},
              kSortPart);

    item->m_objSplash = Part(root, "Splash");
    AddSprite(item, item->m_objSplash, "Look", "buff/splash_energy", {kImageSize, kImageSize}, kSortTile);

    item->m_objSkillBall = Part(root, "SkillBall");
    AddSprite(item, item->m_objSkillBall, "Look", "buff/skill_ball", {kImageSize, kImageSize}, kSortPart);

    // The pointers turn about the cell centre; their pictures point up at rotation 0.
    item->m_transAim90 = Part(root, "Aim90");
    AddSprite(item, item->m_transAim90, "Pointer", "buff/aim90_pointer", {kImageSize, kImageSize}, kSortPart);
    item->m_transCannon = Part(root, "Cannon");
    AddSprite(item, item->m_transCannon, "Look", "buff/cannon", {kImageSize, kImageSize}, kSortPart);

    item->m_transTornadoEffect = Part(root, "Tornado");
    AddSprite(item, item->m_transTornadoEffect, "Look", "buff/tornado", {kImageSize, kImageSize}, kSortTile);
    item->m_spriteRendererEffectTornado =
        AddSprite(item, item->m_transTornadoEffect, "Pulse", "buff/tornado_pulse", {kImageSize, kImageSize},
                  kSortPulse);
    item->m_spriteRendererEffectTornado->node()->SetActive(false);

    // The line lasers: a vertical and a horizontal stub through the tile (turned 45 and 135
    // degrees for the X laser) around the emitter core.
    item->m_objLaser = Part(root, "Laser");
    item->m_objLaserVertical = Node::Create("Vertical", item->m_objLaser);
    AddSprite(item, item->m_objLaserVertical, "Look", "buff/laser_part", {kImageSize, kImageSize}, kSortTile);
    item->m_objLaserHorizontal = Node::Create("Horizontal", item->m_objLaser);
    item->m_objLaserHorizontal->SetLocalRotationZ(90);
    AddSprite(item, item->m_objLaserHorizontal, "Look", "buff/laser_part", {kImageSize, kImageSize},
              kSortTile);
    AddSprite(item, item->m_objLaser, "Core", "buff/laser_core", {0.34f, 0.34f}, kSortPart);

    // A bar part no tile type shows.
    item->m_objBar = Part(root, "Bar");
    return node;
}

}  // namespace

namespace BuffTemplate {

void Register() {
    platform::Templates::Register("GameBuffItem", BuildBuff);
}

}  // namespace BuffTemplate
