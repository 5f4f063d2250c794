// Templates of the flights (missile and its mark, gem, splash energy, laser tile, add-ball token,
// start item), of the objects other parts own (lightning, splash outline, danger alert) and of the
// manager with its add-ball burst.
#include <string>

#include "effects/EffectAddBall.h"
#include "effects/EffectFlights.h"
#include "effects/EffectLightning.h"
#include "effects/EffectLook.h"
#include "effects/EffectMissile.h"
#include "effects/EffectPulse.h"
#include "effects/EffectStartItem.h"
#include "effects/EffectTemplateParts.h"
#include "effects/EndAlertEffect.h"
#include "effects/GameEffectManager.h"
#include "effects/LightningLine.h"
#include "effects/SplashLightningEffect.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "shell/SpriteManager.h"

namespace EffectTemplates::Parts {
namespace {

using platform::Color;
using platform::Node;
using platform::ParticleSettings;
using platform::Vec2;
using platform::Vec3;
using namespace EffectLook;

// Offset from a cell's anchor, where the manager puts an effect's root, to the middle of that
// cell. Builders that use it leave the root on the anchor and shift only what is drawn.
constexpr Vec3 kCentre{0, kCellCentreY, 0};
constexpr int kLightningBolts = 5;  // a lightning brick strikes at most five bricks
constexpr int kAddBallImages = 30;  // enough for every ball of a burst in flight at once

// A sparkle that bursts whenever its node is shown.
ParticleSettings Sparkle(Color color, int count) {
    return SparkBurst(count, {1.f, 2.5f}, 0.16f, color, 0.45f);
}

// Body and Trail both hang under m_transRoot, so moving or turning that one node carries the
// picture and its particles together. The trail starts 0.3 below the body's origin, near the end
// of a picture 0.64 high, and is sorted one step under it.
Node* BuildMissile(Node* parent) {
    Node* root = Node::Create("EffectMissile", parent);
    auto* missile = root->AddBehaviour<EffectMissile>();
    Node* centre = Child(root, "Centre", kCentre);
    missile->m_transRoot = Child(centre, "Root");
    Sprite(missile->m_transRoot, "Body", "effects/missile", {}, {0.32f, 0.64f}, Color::White(), kSortFlight);
    Particles(missile->m_transRoot, "Trail", {0, -0.3f, 0}, Trail(kAmber, 0.2f, 70), kSortFlight - 1);
    return root;
}

// The behaviour sits on Centre and not on the root, so what it does to its own node happens around
// the middle of the cell while the root keeps the position it was placed at.
Node* BuildTarget(Node* parent) {
    Node* root = Node::Create("EffectTarget", parent);
    Node* centre = Child(root, "Centre", kCentre);
    Sprite(centre, "Mark", "effects/target_mark", {}, {0.62f, 0.62f}, Color::White(), kSortBlast);
    centre->AddBehaviour<EffectTarget>();
    return root;
}

Node* BuildGetGem(Node* parent) {
    Node* root = Node::Create("EffectGetGem", parent);
    auto* gem = root->AddBehaviour<EffectGetGem>();
    gem->m_transGem = Child(root, "Gem");
    Sprite(gem->m_transGem, "Picture", "ui/icon_gem", {}, {0.34f, 0.34f}, Color::White(), kSortFlight);
    gem->m_objParticle = Particles(root, "Particle", {}, Sparkle(kCyan, 10), kSortFlight)->node();
    // Sparkle particles burst on being shown, so the node starts hidden; otherwise the burst would
    // go off at creation and not when EffectGetGem shows it.
    gem->m_objParticle->SetActive(false);
    return root;
}

// No node is handed to the behaviour: orb and trail are direct children of the root, so moving the
// root moves both.
Node* BuildGetSplashPoint(Node* parent) {
    Node* root = Node::Create("EffectGetSplashPoint", parent);
    root->AddBehaviour<EffectGetSplashPoint>();
    Sprite(root, "Orb", "effects/energy_orb", {}, {0.34f, 0.34f}, Color::White(), kSortFlight);
    Particles(root, "Trail", {}, Trail(kCyan, 0.16f, 60), kSortFlight - 1);
    return root;
}

// Both parts are built alike, and the behaviour gets their nodes so that it can treat each
// direction separately. Core hangs beside them under Centre, so it stays visible when either part
// is hidden.
Node* BuildAddLaser(Node* parent) {
    Node* root = Node::Create("EffectAddLaser", parent);
    auto* laser = root->AddBehaviour<EffectAddLaser>();
    Node* centre = Child(root, "Centre", kCentre);
    laser->m_objLaserVertical = Child(centre, "Vertical");
    Sprite(laser->m_objLaserVertical, "Part", "buff/laser_part", {}, {0.63f, 0.63f}, Color::White(),
           kSortFlight);
    laser->m_objLaserHorizontal = Child(centre, "Horizontal");
    Sprite(laser->m_objLaserHorizontal, "Part", "buff/laser_part", {}, {0.63f, 0.63f}, Color::White(),
           kSortFlight);
    Sprite(centre, "Core", "buff/laser_core", {}, {0.4f, 0.4f}, Color::White(), kSortFlight);
    return root;
}

Node* BuildBuffAddBall(Node* parent) {
    Node* root = Node::Create("EffectBuffAddBall", parent);
    auto* token = root->AddBehaviour<EffectBuffAddBall>();
    // Picture and Trail each carry the kCentre offset themselves, as there is no Centre node here;
    // a change to one offset needs the same change to the other.
    token->m_spriteRenderer =
        Sprite(root, "Picture", "", kCentre, {0.63f, 0.63f}, Color::White(), kSortFlight);
    Particles(root, "Trail", kCentre, Trail(kLime, 0.14f, 40), kSortFlight - 1);
    return root;
}

Node* BuildStartItem(Node* parent) {
    Node* root = Node::Create("EffectStartItem", parent);
    auto* item = root->AddBehaviour<EffectStartItem>();
    // The loop index is both the number asked of SpriteManager and the slot in m_arrayIcon, so the
    // two orders must stay equal. A fourth icon needs a larger array as well as a higher bound.
    for (int i = 0; i < 3; ++i) {
        platform::SpriteRenderer* icon =
            Sprite(root, "Icon", "", {}, {0.4f, 0.4f}, Color::White(), kSortFlight);
        icon->SetSprite(SpriteManager::GetStartItem(i));
        item->m_arrayIcon[static_cast<size_t>(i)] = icon->node();
    }
    item->m_objParticle = Particles(root, "Particle", {}, Sparkle(kGold, 14), kSortFlight)->node();
    item->m_objParticle->SetActive(false);
    return root;
}

Node* BuildAddBall(Node* parent) {
    Node* node = Node::Create("EffectAddBall", parent);
    auto* burst = node->AddBehaviour<EffectAddBall>();
    burst->m_objRoot = Child(node, "Root");
    // Particle hangs inside Root, so hiding m_objRoot hides ring, sparks and balls at once, while
    // m_transParticle can be moved without shifting the balls.
    burst->m_transParticle = Child(burst->m_objRoot, "Particle");
    platform::SpriteRenderer* ring = Sprite(burst->m_transParticle, "Ring", "effects/add_ball_burst", {},
                                            {1.2f, 1.2f}, Color::White(), kSortFlight);
    ring->node()->AddBehaviour<EffectPulse>(ring, 0, 1.0f, 0.4f, 1.3f, 1.f, 0.f);
    Particles(burst->m_transParticle, "Sparks", {}, Sparkle(kLime, 16), kSortFlight);
    // The ball images are made once and kept hidden for reuse, so a burst creates no nodes for
    // them. They are sorted one step over the ring.
    for (int i = 0; i < kAddBallImages; ++i) {
        platform::SpriteRenderer* ball =
            Sprite(burst->m_objRoot, "Ball", "", {}, {}, Color::White(), kSortFlight + 1);
        ball->node()->SetActive(false);
        burst->m_arrayBalls.push_back(ball);
    }
    return node;
}

Node* BuildLightning(Node* parent) {
    Node* root = Node::Create("EffectLightning", parent);
    auto* effect = root->AddBehaviour<EffectLightning>();
    // Bolts run between cell centres; the points are placed relative to the brick's anchor.
    Node* centre = Child(root, "Centre", kCentre);
    // Each pass adds one entry to all three arrays, so index i names the start, the end and the
    // bolt of the same strike. Keep the three pushes together.
    for (int i = 0; i < kLightningBolts; ++i) {
        Node* start = Child(centre, "Start");
        Node* end = Child(centre, "End");
        Node* bolt = Child(root, "Bolt");
        auto* glow = bolt->AddBehaviour<platform::LineRenderer>();
        glow->SetWidth(0.14f);
        glow->SetColor({kCyan.r, kCyan.g, kCyan.b, 0.5f});
        glow->SetSortingOrder(kSortBlast);
        // Core is a child of the bolt, so hiding the bolt hides both lines. The white line, 0.05
        // wide, is sorted over the half-clear glow of 0.14, which leaves a coloured rim of about
        // 0.045 on each side.
        Node* coreNode = Child(bolt, "Core");
        auto* core = coreNode->AddBehaviour<platform::LineRenderer>();
        core->SetWidth(0.05f);
        core->SetColor(Color::White());
        core->SetSortingOrder(kSortBlast + 1);
        auto* line = bolt->AddBehaviour<LightningLine>(glow, core);
        line->SetEnds(start, end);
        effect->m_arrayStart.push_back(start);
        effect->m_arrayEnd.push_back(end);
        effect->m_arrayLightning.push_back(line);
        bolt->SetActive(false);
    }
    return root;
}

// Only the behaviour is attached; the template supplies no pictures and fills no fields.
Node* BuildSplashLightning(Node* parent) {
    Node* root = Node::Create("SplashLightningEffect", parent);
    root->AddBehaviour<SplashLightningEffect>();
    return root;
}

Node* BuildEndAlert(Node* parent) {
    Node* root = Node::Create("EndAlertEffect", parent);
    auto* alert = root->AddBehaviour<EndAlertEffect>();
    // Only the glow is built here. The marks depend on the map width, so EndAlertEffect makes them
    // when it is shown, and it also replaces this size then.
    alert->m_spriteRenderArea =
        Sprite(root, "Area", "effects/alert_area", {}, {7.15f, 9.05f}, Color::White(), kSortAlertArea);
    // Shown by the round when bricks stand one row above the bottom; showing starts the alert.
    root->SetActive(false);
    return root;
}

Node* BuildManager(Node* parent) {
    Node* node = Node::Create("GameEffectManager", parent);
    auto* manager = node->AddBehaviour<GameEffectManager>();
    Node* rootMap = Child(node, "RootMap");
    Node* root = Child(rootMap, "Root");
    // The burst hangs on the manager's own node, beside RootMap and not under it, so the map scale
    // that SetMapSize puts on RootMap does not reach it.
    Node* addBall = BuildAddBall(node);
    manager->SetSceneParts(rootMap, root, addBall->GetBehaviour<EffectAddBall>());
    return node;
}

}  // namespace

// Each name is the key that Templates::Instantiate looks up, so it must match the string used by
// the caller letter for letter: Place("EffectTarget", ...) ends in BuildTarget. A builder takes
// the parent and returns the root of what it made.
void RegisterFlights() {
    using platform::Templates::Register;
    Register("EffectMissile", BuildMissile);
    Register("EffectTarget", BuildTarget);
    Register("EffectGetGem", BuildGetGem);
    Register("EffectGetSplashPoint", BuildGetSplashPoint);
    Register("EffectAddLaser", BuildAddLaser);
    Register("EffectBuffAddBall", BuildBuffAddBall);
    Register("EffectStartItem", BuildStartItem);
    Register("EffectAddBall", BuildAddBall);
    Register("EffectLightning", BuildLightning);
    Register("SplashLightningEffect", BuildSplashLightning);
    Register("EndAlertEffect", BuildEndAlert);
    Register("GameEffectManager", BuildManager);
}

}  // namespace EffectTemplates::Parts
