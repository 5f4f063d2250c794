#include "field/GameBuffItem.h"

#include "motion/Tween.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/PhysicsTypes.h"
#include "platform/SpriteRenderer.h"
#include "shell/SpriteManager.h"

namespace {

using platform::Color;
using EASE = Util::EasingCurve::EASING_TYPE;

constexpr float kHideTime = 0.3f;
constexpr float kMoveDownDelay = 0.1f;
constexpr float kMoveDownTime = 0.5f;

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

void GameBuffItem::SetData(std::shared_ptr<GameBuffData> buffData, ActionCollisionBuff actionCollisionBuff) {
    m_buffData = std::move(buffData);
    m_actionCollisionBuff = std::move(actionCollisionBuff);
    SetBuff();
}

void GameBuffItem::SetBuff() {
    const BUFF_TYPE type = m_buffData ? m_buffData->type : BUFF_TYPE::NONE;
    if (m_spriteRenerBuff) m_spriteRenerBuff->SetSprite(SpriteManager::GetBuff(type));
    node()->SetTag(GetTag(type));
}

void GameBuffItem::SetOutTransform(platform::Node* transOut) {
    m_transGateOut = transOut;
}

void GameBuffItem::OnTriggerEnter(const platform::TriggerEvent&) {
    if (m_actionCollisionBuff && m_buffData) m_actionCollisionBuff(m_buffData);
}

void GameBuffItem::SetNextRound() {
    if (!isActiveAndEnabled() || !m_transRoot) return;
    StopRoutine(m_coroutineMoveDown);
    m_coroutineMoveDown = StartRoutine(MoveDownEffect());
}

platform::Routine GameBuffItem::MoveDownEffect() {
    platform::Node* root = m_transRoot;
    platform::AnimationCurve curve = m_curveMoveDown;
    platform::Routine squash = Util::Tween::TweenFloat(
        0.f, 1.f, kMoveDownTime, kMoveDownDelay, false, EASE::linear, {}, [root, curve](float v) {
            root->SetLocalScale({1, curve.length() ? curve.Evaluate(v) : 1.f, 1});
        });
    co_await squash;
    root->SetLocalScale({1, 1, 1});
}

void GameBuffItem::ShowHideEffect(std::function<void()> onComplete) {
    if (!isActiveAndEnabled()) {
        if (onComplete) onComplete();
        return;
    }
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
    m_coroutineChangeColor.reset();
    if (onComplete) onComplete();
}

void GameBuffItem::OnDisable() {
    m_transGateOut.reset();
    m_coroutineChangeColor.reset();
    m_coroutineMoveDown.reset();
    if (m_transRoot) m_transRoot->SetLocalScale({1, 1, 1});
    for (platform::SpriteRenderer* s : m_arrayAllSpriteRenderer) s->SetColor(Color::White());
}
