/*
 * Shows one buff tile record on a reusable scene object and acts on the balls that enter it.
 * Binding a record switches the parts for its type on or off and creates or drops the laser beam;
 * a ball's entry then goes first to the field's listener and only afterwards to the tile's own
 * effect, because the listener may release the object. Aim, pulse, squash and fade run as routines
 * whose handles show what is in progress. Disabling the object clears these, while the bound
 * record stays, so enabling it again can rebuild the aim and the beam.
 */
#include "field/GameBuffItem.h"

#include "effects/EffectLaser.h"
#include "field/BuffGate.h"
#include "field/IBallLook.h"
#include "motion/Tween.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/PhysicsTypes.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "shell/SpriteManager.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace {

using platform::Color;
using platform::Vec3;
using EASE = Util::EasingCurve::EASING_TYPE;

constexpr float kCenter = 0.32f;  // the cell centre above the tile's anchor
constexpr float kHideTime = 0.3f;
// The squash waits 0.1 s and then runs for 0.5 s, so it ends about 0.6 s after the round's move.
constexpr float kMoveDownDelay = 0.1f;
constexpr float kMoveDownTime = 0.5f;
constexpr float kTornadoTime = 0.1f;
constexpr Vec3 kTornadoFrom{1.2f, 1.2f, 1};
constexpr Vec3 kTornadoTo{2.f, 2.f, 1};
constexpr Vec3 kLaserEffectPosi{0, kCenter, -10};
constexpr float kAddBallTurnSpeed = -90.f;  // degrees per second of the add-ball ring

bool IsAddBall(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::ADD_BALL_1:
        case BUFF_TYPE::ADD_BALL_2:
        case BUFF_TYPE::ADD_BALL_3:
        case BUFF_TYPE::ADD_BALL_4:
        case BUFF_TYPE::ADD_BALL_5:
            return true;
        default:
            return false;
    }
}

// This is a range test, so it relies on the gate values standing together in the enum, from
// GATE_01_ENTER to GATE_03_EXIT. A type inserted between them would be shown as a gate.
bool IsGate(BUFF_TYPE type) {
    const auto v = static_cast<int32_t>(type);
    return v >= static_cast<int32_t>(BUFF_TYPE::GATE_01_ENTER) &&
           v <= static_cast<int32_t>(BUFF_TYPE::GATE_03_EXIT);
}

bool IsGateEnter(BUFF_TYPE type) {
    return type == BUFF_TYPE::GATE_01_ENTER || type == BUFF_TYPE::GATE_02_ENTER ||
           type == BUFF_TYPE::GATE_03_ENTER;
}

// Types drawn by their own parts instead of the tile sprite.
bool HidesTileSprite(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::LASER_UPDOWN:
        case BUFF_TYPE::LASER_LEFTRIGHT:
        case BUFF_TYPE::LASER_CROSS:
        case BUFF_TYPE::LASER_X:
        case BUFF_TYPE::RANDOM_360:
        case BUFF_TYPE::LASER_CIRCLE:
        case BUFF_TYPE::SPLASH_ENERGY:
            return true;
        default:
            return false;
    }
}

// A part that was not wired is skipped, so callers can switch parts without testing each pointer.
void Show(platform::Node* part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

const char* GameBuffItem::GetTag(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::RANDOM_90:
            return "RANDOM_90";
        case BUFF_TYPE::RANDOM_360:
            return "RANDOM_360";
        case BUFF_TYPE::MOVE_LEFT_UP:
            return "MOVE_LEFT_UP";
        case BUFF_TYPE::MOVE_RIGHT_UP:
            return "MOVE_RIGHT_UP";
        case BUFF_TYPE::MOVE_RIGHT_DOWN:
            return "MOVE_RIGHT_DOWN";
        case BUFF_TYPE::MOVE_LEFT_DOWN:
            return "MOVE_LEFT_DOWN";
        default:
            return "Untagged";
    }
}

bool GameBuffItem::IsLineLaser(BUFF_TYPE type) {
    return type == BUFF_TYPE::LASER_UPDOWN || type == BUFF_TYPE::LASER_LEFTRIGHT ||
           type == BUFF_TYPE::LASER_CROSS || type == BUFF_TYPE::LASER_X;
}

// The record is stored before SetBuff runs because SetBuff reads the type from it. The beam comes
// last and only for a non-null record, since LoadLaserEffect dereferences it.
void GameBuffItem::SetData(std::shared_ptr<GameBuffData> buffData, ActionCollisionBuff actionCollisionBuff) {
    m_buffData = std::move(buffData);
    m_actionCollisionBuff = std::move(actionCollisionBuff);
    SetBuff();
    if (m_buffData && IsLineLaser(m_buffData->type))
        LoadLaserEffect();
    else
        DestroyLaserEffect();  // a recycled object that carried a beam before
}

// Every part is set for the new type, on or off, because a reused object still carries the state
// of its last tile. A null record counts as NONE.
void GameBuffItem::SetBuff() {
    const BUFF_TYPE type = m_buffData ? m_buffData->type : BUFF_TYPE::NONE;
    Show(m_objBar, false);
    if (m_spriteRenerBuff) {
        m_spriteRenerBuff->SetSprite(SpriteManager::GetBuff(type));
        m_spriteRenerBuff->node()->SetActive(!HidesTileSprite(type));
    }
    Show(m_objSplash, type == BUFF_TYPE::SPLASH_ENERGY);
    Show(m_objAddBallRotation, IsAddBall(type));

    Show(m_transAim90, type == BUFF_TYPE::RANDOM_90);
    Show(m_transCannon, type == BUFF_TYPE::RANDOM_360);
    // The old loop is stopped first so that two never turn the same pointers. On an inactive
    // object none is started here; OnEnable does it when the tile is shown.
    StopRoutine(m_coroutineAim);
    if ((type == BUFF_TYPE::RANDOM_90 || type == BUFF_TYPE::RANDOM_360) && isActiveAndEnabled())
        m_coroutineAim = StartRoutine(ChangeAim());

    Show(m_transTornadoEffect, type == BUFF_TYPE::LASER_CIRCLE);
    // A pulse in progress is left alone, as its own completion hides the sprite.
    if (m_spriteRendererEffectTornado && !m_coroutineTornado.IsRunning())
        m_spriteRendererEffectTornado->node()->SetActive(false);

    Show(m_objLaser, IsLineLaser(type));
    // Each bar is left out only for the single-line laser that lacks it, so LASER_CROSS and
    // LASER_X show both.
    Show(m_objLaserVertical, type != BUFF_TYPE::LASER_LEFTRIGHT);
    Show(m_objLaserHorizontal, type != BUFF_TYPE::LASER_UPDOWN);
    const bool diagonal = type == BUFF_TYPE::LASER_X;
    // The bars stay at right angles to each other: 0 and 90 degrees for a cross, 45 and 135 for
    // LASER_X.
    if (m_objLaserVertical) m_objLaserVertical->SetLocalRotationZ(diagonal ? 45.f : 0.f);
    if (m_objLaserHorizontal) m_objLaserHorizontal->SetLocalRotationZ(diagonal ? 135.f : 90.f);

    Show(m_objGate, IsGate(type));
    if (m_spriteRendererGate) m_spriteRendererGate->SetSprite(SpriteManager::GetBuff(type));
    Show(m_objSkillBall, type == BUFF_TYPE::SPLASH_BALL);

    node()->SetTag(GetTag(type));
}

// The pointers turn with the shared angles for as long as the tile is shown.
platform::Routine GameBuffItem::ChangeAim() {
    // The loop has no exit of its own; it ends when SetBuff stops it or the object is disabled.
    // The angles are read anew each frame, so all tiles of a type point the same way.
    while (true) {
        const auto& data = Data::Ingame();
        if (m_transCannon) m_transCannon->SetLocalRotationZ(data.random360);
        if (m_transAim90) m_transAim90->SetLocalRotationZ(data.random90);
        co_await platform::NextFrame();
    }
}

// Needs a bound record. An existing beam is kept and only given the new cell and type, so
// rebinding from one line laser to another creates no second beam.
void GameBuffItem::LoadLaserEffect() {
    const GameBuffData& data = *m_buffData;
    if (!m_effectLaser) {
        platform::Node* beam = platform::Templates::Instantiate("EffectLaser", node());
        if (!beam) return;
        m_effectLaser = beam->GetBehaviour<EffectLaser>();
    }
    if (EffectLaser* laser = m_effectLaser.get()) {
        laser->node()->SetLocalPosition(kLaserEffectPosi);
        laser->SetData(data.posiX, data.posiY, data.type);
    }
}

void GameBuffItem::DestroyLaserEffect() {
    if (EffectLaser* laser = m_effectLaser.get()) laser->node()->Destroy();
    // With the reference cleared, the next LoadLaserEffect builds a new beam instead of using the
    // destroyed one.
    m_effectLaser.reset();
}

void GameBuffItem::SetOutTransform(platform::Node* transOut) {
    m_transGateOut = transOut;
}

void GameBuffItem::OnEnable() {
    // Shown again without a new binding (a start item's tile when its icon lands): what the
    // deactivation took is put back.
    if (!m_buffData) return;
    const BUFF_TYPE type = m_buffData->type;
    // The running check keeps a loop already started by SetBuff from being doubled.
    if ((type == BUFF_TYPE::RANDOM_90 || type == BUFF_TYPE::RANDOM_360) && !m_coroutineAim.IsRunning())
        m_coroutineAim = StartRoutine(ChangeAim());
    if (IsLineLaser(type) && !m_effectLaser) LoadLaserEffect();
}

void GameBuffItem::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 s frame
    // turns the ring by -1.8 degrees.
    if (m_objAddBallRotation && m_objAddBallRotation->activeSelf())
        m_objAddBallRotation->SetLocalRotationZ(m_objAddBallRotation->localRotationZ() +
                                                kAddBallTurnSpeed * platform::Time::deltaTime());
}

void GameBuffItem::OnTriggerEnter(const platform::TriggerEvent& other) {
    // Held here: the listener may take the tile off the field and recycle this object.
    std::shared_ptr<GameBuffData> buffData = m_buffData;
    if (!buffData) return;
    if (m_actionCollisionBuff) m_actionCollisionBuff(buffData);
    // If the listener hid this object or bound another record to it, the tile the ball touched is
    // gone from here, and the effects below would act for the wrong one. The local copy keeps the
    // old record alive for this comparison.
    if (!isActiveAndEnabled() || m_buffData != buffData) return;

    platform::Node* ball = other.node.get();
    switch (buffData->type) {
        case BUFF_TYPE::LASER_UPDOWN:
        case BUFF_TYPE::LASER_LEFTRIGHT:
        case BUFF_TYPE::LASER_CROSS:
        case BUFF_TYPE::LASER_X:
            if (EffectLaser* laser = m_effectLaser.get()) laser->ShowEffect();
            break;
        case BUFF_TYPE::LASER_CIRCLE:
            PlayTornadoEffect();
            break;
        case BUFF_TYPE::GATE_01_ENTER:
        case BUFF_TYPE::GATE_02_ENTER:
        case BUFF_TYPE::GATE_03_ENTER:
            if (ball) Teleport(ball);
            break;
        case BUFF_TYPE::SPLASH_BALL:
            if (ball) SetSplashBall(ball);
            break;
        default:
            break;
    }
}

void GameBuffItem::PlayTornadoEffect() {
    // Balls entering during a pulse do not restart it; the next pulse can begin once the handle
    // has been reset.
    if (m_coroutineTornado.IsRunning() || !m_spriteRendererEffectTornado) return;
    platform::Node* pulse = m_spriteRendererEffectTornado->node();
    pulse->SetActive(true);
    // The completion callback goes through a reference it can test, so it does nothing if the item
    // no longer exists when the tween ends.
    platform::Ref<GameBuffItem> self(this);
    m_coroutineTornado = StartRoutine(Util::Tween::TweenScalePingPong(
        pulse, kTornadoFrom, kTornadoTo, kTornadoTime, false, EASE::linear, [self] {
            GameBuffItem* item = self.get();
            if (!item) return;
            item->m_spriteRendererEffectTornado->node()->SetActive(false);
            item->m_coroutineTornado.reset();
        }));
}

void GameBuffItem::Teleport(platform::Node* ball) {
    // An entry without an exit on the field leaves the ball alone and records nothing, so the
    // ball still goes through once the exit has come in.
    platform::Node* exit = m_transGateOut.get();
    if (!exit || !IsGateEnter(m_buffData->type)) return;
    // The check works on a copy of the tag, which is written back only when the ball is really
    // sent through.
    std::string tag = ball->tag();
    if (BuffGate::IsAlreadyTeleportBall(tag, m_buffData->type)) return;
    ball->SetTag(tag);
    ++Data::Ingame().volleyProgress;  // the ball's first pass of this gate
    // Anchor to cell centre as a world vector, so the field's scale is included: at scale 1 it is
    // 0.32 up, at scale 0.5 it is 0.16. With scale 1 and an exit anchored at (1.3, 2.6), the ball
    // lands at (1.3, 2.92). The ball keeps its own z.
    const Vec3 offset = node()->TransformPoint({0, kCenter, 0}) - node()->position();
    const Vec3 target = exit->position() + offset;
    ball->SetPosition({target.x, target.y, ball->position().z});
}

void GameBuffItem::SetSplashBall(platform::Node* ball) {
    ball->SetLayer(GameLayers::ballSplash);
    // The ball refreshes its look when it enters any tile, but the two sides of a trigger are told
    // in no fixed order: refresh it here too, after the layer has changed.
    if (auto* look = ball->GetBehaviour<IBallLook>()) look->SetBallSptite();
}

// Call this after the record has its new cell, since the beam is placed from posiX and posiY. The
// beam is moved before the root check, so it follows even on a tile without a root to squash.
void GameBuffItem::SetNextRound() {
    if (!isActiveAndEnabled()) return;
    if (EffectLaser* laser = m_effectLaser.get(); laser && m_buffData)
        laser->ChangePosition(m_buffData->posiX, m_buffData->posiY);
    if (!m_transRoot) return;
    StopRoutine(m_coroutineMoveDown);
    m_coroutineMoveDown = StartRoutine(MoveDownEffect());
}

platform::Routine GameBuffItem::MoveDownEffect() {
    // Root and curve are copied into locals and captured by value, so the tween's callback does
    // not reach through this object.
    platform::Node* root = m_transRoot;
    platform::AnimationCurve curve = m_curveMoveDown;
    platform::Routine squash = Util::Tween::TweenFloat(
        0.f, 1.f, kMoveDownTime, kMoveDownDelay, false, EASE::linear, {}, [root, curve](float v) {
            // An empty curve gives a height of 1, which means no visible squash.
            root->SetLocalScale({1, curve.length() ? curve.Evaluate(v) : 1.f, 1});
        });
    co_await squash;
    // The curve's last value need not be 1, so the normal scale is set explicitly at the end.
    root->SetLocalScale({1, 1, 1});
}

void GameBuffItem::ShowHideEffect(std::function<void()> onComplete) {
    // An inactive object cannot show a fade, so the callback runs at once, inside this call.
    // Callers must be ready for it before ShowHideEffect returns.
    if (!isActiveAndEnabled()) {
        if (onComplete) onComplete();
        return;
    }
    // A new call replaces a fade in progress together with its callback; IsHiding tells whether
    // one is running.
    StopRoutine(m_coroutineChangeColor);
    m_coroutineChangeColor = StartRoutine(HideEffect(std::move(onComplete)));
}

platform::Routine GameBuffItem::HideEffect(std::function<void()> onComplete) {
    std::vector<platform::SpriteRenderer*> sprites = m_arrayAllSpriteRenderer;
    platform::Routine fade = Util::Tween::TweenColor(Color::White(), {1, 1, 1, 0}, kHideTime, EASE::linear,
                                                     {}, [sprites](Color c) {
                                                         for (platform::SpriteRenderer* s : sprites)
                                                             s->SetColor(c);
                                                     });
    co_await fade;
    // The handle is cleared before the callback, so IsHiding is already false there and the
    // callback is free to recycle this object. The sprites are still transparent at this point;
    // OnDisable makes them opaque again.
    m_coroutineChangeColor.reset();
    if (onComplete) onComplete();
}

void GameBuffItem::OnDisable() {
    // The routines stop with the node; their handles and what they left half-done are reset.
    m_coroutineAim.reset();
    DestroyLaserEffect();
    // The gate link does not survive disabling. An entry tile shown again needs SetOutTransform
    // once more, and until then balls pass over it unchanged.
    m_transGateOut.reset();
    m_coroutineTornado.reset();
    // A pulse cut short never reaches its completion callback, so its sprite is hidden here and
    // its scale put back.
    if (m_spriteRendererEffectTornado) {
        m_spriteRendererEffectTornado->node()->SetActive(false);
        m_spriteRendererEffectTornado->node()->SetLocalScale({1, 1, 1});
    }
    m_coroutineChangeColor.reset();
    m_coroutineMoveDown.reset();
    if (m_transRoot) m_transRoot->SetLocalScale({1, 1, 1});
    // Undoes a finished or interrupted fade; without it a reused object would show its next tile
    // transparent.
    for (platform::SpriteRenderer* s : m_arrayAllSpriteRenderer) s->SetColor(Color::White());
}
