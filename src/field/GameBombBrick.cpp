/*
 * Drives the look of a bomb brick: fitting it to its record, its entry, its hit flash and the
 * squash between turns. SetData stretches picture and collider over the record's cells and leaves
 * the root hidden, so AppearNewBlock or ShowFirstEffect has to follow before anything is seen.
 * Effects run as routines on the same nodes, and ResetLook puts those nodes back to rest whenever
 * the object is enabled or disabled.
 */
#include "field/GameBombBrick.h"

#include "field/GameBrickKinds.h"
#include "motion/Bezier.h"
#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "progression/MotionRules.h"
#include "shell/SpriteManager.h"
#include "tables/IngameData.h"

namespace {

using platform::Color;
using platform::Vec3;
using EASE = Util::EasingCurve::EASING_TYPE;

constexpr Color kTextYellow{1, 1, 0, 1};
constexpr float kFlightTime = 0.8f;
constexpr float kFlashTime = 0.1f;

}  // namespace

void GameBombBrick::OnEnable() {
    GameBrickItem::OnEnable();
    ResetLook();
}

void GameBombBrick::OnDisable() {
    GameBrickItem::OnDisable();
    ResetLook();
}

void GameBombBrick::ResetLook() {
    // Ends a running flash before the colour is restored, or its next step would darken the
    // picture again. The flight node is reset too, since a bomb disabled in mid flight would
    // otherwise come back displaced and up to three times too large.
    m_coroutineCollisionEffect.reset();
    if (m_spriteRenderBlock) m_spriteRenderBlock->SetColor(Color::White());
    if (m_transRoot) m_transRoot->SetLocalPosition({0, 0, 0});
    if (m_transRootFirstEffect) {
        m_transRootFirstEffect->SetLocalPosition({0, 0, 0});
        m_transRootFirstEffect->SetLocalScale({1, 1, 1});
    }
    if (m_textHP) m_textHP->node()->SetLocalScale({1, 1, 1});
}

void GameBombBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                            ActionCollisionBlock actionCollisionBlock) {
    m_brickData = std::move(brickData);
    m_actionCollisionBlock = std::move(actionCollisionBlock);
    // The dynamite picture is stretched over the bomb's cells.
    auto* bomb = m_brickData->As<GameBombBrickData>();
    // A record that is no bomb, or one with a width or height of 0 or less, is laid out as a
    // single cell in that direction.
    auto layout = GameBigBrick::GetBlockLayout(bomb && bomb->width > 0 ? bomb->width : 1,
                                               bomb && bomb->height > 0 ? bomb->height : 1);
    if (m_spriteRenderBlock) {
        m_spriteRenderBlock->SetSize(layout.spriteSize);
        m_spriteRenderBlock->node()->SetLocalPosition({layout.center.x, layout.center.y, 0});
    }
    if (m_boxCollider) {
        m_boxCollider->SetOffset(layout.center);
        m_boxCollider->SetSize(layout.colliderSize);
    }
    if (m_textHP)
        m_textHP->node()->SetLocalPosition({m_brickData->centerX, m_brickData->centerY + 0.32f, -4});
    SetHp();
    if (m_spriteRenderBlock) m_spriteRenderBlock->SetColor(Color::White());
    // Invisible until its fade-in or entry flight.
    if (m_transRoot) m_transRoot->SetActive(false);
}

void GameBombBrick::SetHp() {
    ShowHpText();
    if (m_spriteRenderBlock)
        m_spriteRenderBlock->SetSprite(SpriteManager::GetBrick(BRICK_SHAPE::bomb, BRICK_COLOR_TYPE::blue));
}

void GameBombBrick::AppearNewBlock() {
    if (m_transRoot) m_transRoot->SetActive(true);
    FadeIn(1.f, kTextYellow);
}

void GameBombBrick::CollisionEffect(bool) {
    // A hit during a running flash is dropped, not queued, so quick hits cannot stack flashes.
    if (!isActiveAndEnabled() || m_coroutineCollisionEffect.IsRunning()) return;
    m_coroutineCollisionEffect = StartRoutine(BombFlash());
}

platform::Routine GameBombBrick::BombFlash() {
    platform::SpriteRenderer* sprite = m_spriteRenderBlock;
    if (!sprite) co_return;
    // The picture goes from full brightness down to low and back, so a larger strength means a
    // darker dip.
    const float low = 1.f - MotionRules::FlashStrength(0.7f);
    platform::Routine flash =
        Util::Tween::TweenFloatPingPong(1.f, low, kFlashTime, 1, EASE::linear, {}, [sprite](float v) {
            sprite->SetColor({v, v, v, 1});
        });
    co_await flash;
    // The ping-pong takes two flash times; reduced motion holds the next one back for longer.
    const double hold = MotionRules::FlashHold(2 * kFlashTime) - 2 * kFlashTime;
    if (hold > 0) co_await platform::WaitRealSeconds(hold);
    m_coroutineCollisionEffect.reset();
}

void GameBombBrick::SetNextRound() {
    ShowMoveDownEffect();
}

platform::Routine GameBombBrick::ShowFirstEffect() {
    if (!m_transRoot || !m_transRootFirstEffect) co_return;
    m_transRoot->SetActive(true);
    if (m_textHP) m_textHP->SetColor(kTextYellow);
    platform::Node* flying = m_transRootFirstEffect;
    // Falls back to 11 columns so that the division below cannot be by zero.
    const int32_t mapX = Data::Ingame().mapX > 0 ? Data::Ingame().mapX : 11;
    // The start is a world position whose x shrinks as the map widens: -0.975 for 11 columns,
    // about -0.49 for 22.
    flying->SetPosition({-0.975f * 11.f / static_cast<float>(mapX), 1.f, m_transRoot->position().z - 200.f});
    flying->SetLocalScale({3, 3, 1});
    // Not awaited: the shrink runs beside the flight and takes the same 0.8 seconds.
    StartRoutine(Util::Tween::TweenScale(flying, {3, 3, 1}, {1, 1, 1}, kFlightTime, m_curveAppearEffect));
    // Read back only after SetPosition, because the curve is in local space and ends at the local
    // origin, the bomb's own cell.
    Vec3 from = flying->localPosition();
    Vec3 via{from.x * 0.5f, from.y + 2.f, from.z};
    platform::Routine move = Util::Move::BezierMoveByTime(
        flying, Util::Move::GetRandomBezierPosSmall(from, via, {0, 0, 0}), false, kFlightTime);
    co_await move;
}
