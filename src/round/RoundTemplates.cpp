/*
 * Builds the ball's node tree in code and registers that builder with the engine under
 * GameBallManager::kBallTemplate. PrepareGameScene defines the layers and then registers the
 * field, effect and ball templates. BuildBall runs only when a ball is instantiated, and it reads
 * GameLayers::ball at that moment.
 */
#include "round/RoundTemplates.h"

#include "effects/EffectTemplates.h"
#include "field/FieldTemplates.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/PhysicsBody.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "round/GameBallItem.h"
#include "round/GameBallManager.h"
#include "tables/GameLayers.h"

namespace {

using platform::Node;

constexpr float kDefaultRadius = 0.11f;
constexpr int kSortBall = 20;  // over the bricks (10..15), under blasts (40)

// A ball: body and collider on the node, its two sprites and a hidden landing effect below it.
Node* BuildBall(Node* parent) {
    Node* node = Node::Create("GameBallItem", parent);
    node->SetLayer(GameLayers::ball);
    node->SetLocalPosition({0, 0, -1});
    auto* body = node->AddBehaviour<platform::PhysicsBody>();
    // Bounces cannot turn the body, so the sprites on the child nodes keep their orientation.
    body->SetFixedRotation(true);
    auto* collider = node->AddBehaviour<platform::CircleCollider>(kDefaultRadius);
    // With no friction and full restitution, the ball's own material takes no speed away in a
    // bounce.
    collider->SetFriction(0);
    collider->SetRestitution(1);
    auto* ball = node->AddBehaviour<GameBallItem>();
    ball->m_rigidbody2D = body;
    ball->m_circleCollider2D = collider;
    ball->m_spriteSkillBall = platform::Sprite::Load("field/ball_splash");

    Node* look = Node::Create("Ball", node);
    ball->m_spriteRendererBall = look->AddBehaviour<platform::SpriteRenderer>();
    ball->m_spriteRendererBall->SetSortingOrder(kSortBall);
    Node* glow = Node::Create("BallEffect", node);
    glow->SetLocalPosition({0, 0, 0.1f});
    ball->m_spriteRendererBallEffect = glow->AddBehaviour<platform::SpriteRenderer>();
    // One below the ball's own order: 19 draws under the ball at 20, yet still over the bricks at
    // 10 to 15.
    ball->m_spriteRendererBallEffect->SetSortingOrder(kSortBall - 1);
    ball->m_spriteRendererBallEffect->SetColor({1, 1, 1, 0.35f});

    Node* arrive = Node::Create("ArriveEffect", node);
    auto* flash = arrive->AddBehaviour<platform::SpriteRenderer>();
    flash->SetSprite("guide/landing_flash");
    flash->SetSize({0.5f, 0.5f});
    flash->SetSortingOrder(kSortBall - 1);
    // Starts hidden; the ball keeps the node in m_objArriveEffect so that it can be switched on
    // later.
    arrive->SetActive(false);
    ball->m_objArriveEffect = arrive;
    return node;
}

}  // namespace

namespace RoundTemplates {

void Register() {
    platform::Templates::Register(GameBallManager::kBallTemplate, BuildBall);
}

void PrepareGameScene() {
    GameLayers::Define();
    FieldTemplates::Register();
    EffectTemplates::Register();
    Register();
}

}  // namespace RoundTemplates
