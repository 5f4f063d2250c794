/*
 * Plays a gem reward flying into the gem counter and pays it out as the gems land. SetData clears
 * the screen and starts GemEffect, which launches the gems one by one and then waits until
 * m_effectCount is back to zero. Launch raises that count, and each landing lowers it and moves
 * one share from the pending gems to the balance. Shares are only taken from the pending amount
 * here, so the reward has to be pending before SetData is called.
 */
#include "screens/lobby/UIPopupGemEffect.h"

#include <string>

#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UISparkBurst.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"

using namespace platform;
using Util::EasingCurve::EASING_TYPE;

Node* UIPopupGemEffect::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch(ClassName(), parent);
    auto* popup = root->AddBehaviour<UIPopupGemEffect>();
    popup->m_transUIGem = LobbyLayout::MakeGemAnchor(root);
    popup->m_transRootGemEffect = ui::MakeStretch("RootGemEffect", root);
    popup->m_objArriveParticle =
        UISparkBurst::Build(popup->m_transRootGemEffect, "ArriveParticle", 70, true)->node();
    for (int i = 0; i < kFlyingGems; ++i) {
        ui::Image* gem = ui::MakeImage(popup->m_transRootGemEffect, "EffectGem" + std::to_string(i),
                                       "ui/icon_gem", {60, 60});
        gem->SetRaycastTarget(false);
        gem->node()->SetActive(false);
        popup->m_arrayImgEffectGems.push_back(gem);
    }
    // Fully visible a third of the way in, so the gems appear out of nowhere and then fly.
    popup->m_curveGemEffectAlpha = AnimationCurve{{0, 0, 0, 3}, {0.33f, 1, 0, 0}, {1, 1, 0, 0}};
    return root;
}

// Landings already paid by a replaced effect stay paid; its gems still in the air never reach
// their callback, so their shares stay pending and its onComplete is not called.
void UIPopupGemEffect::SetData(int gemCount, std::function<void()> onComplete) {
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transUIGem, false);
    HideAll();
    // A running effect is replaced, its flights with it.
    StopAllRoutines();
    m_coroutineEffect = StartRoutine(GemEffect(gemCount, std::move(onComplete)));
}

void UIPopupGemEffect::HideAll() {
    for (ui::Image* gem : m_arrayImgEffectGems) gem->node()->SetActive(false);
    m_objArriveParticle->SetActive(false);
}

Routine UIPopupGemEffect::GemEffect(int gemCount, std::function<void()> onComplete) {
    // Flights stopped by SetData never lower the count, so it must restart from zero or the wait
    // below would not end.
    m_effectCount = 0;
    Vec3 target{};
    // The gems and the burst are children of m_transRootGemEffect, so the icon's world position is
    // converted to that node's space. Without a counter icon the target stays at its origin.
    if (m_uiGem && m_uiGem->GetGemIconTrans())
        target = m_transRootGemEffect->InverseTransformPoint(m_uiGem->GetGemIconTrans()->position());
    target.z = 0;
    m_objArriveParticle->SetLocalPosition(target);
    const size_t n = m_arrayImgEffectGems.size();
    // Integer division: 50 gems over 8 flights give 6 each, 48 in all, and CheckPrevGem brings the
    // other 2. With fewer than 8 gems each share is 0 and the whole reward arrives there.
    const int share = n == 0 ? 0 : gemCount / static_cast<int>(n);

    for (size_t i = 0; i < n; ++i) {
        Launch(i, target, share);
        co_await WaitRealSeconds(kStartGapSeconds);
    }
    // Reached only after every gem is launched, so a count of zero means that all have landed.
    co_await WaitUntil([this] { return m_effectCount <= 0; });
    Controller::User::CheckPrevGem();
    co_await WaitRealSeconds(kLingerSeconds);
    HideAll();
    if (onComplete) onComplete();
    UIManager::Instance().ClosePopup(this);
}

void UIPopupGemEffect::Launch(size_t index, Vec3 target, int share) {
    ui::Image* gem = m_arrayImgEffectGems[index];
    Node* node = gem->node();
    node->SetActive(true);
    ++m_effectCount;
    // All flights last equally long, so the gem launched last also lands last; the sound and the
    // burst are played once, by it.
    const bool isLast = index + 1 == m_arrayImgEffectGems.size();
    const Vec3 start{Random::Range(-250.f, 250.f), Random::Range(-100.f, 100.f), 0};
    node->SetLocalScale({1.2f, 1.2f, 1});
    // The previous run left the gem opaque; starting at zero keeps it from flashing before the
    // alpha tween takes over.
    Color color = gem->color();
    color.a = 0;
    gem->SetColor(color);

    StartRoutine(Util::Move::MoveByTime(
        node, start, target, false, kFlightSeconds, EASING_TYPE::easeInQuad,
        [this, share, isLast] {
            --m_effectCount;
            // The same share leaves the pending gems and enters the balance, so their sum is
            // unchanged by a landing.
            Controller::User::AddPrevGem(-share);
            Controller::User::AddGem(share);
            if (isLast) {
                SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::gemstoneLanding);
                m_objArriveParticle->SetActive(true);
            }
        },
        true));
    StartRoutine(
        Util::Tween::TweenFloat(1.2f, 0.7f, kFlightSeconds, true, EASING_TYPE::linear, {}, [node](float s) {
            node->SetLocalScale({s, s, 1});
        }));
    StartRoutine(
        Util::Tween::TweenFloat(0, 1, kFlightSeconds, true, m_curveGemEffectAlpha, {}, [gem](float a) {
            Color c = gem->color();
            c.a = a;
            gem->SetColor(c);
        }));
}
