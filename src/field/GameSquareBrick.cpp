/*
 * Fits a square brick's marks, collider and effects to the eventType in its data, and runs the key
 * flight that opens a locked brick. SetData stores the data, lets SetBrickEvent set the mark,
 * laser, arrows, saw and collider, then makes the lightning effect if the event needs one. Unlock
 * flies the key in; when it lands, UnlockEnd clears isLock, runs SetBrickEvent again and starts
 * the unlock effect. StopUnlock and OnDisable cut that sequence short.
 */
#include "field/GameSquareBrick.h"

#include "effects/EffectLightning.h"
#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "shell/SpriteManager.h"

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr float kKeyFlightTime = 0.5f;
constexpr float kUnlockShowTime = 0.6f;

bool IsSawEvent(BRICK_EVENT_TYPE e) {
    return e == BRICK_EVENT_TYPE::saw_up || e == BRICK_EVENT_TYPE::saw_right ||
           e == BRICK_EVENT_TYPE::saw_down || e == BRICK_EVENT_TYPE::saw_left;
}

}  // namespace

GameSquareBrick::ColliderBox GameSquareBrick::GetColliderBox(BRICK_EVENT_TYPE eventType) {
    // The saw's side is left free (0.1 wide) for the saw's own collider.
    switch (eventType) {
        // The full box spans x -0.32 to 0.32 and y 0 to 0.64. Each saw case shortens one axis to
        // 0.54 and shifts the centre by 0.05 away from the saw: here y runs from 0 to 0.54,
        // leaving the top 0.1 free.
        case BRICK_EVENT_TYPE::saw_up:
            return {{0, 0.27f}, {0.64f, 0.54f}};
        case BRICK_EVENT_TYPE::saw_right:
            return {{-0.05f, 0.32f}, {0.54f, 0.64f}};
        case BRICK_EVENT_TYPE::saw_down:
            return {{0, 0.37f}, {0.64f, 0.54f}};
        case BRICK_EVENT_TYPE::saw_left:
            return {{0.05f, 0.32f}, {0.54f, 0.64f}};
        default:
            return {{0, 0.32f}, {0.64f, 0.64f}};
    }
}

// Relies on the enum's numeric values: saw_up must be 13, with saw_right, saw_down and saw_left
// following in that order. For saw_right, (14 - 13) * -90 + 180 = 90. Reordering the enum would
// turn the saws the wrong way.
float GameSquareBrick::GetSawAngle(BRICK_EVENT_TYPE eventType) {
    // saw_down is the picture's own direction; saw_up 180, saw_right 90, saw_left -90.
    return static_cast<float>(static_cast<int32_t>(eventType) - 13) * -90.f + 180.f;
}

// brickData must not be null, because SetBrickEvent and CreateLightning read it without a check.
// It is stored before they run for the same reason.
void GameSquareBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                              ActionCollisionBlock actionCollisionBlock) {
    m_brickData = std::move(brickData);
    m_actionCollisionBlock = std::move(actionCollisionBlock);
    m_colorIndex = -1;
    if (m_objUnlockEffect) m_objUnlockEffect->SetActive(false);
    if (m_objKeyEffect) m_objKeyEffect->SetActive(false);
    SetSplashOutline(BRICK_SHAPE::square, BRICK_ROTATION_TYPE::ROTATION_0, 1, 1);
    SetHp();
    SetBrickEvent();
    CreateLightning();
    SetOpaqueWhite();
}

// Runs from SetData and again from UnlockEnd, so every part is set both on and off here rather
// than only switched on.
void GameSquareBrick::SetBrickEvent() {
    auto* normal = m_brickData->As<GameNormalBrickData>();
    const BRICK_EVENT_TYPE eventType = m_brickData->eventType;
    if (m_spriteEvent) {
        bool shown = eventType != BRICK_EVENT_TYPE::NONE && eventType != BRICK_EVENT_TYPE::gift;
        // The lock mark goes when the brick is unlocked.
        if (eventType == BRICK_EVENT_TYPE::locks) shown = normal && normal->isLock;
        m_spriteEvent->SetSprite(SpriteManager::GetBrickEvent(eventType));
        m_spriteEvent->node()->SetActive(shown);
    }
    if (m_objEffectLaserEvent) m_objEffectLaserEvent->SetActive(eventType == BRICK_EVENT_TYPE::laser);
    SetBombArrow(eventType);
    SetSawTooth(eventType);
}

// The diagonal bomb has no arrows of its own: bomb_x shows both and turns each by 45 degrees,
// making the cross an X. Other events write the angle back to 0, so a turn left by earlier data
// does not stay.
void GameSquareBrick::SetBombArrow(BRICK_EVENT_TYPE eventType) {
    using enum BRICK_EVENT_TYPE;
    const bool horizontal =
        eventType == bomb_left_right || eventType == bomb_4direction || eventType == bomb_x;
    const bool vertical = eventType == bomb_up_down || eventType == bomb_4direction || eventType == bomb_x;
    const float turn = eventType == bomb_x ? 45.f : 0.f;
    if (m_objArrowHorizontal) {
        m_objArrowHorizontal->SetActive(horizontal);
        m_objArrowHorizontal->SetLocalRotationZ(turn);
    }
    if (m_objArrowVertical) {
        m_objArrowVertical->SetActive(vertical);
        m_objArrowVertical->SetLocalRotationZ(turn);
    }
}

void GameSquareBrick::SetSawTooth(BRICK_EVENT_TYPE eventType) {
    // The collider is set for every event and before the saw node is checked, so a brick that last
    // held a saw gets its full box back.
    if (m_colliderBlock) {
        ColliderBox box = GetColliderBox(eventType);
        m_colliderBlock->SetOffset(box.offset);
        m_colliderBlock->SetSize(box.size);
    }
    if (!m_objSawtooth) return;
    const bool saw = IsSawEvent(eventType);
    m_objSawtooth->SetActive(saw);
    if (saw) m_objSawtooth->SetLocalRotationZ(GetSawAngle(eventType));
}

// An effect that already exists is kept, so repeated SetData calls do not stack up several.
// OnDisable destroys it and clears the pointer, which lets a later SetData make a new one.
void GameSquareBrick::CreateLightning() {
    if (m_brickData->eventType != BRICK_EVENT_TYPE::lightning || m_effectLightning) return;
    // Bolts run from the cell centre, where the event mark sits.
    platform::Node* parent = m_spriteEvent ? m_spriteEvent->node()->parent() : node();
    platform::Node* effect = platform::Templates::Instantiate("EffectLightning", parent);
    m_effectLightning = effect ? effect->GetBehaviour<EffectLightning>() : nullptr;
    if (m_effectLightning) m_effectLightning->Init();
}

void GameSquareBrick::ShowLightning(const std::vector<std::shared_ptr<BaseBrickData>>& targets) {
    if (m_effectLightning) m_effectLightning->ShowEffect(m_brickData->posiX, m_brickData->posiY, targets);
}

void GameSquareBrick::OnDisable() {
    GameBrickItem::OnDisable();
    if (m_effectLightning) {
        m_effectLightning->node()->Destroy();
        m_effectLightning = nullptr;
    }
    m_coroutineUnlock.reset();
    m_coroutineUnlockEffect.reset();
    if (m_objKeyEffect) m_objKeyEffect->SetActive(false);
}

// Does nothing unless this is an enabled locks brick with a key node and a key brick to start
// from. isLock is not changed here; it is cleared when the flight ends.
void GameSquareBrick::Unlock(const std::shared_ptr<BaseBrickData>& keyBrick) {
    if (!m_brickData || m_brickData->eventType != BRICK_EVENT_TYPE::locks || !m_objKeyEffect || !keyBrick ||
        !isActiveAndEnabled())
        return;
    platform::Node* key = m_objKeyEffect;
    platform::Node* keyParent = key->parent();
    platform::Node* blockRoot = node()->parent();
    // The key starts at the key brick's cell anchor (block root coordinates).
    Vec3 startLocal{0.65f * static_cast<float>(keyBrick->posiX), 0.65f * static_cast<float>(keyBrick->posiY),
                    0};
    // The start goes from block root coordinates to world and then into the key parent's, because
    // the flight moves the key locally. A key brick at (3, 2) starts at (1.95, 1.3) in the block
    // root.
    Vec3 world = blockRoot ? blockRoot->TransformPoint(startLocal) : startLocal;
    Vec3 from = keyParent ? keyParent->InverseTransformPoint(world) : world;
    // Depth is set after the conversion, which would otherwise overwrite it. The flight then runs
    // from z -4 to -3, ending over the parent's origin.
    from.z = -4;
    key->SetActive(true);
    key->SetLocalPosition(from);
    StopRoutine(m_coroutineUnlock);
    // The callback reaches the brick through a Ref and skips UnlockEnd if that yields null.
    platform::Ref<GameSquareBrick> self(this);
    m_coroutineUnlock = StartRoutine(Util::Move::MoveByTime(
        key, from, {0, 0, -3}, false, kKeyFlightTime, Util::EasingCurve::EASING_TYPE::easeInCubic, [self] {
            if (auto* brick = self.get()) brick->UnlockEnd();
        }));
}

// Leaves isLock as it is, so stopping the key in mid-flight does not open the brick.
void GameSquareBrick::StopUnlock() {
    StopRoutine(m_coroutineUnlock);
    StopRoutine(m_coroutineUnlockEffect);
    if (m_objKeyEffect) m_objKeyEffect->SetActive(false);
    if (m_objUnlockEffect) m_objUnlockEffect->SetActive(false);
}

void GameSquareBrick::UnlockEnd() {
    // The flag has to be cleared before SetBrickEvent, which reads it to decide whether the lock
    // mark is shown.
    if (auto* normal = m_brickData ? m_brickData->As<GameNormalBrickData>() : nullptr) normal->isLock = false;
    SetBrickEvent();
    if (m_objKeyEffect) m_objKeyEffect->SetActive(false);
    if (!m_objUnlockEffect) return;
    StopRoutine(m_coroutineUnlockEffect);
    m_coroutineUnlockEffect = StartRoutine(ShowUnlockEffect());
}

// Takes 0.6 s in all: the mark grows from 0.6 to 1.2 scale in the first 0.3 s, holds for the other
// 0.3 s and is hidden. UnlockEnd checks the node before starting this.
platform::Routine GameSquareBrick::ShowUnlockEffect() {
    platform::Node* unlock = m_objUnlockEffect;
    unlock->SetActive(true);
    platform::Routine pop =
        Util::Tween::TweenScale(unlock, {0.6f, 0.6f, 1}, {1.2f, 1.2f, 1}, kUnlockShowTime / 2,
                                Util::EasingCurve::EASING_TYPE::easeOutBack);
    co_await pop;
    co_await platform::WaitSeconds(kUnlockShowTime / 2);
    unlock->SetActive(false);
}
