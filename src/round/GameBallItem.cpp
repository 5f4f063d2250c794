/*
 * Flies one ball of a volley: ShotBall launches it, and each bounce takes the direction the
 * physics produced, corrects it and sets the speed back to m_speed. Contacts arriving before the
 * count is reset are treated as one hit on a flat face, mirrored from m_prev, the direction held
 * before them. Touching "end" or "sawtooth" stops the ball and reports it through the callbacks
 * given to Init, while trigger tiles redirect it in flight. The sprite and collider size follow
 * the selected ball, or the splash look while that is on.
 */
#include "round/GameBallItem.h"

#include <cmath>

#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsTypes.h"
#include "platform/SpriteRenderer.h"
#include "progression/ConstData.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerShop.h"
#include "round/VolleyRules.h"
#include "shell/BallLook.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr float kEpsilon = 0.00001f;
constexpr float kHalfSqrt2 = 0.70710677f;
constexpr float kRandom360Offset = 0.2f;
constexpr float kDegToRad = 3.14159265358979f / 180.f;

Vec2 Normalized(Vec2 v) {
    float len = v.Length();
    // Avoids dividing by zero. A ball at rest therefore gets a zero direction, and ChangeSpeed
    // leaves it at rest.
    if (len <= kEpsilon) return {0, 0};
    return v * (1.f / len);
}

// (0, 1) turned by `degrees` counter-clockwise.
Vec2 UpRotated(float degrees) {
    float r = degrees * kDegToRad;
    // 0 degrees gives (0, 1), straight up, and 90 gives (-1, 0), to the left.
    return {-std::sin(r), std::cos(r)};
}

}  // namespace

void GameBallItem::Awake() {
    Controller::Shop::m_eventChangeBall.Subscribe(this, [this] { SetBallSptite(); });
    Controller::Ingame::m_eventChangeSplash.Subscribe(this, [this] { SetBallSptite(); });
}

void GameBallItem::OnDestroy() {
    // The callbacks capture this ball, so they must be gone before it is.
    Controller::Shop::m_eventChangeBall.Unsubscribe(this);
    Controller::Ingame::m_eventChangeSplash.Unsubscribe(this);
}

void GameBallItem::Init(OnCollisionEnd onCollisionEnd, OnCollisionSawtooth onCollisionSawtooth) {
    m_onCollisionEnd = std::move(onCollisionEnd);
    m_onCollisionSawtooth = std::move(onCollisionSawtooth);
    SetActivePhysics(false);
    if (m_objArriveEffect) m_objArriveEffect->SetActive(false);
    SetBallSptite();
}

void GameBallItem::ShotBall(Vec2 direction, float speed) {
    m_speed = speed;
    m_direction = direction;
    // Gives a double contact right after the launch a direction to mirror.
    m_prev = direction;
    m_isCollisionCount = 0;
    m_arrayTransCollision = {};
    if (m_objArriveEffect) m_objArriveEffect->SetActive(false);
    SetActivePhysics(true);
    SetVelocity(Normalized(direction) * speed);
}

void GameBallItem::ChangeSpeed(float speed) {
    // Stored as well as applied, because each later bounce or redirection sets the velocity from
    // m_speed again.
    m_speed = speed;
    if (m_rigidbody2D) SetVelocity(Normalized(m_rigidbody2D->velocity()) * speed);
}

void GameBallItem::Bend(float degrees) {
    if (!m_rigidbody2D) return;
    const Vec2 v = Normalized(m_rigidbody2D->velocity());
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    // A counter-clockwise turn: (0, 1) bent by 90 degrees becomes (-1, 0).
    m_direction = Normalized({v.x * c - v.y * s, v.x * s + v.y * c});
    // Without this, a double contact would mirror the direction from before the bend.
    m_prev = m_direction;
    SetVelocity(m_direction * m_speed);
}

void GameBallItem::SetActivePhysics(bool isActive) {
    if (m_rigidbody2D) m_rigidbody2D->SetSimulated(isActive);
    if (m_circleCollider2D) m_circleCollider2D->SetEnabled(isActive);
}

bool GameBallItem::IsPhysicsActive() const {
    return m_rigidbody2D && m_rigidbody2D->simulated();
}

void GameBallItem::SetVelocity(Vec2 velocity) {
    if (m_rigidbody2D) m_rigidbody2D->SetVelocity(velocity);
}

void GameBallItem::SetBallSptite() {
    // A ball on the ballSplash layer keeps the splash look even when the round's flag is off.
    const bool splash = Data::Ingame().enableSplash || node()->layer() == GameLayers::ballSplash;
    if (!splash) {
        BallLook look = BallLook::Selected();
        // The radius is in hundredths of a world unit: 11 gives a collider radius of 0.11 and,
        // below, a sprite 0.22 wide, the full diameter.
        if (m_circleCollider2D) m_circleCollider2D->SetRadius(look.radius / 100.f);
        for (auto* view : {m_spriteRendererBall, m_spriteRendererBallEffect}) {
            if (!view) continue;
            view->SetSprite(look.sprite);
            view->SetSize({look.radius * 0.02f, look.radius * 0.02f});
        }
        return;
    }
    // Only the sprites change here; the collider keeps its radius, so the splash look does not
    // alter how the ball bounces.
    for (auto* view : {m_spriteRendererBall, m_spriteRendererBallEffect}) {
        if (!view) continue;
        view->SetSprite(m_spriteSkillBall);
        view->SetSize({kSplashSpriteSize, kSplashSpriteSize});
    }
}

Vec2 GameBallItem::GetBallDirection(Vec2 v) const {
    return VolleyRules::FlatAngleCorrected(v, node()->position());
}

void GameBallItem::OnCollisionEnter(const platform::Collision& collision) {
    if (!m_rigidbody2D) return;
    m_direction = GetBallDirection(m_rigidbody2D->velocity());
    SetVelocity(m_direction * m_speed);
    // Runs after the single-bounce correction because a second contact may overwrite the direction
    // just set.
    CheckMultiCollisiion(collision);

    if (collision.CompareTag("end")) {
        // Physics goes off before the callback, so a callback that shoots the ball again is not
        // undone on return. The sawtooth branch keeps the same order.
        SetActivePhysics(false);
        // The callback receives the x of the first contact point, where the ball touched the
        // floor.
        if (m_onCollisionEnd) m_onCollisionEnd(this, collision.GetContact(0).point.x);
    } else if (collision.CompareTag("sawtooth")) {
        SetActivePhysics(false);
        if (m_onCollisionSawtooth) m_onCollisionSawtooth(this);
    }
}

void GameBallItem::CheckMultiCollisiion(const platform::Collision& collision) {
    ++m_isCollisionCount;
    // Keeps a single reset pending, timed from the latest contact.
    StopRoutine(m_coroutineResetCollision);
    if (isActiveAndEnabled()) m_coroutineResetCollision = StartRoutine(ResetCollision());

    // Only the first two contacts fill the two slots. A third still raises the count but is
    // neither stored nor mirrored, which also keeps the index in range.
    if (m_isCollisionCount <= 2) {
        const size_t slot = static_cast<size_t>(m_isCollisionCount - 1);
        m_arrayTransCollision[slot] = collision.node;
        m_arrayCollisionPosi[slot] = collision.position;
    }
    if (m_isCollisionCount != 2) return;

    const Vec3 a = m_arrayCollisionPosi[0], b = m_arrayCollisionPosi[1];
    // Two bricks at (1, 2) and (1, 3) share x, so a ball arriving along (0.6, 0.8) leaves along
    // (-0.6, 0.8), as from one wall. The comparison is exact and so depends on aligned tiles
    // having identical coordinates. When neither coordinate matches, the direction from the
    // single-bounce correction stays.
    if (a.x == b.x)
        m_direction = Normalized({-m_prev.x, m_prev.y});  // stacked in one column: a vertical face
    else if (a.y == b.y)
        m_direction = Normalized({m_prev.x, -m_prev.y});  // side by side in one row: a horizontal face
    SetVelocity(m_direction * m_speed);
}

platform::Routine GameBallItem::ResetCollision() {
    co_await platform::NextFrame();
    // Update may have cleared the count already; then there is nothing left to do here.
    if (m_isCollisionCount > 0) {
        m_isCollisionCount = 0;
        m_arrayTransCollision = {};
        // This is a full velocity rather than a unit vector, which is fine because m_prev is
        // normalised wherever it is mirrored.
        if (m_rigidbody2D) m_prev = m_rigidbody2D->velocity();
    }
}

void GameBallItem::Update() {
    if (m_isCollisionCount > 0) {
        m_isCollisionCount = 0;
        // The new direction becomes the incoming one only now, so contacts reported together are
        // all judged against the direction held before the first of them.
        m_prev = m_direction;
    }
}

void GameBallItem::OnTriggerEnter(const platform::TriggerEvent& other) {
    const auto& data = Data::Ingame();
    // The tile's centre: its trigger's middle (the tile's node stands at the cell's bottom edge).
    Vec3 tile = other.position;
    if (auto* box = other.collider.get()) {
        Vec2 off = box->offset();
        // Goes through the node's transform so that its position, scale and rotation apply to the
        // offset. Without a collider or node the event's own position is used.
        if (auto* n = other.node.get()) tile = n->TransformPoint({off.x, off.y, 0});
    }
    auto putAt = [this](Vec3 p) {
        Vec3 cur = node()->position();
        // Keeps the ball's own z; only x and y come from the tile.
        node()->SetPosition({p.x, p.y, cur.z});
    };

    if (other.CompareTag("RANDOM_360")) {
        const float r = data.random360;
        // The extra 90 degrees match UpRotated, which counts from straight up while cos and sin
        // count from the right. For r = 0 the ball is put 0.2 above the centre and moves up; for r
        // = 90 it is put 0.2 to the left and moves left.
        const float t = (r + 90.f) * kDegToRad;
        putAt({tile.x + kRandom360Offset * std::cos(t), tile.y + kRandom360Offset * std::sin(t), 0});
        m_direction = UpRotated(r);
        SetVelocity(m_direction * m_speed);
    } else if (other.CompareTag("RANDOM_90")) {
        // The angle is read from the round's data, not drawn here, and unlike the other direction
        // tiles this one leaves the ball where it is.
        m_direction = UpRotated(data.random90);
        SetVelocity(m_direction * m_speed);
    } else if (other.CompareTag("MOVE_LEFT_UP")) {
        putAt(tile);
        // Both components are half the square root of 2, so the diagonal has length 1 and the ball
        // keeps its speed.
        SetVelocity(Vec2{-kHalfSqrt2, kHalfSqrt2} * m_speed);
    } else if (other.CompareTag("MOVE_RIGHT_UP")) {
        putAt(tile);
        SetVelocity(Vec2{kHalfSqrt2, kHalfSqrt2} * m_speed);
    } else if (other.CompareTag("MOVE_RIGHT_DOWN")) {
        putAt(tile);
        SetVelocity(Vec2{kHalfSqrt2, -kHalfSqrt2} * m_speed);
    } else if (other.CompareTag("MOVE_LEFT_DOWN")) {
        putAt(tile);
        SetVelocity(Vec2{-kHalfSqrt2, -kHalfSqrt2} * m_speed);
    } else {
        // A trigger with any other tag leaves the flight alone and only refreshes the look.
        SetBallSptite();
    }
}
