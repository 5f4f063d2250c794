// The volley's collecting (retrieve, key brick, replay), its bonus balls (item, advert, add-ball
// tiles) and its looks (count label, markers, landing flash, splash look).
#include <string>

#include "effects/GameEffectManager.h"
#include "guide/BallDirectionLine.h"
#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "progression/ControllerIngame.h"
#include "round/GameBallItem.h"
#include "round/GameBallManager.h"
#include "shell/BallLook.h"
#include "shell/SoundFacade.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

using platform::Vec3;

namespace {

// Brings balls back before they land, adds bonus balls and draws the label, markers and effects
// around the volley. RetrieveBall, RetrieveBallWaitTime and RestoreStage share CollectBall, which
// puts the balls in the wait queue at once while their moves catch up on screen; they differ in
// the launch point and in whether the arrival action follows. Bonus balls come either from
// SetWaitBall, after the volley size has grown, or from tokens that reach the landing point. The
// label reads the queues and m_isArriveBall, so ChangeBallCount has to follow a change to them.
constexpr float kCountLabelOffset = 0.2f;
constexpr float kCountLabelSwitchX = 2.0f;                // from here on the label sits left of the point
constexpr platform::Vec2 kCountBackMargin{0.08f, 0.03f};  // around the count's text, world units
// The backing is drawn at this scale so that its sliced borders stay thin at the count's size.
constexpr float kCountBackScale = 0.25f;
constexpr float kArriveFlashTime = 0.1f;
constexpr float kSplashEffectTime = 1.5f;
constexpr float kChangeOriginEffectTime = 0.6f;
constexpr float kBallSizePerRadius = 0.02f;  // the ball table's radius to the sprite's diameter

bool IsAiming() {
    const GAME_STATE s = Data::Ingame().m_state;
    return s == GAME_STATE::READY || s == GAME_STATE::FIRST;
}

}  // namespace

// --- collecting --------------------------------------------------------------------------------

void GameBallManager::RetrieveBall() {
    // Set before CollectBall, whose moves head for m_startBallPosi. If no ball has landed yet,
    // m_arriveBallPosi still equals the old launch point and the next volley starts from the same
    // place.
    m_startBallPosi = m_arriveBallPosi;
    CollectBall();
    RaiseArrive();
}

void GameBallManager::RetrieveBallWaitTime(float time) {
    m_startBallPosi = m_arriveBallPosi;
    CollectBall();
    // A repeated call collects again, but it neither restarts a running delay nor schedules an
    // arrival already raised for this turn.
    if (m_isArrivalRaised || m_coroutineArriveLater.IsRunning() || !isActiveAndEnabled()) return;
    m_coroutineArriveLater = StartRoutine(RaiseArriveLater(time));
}

// Works the other way round from RetrieveBall: the launch point is kept and a landing point set
// during the undone turn is dropped. A delayed arrival is stopped first, as it would end the
// restarted turn. SetDisableSplashBall must come after CollectBall, because it visits only the
// wait and arrive queues, where the flying balls have just been put.
void GameBallManager::RestoreStage() {
    StopRoutine(m_coroutineArriveLater);
    m_arriveBallPosi = m_startBallPosi;
    CollectBall();
    // The undone turn's splash tiles are back on the field: its balls are plain balls again.
    SetDisableSplashBall();
}

// Sends the flying balls and then the waiting ones through the arrive queue, behind those already
// landed, and pours that queue back into the wait queue. With 10 landed, 5 flying and 35 waiting,
// the new order is those 10, 5 and 35. Firing stops first, since its routine takes balls from the
// same wait queue.
void GameBallManager::CollectBall() {
    StopRoutine(m_coroutineShot);
    while (!m_listShotBalls.empty()) {
        GameBallItem* ball = m_listShotBalls.front().get();
        m_listShotBalls.erase(m_listShotBalls.begin());
        if (!ball) continue;
        m_queueArriveBalls.emplace_back(ball);
        ball->SetActivePhysics(false);
        ball->SetBallSptite();
        // The ball is already off the list, so an empty list means this is the last flying one,
        // whose move marks the collect complete. The waiting balls below have a last one of their
        // own, with the same move time.
        MoveBallByTime(ball, m_listShotBalls.empty());
    }
    while (!m_queueWaitBalls.empty()) {
        GameBallItem* ball = m_queueWaitBalls.front().get();
        m_queueWaitBalls.pop_front();
        if (!ball) continue;
        m_queueArriveBalls.emplace_back(ball);
        MoveBallByTime(ball, m_queueWaitBalls.empty());
    }
    // Every ball waits again; those in flight stay visible until their move ends.
    while (!m_queueArriveBalls.empty()) {
        if (m_queueArriveBalls.front()) m_queueWaitBalls.push_back(m_queueArriveBalls.front());
        m_queueArriveBalls.pop_front();
    }
    // The balls are back in the wait queue by now, so this holds only when there are none at all
    // and no move exists to set the flag.
    if (m_listShotBalls.empty() && m_queueWaitBalls.empty()) m_isCollectComplete = true;
    ChangeBallCount();
    ShowMarker(m_transdummyStartBall, true, m_startBallPosi);
    ShowMarker(m_transdummyArriveBall, false, m_startBallPosi);
}

// The move takes 0.4 seconds whatever the distance, so balls collected together arrive together.
// The callback holds a Ref and tests it, because the ball may be gone by the time it runs.
void GameBallManager::MoveBallByTime(GameBallItem* ball, bool isLast) {
    platform::Node* n = ball->node();
    const Vec3 to{m_startBallPosi.x, m_startBallPosi.y, n->position().z};
    platform::Ref<GameBallItem> ref(ball);
    StartMove(ball, Util::Move::MoveByTime(n, n->position(), to, true, kCollectMoveTime,
                                           Util::Move::EASING_TYPE::linear, [this, ref, isLast] {
                                               if (isLast) m_isCollectComplete = true;
                                               if (GameBallItem* b = ref.get()) {
                                                   b->node()->SetActive(false);
                                                   ShowArriveEffect();
                                               }
                                           }));
    // Without a running move (manager inactive) the ball is simply at rest.
    if (!isActiveAndEnabled()) {
        n->SetPosition(to);
        n->SetActive(false);
        if (isLast) m_isCollectComplete = true;
    }
}

// Ends the item bonus, so the next SetWaitBall trims the queue to the smaller size; the advert
// bonus is not touched here. Tokens are sent for again because a volley without a landing,
// retrieved early or lost to saws, has not gathered them.
void GameBallManager::SetNextRound() {
    Controller::Ingame::SetAddBallWithItem(false);
    SumWaitAddBuffBall();
    SetActiveGripParticle(true);
}

// Balls in flight are left out, since switching off their physics would stop them in mid-air.
void GameBallManager::SetDisableSplashBall() {
    auto reset = [](auto& collection) {
        for (auto& ref : collection)
            if (GameBallItem* ball = ref.get()) {
                ball->node()->SetLayer(GameLayers::ball);
                ball->SetActivePhysics(false);
                ball->SetBallSptite();
            }
    };
    reset(m_queueWaitBalls);
    reset(m_queueArriveBalls);
}

// --- bonus balls --------------------------------------------------------------------------------

void GameBallManager::ApplyItem(ITEM_TYPE type) {
    if (type != ITEM_TYPE::ADD_BALL) return;
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::addBall50);
    // Must precede SetWaitBall, which creates the extra balls from the new volley size. They exist
    // at once, while the label waits for the effect's callback.
    Controller::Ingame::SetAddBallWithItem(true);
    SetWaitBall();
    if (m_effectManager)
        m_effectManager->ShowAddBall(m_startBallPosi, [this] { ChangeBallCount(); });
    else
        ChangeBallCount();
}

// Makes no ball itself and leaves the label alone; the wait queue grows at the next SetWaitBall,
// for example in SetReady.
void GameBallManager::AddBallWithAds(std::function<void()> onComplete) {
    Controller::Ingame::SetAddBallWithAds(true);
    if (m_effectManager)
        m_effectManager->ShowAddBall(m_startBallPosi, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void GameBallManager::AddBuffBall(const std::shared_ptr<GameBuffData>& buffData) {
    if (!buffData || !m_effectManager) return;
    m_effectManager->ShowDropBuffAddBallEffect(*buffData, [this](EffectBuffAddBall* effect) {
        // A token landing after the first ball flies to the landing point at once; earlier ones
        // wait for SumWaitAddBuffBall. So does one a blast dropped while the round waits for the
        // aim (an item's): no volley is in flight to land and gather it, and its balls belong to
        // the coming volley.
        const bool isWaitingAim = IsAiming() && m_listShotBalls.empty() && !m_coroutineShot.IsRunning();
        // Tested inside the callback, so the choice follows the volley's state at that moment and
        // not at the time of the drop.
        if ((m_isArriveBall || isWaitingAim) && m_effectManager)
            m_effectManager->ShowSumBuffAddBallEffect(m_arriveBallPosi, effect,
                                                      [this](BUFF_TYPE type) { OnTokenArrived(type); });
    });
}

void GameBallManager::SumWaitAddBuffBall() {
    if (m_effectManager)
        m_effectManager->ShowSumBuffAddBall(m_arriveBallPosi,
                                            [this](BUFF_TYPE type) { OnTokenArrived(type); });
}

// The new balls are filed as arrived, so during a volley the label grows by them once a ball has
// landed, and SetReady later moves them to the wait queue with the rest.
void GameBallManager::OnTokenArrived(BUFF_TYPE type) {
    const int32_t n = AddBallCount(type);
    for (int32_t i = 0; i < n; ++i) {
        GameBallItem* ball = CreateBall();
        if (!ball) break;
        ball->node()->SetPosition({m_arriveBallPosi.x, m_arriveBallPosi.y, ball->node()->position().z});
        AddBall(ball, BALL_BELONG::ARRIVE);
    }
    // A token that arrives once the next turn is already waiting for the aim joins the waiting
    // balls (the volley size already counts it).
    if (IsAiming() && m_listShotBalls.empty() && !m_coroutineShot.IsRunning()) {
        while (!m_queueArriveBalls.empty()) {
            if (GameBallItem* ball = m_queueArriveBalls.front().get()) AddBall(ball, BALL_BELONG::WAIT);
            m_queueArriveBalls.pop_front();
        }
        // SetReady may already have created these balls from the volley size. With a size of 53
        // and 53 waiting, a token worth 3 makes 56, and this call removes 3 from the front.
        SetWaitBall();
    }
    ChangeBallCount();
}

// --- looks ----------------------------------------------------------------------------------------

void GameBallManager::ChangeBallCount() {
    if (!m_textBallCount) return;
    const size_t count = m_isArriveBall ? m_queueArriveBalls.size() : m_queueWaitBalls.size();
    platform::Node* label = m_textBallCount->node();
    label->SetActive(count > 0);
    if (count > 0) m_textBallCount->SetText("x" + std::to_string(count));
    FitBallCountBack();
}

// Keeps the label's distance in step with the field's scale: 0.2 at mapX 11, 0.1 at mapX 22. For a
// point at x = 2.5 and mapX 11 the label goes to 2.3 and its text grows left, back towards the
// middle.
void GameBallManager::SetBallCountPosition(Vec3 posi) {
    if (!m_textBallCount) return;
    const int mapX = Data::Ingame().mapX > 0 ? Data::Ingame().mapX : 11;
    const float offset = kCountLabelOffset * (11.f / static_cast<float>(mapX));
    platform::Node* label = m_textBallCount->node();
    const float z = label->position().z;
    if (posi.x < kCountLabelSwitchX) {
        label->SetPosition({posi.x + offset, posi.y, z});
        m_textBallCount->SetAnchor(platform::TextAnchor::MiddleLeft);
    } else {
        label->SetPosition({posi.x - offset, posi.y, z});
        m_textBallCount->SetAnchor(platform::TextAnchor::MiddleRight);
    }
    FitBallCountBack();
}

// Depends on the label's text, anchor and position, so it has to run after a change to them. For a
// left-anchored text of 0.4 by 0.2 the centre moves 0.2 to the right and the size is (0.4 + 0.16)
// / 0.25 = 2.24 by (0.2 + 0.06) / 0.25 = 1.04, which at scale 0.25 appears as 0.56 by 0.26.
void GameBallManager::FitBallCountBack() {
    if (!m_textBallCount || !m_spriteBallCountBack) return;
    const platform::Vec2 text = m_textBallCount->PreferredSize(100);
    // The text grows away from the label's point on the side its anchor says.
    float side = 0;
    if (m_textBallCount->anchor() == platform::TextAnchor::MiddleLeft) side = 0.5f;
    if (m_textBallCount->anchor() == platform::TextAnchor::MiddleRight) side = -0.5f;
    platform::Node* back = m_spriteBallCountBack->node();
    back->SetLocalPosition({side * text.x, 0, 0});
    back->SetLocalScale({kCountBackScale, kCountBackScale, 1});
    const platform::Vec2 size{(text.x + 2 * kCountBackMargin.x) / kCountBackScale,
                              (text.y + 2 * kCountBackMargin.y) / kCountBackScale};
    m_spriteBallCountBack->SetSize(size);
    // The aim line's first dots start clear of the label (shown or not, the label's place).
    if (m_ballLine) {
        const Vec3 a = back->TransformPoint({-size.x / 2, -size.y / 2, 0});
        const Vec3 b = back->TransformPoint({size.x / 2, size.y / 2, 0});
        // For a hidden label the area gets a minimum above its maximum, so no point can lie inside
        // it.
        if (m_textBallCount->node()->activeSelf())
            m_ballLine->SetClearArea({std::min(a.x, b.x), std::min(a.y, b.y)},
                                     {std::max(a.x, b.x), std::max(a.y, b.y)});
        else
            m_ballLine->SetClearArea({1, 1}, {0, 0});
    }
}

void GameBallManager::ShowMarker(platform::Node* marker, bool isShow, Vec3 posi) {
    if (!marker) return;
    marker->SetActive(isShow);
    if (isShow) marker->SetPosition({posi.x, posi.y, marker->position().z});
}

// Balls that come in while a flash is running add none of their own, so a crowd arriving together
// gives one flash. The light switched on here goes off in the tween's end callback.
void GameBallManager::ShowArriveEffect() {
    if (m_coroutineArriveEffect.IsRunning() || !m_transdummyArriveBall || !isActiveAndEnabled()) return;
    if (m_objArriveLight) m_objArriveLight->SetActive(true);
    m_coroutineArriveEffect = StartRoutine(
        Util::Tween::TweenScalePingPong(m_transdummyArriveBall, {1, 1, 1}, {1.5f, 1.5f, 1}, kArriveFlashTime,
                                        false, Util::Tween::EASING_TYPE::linear, [this] {
                                            if (m_objArriveLight) m_objArriveLight->SetActive(false);
                                            m_coroutineArriveEffect.reset();
                                        }));
}

// Dresses the markers and the aim line, not the balls. m_isSplashBall remembers the look shown
// last, so going from splash to plain shows the change-back effect once and further plain calls do
// not repeat it.
void GameBallManager::SetBallSptite() {
    const bool splash = Data::Ingame().enableSplash;
    // Both effects mark the launch point, which moves from turn to turn.
    auto placeAtLaunch = [this](platform::Node* effect) {
        if (effect) effect->SetPosition({m_startBallPosi.x, m_startBallPosi.y, effect->position().z});
    };
    if (splash) placeAtLaunch(m_objSplashEffect);
    if (m_objSplashEffect) m_objSplashEffect->SetActive(splash);
    auto scheduleHide = [this](float delay) {
        // Both effects share one timer, and its routine hides both nodes, so an older one left
        // running would cut the new effect short.
        StopRoutine(m_coroutineHideSplash);
        if (isActiveAndEnabled()) m_coroutineHideSplash = StartRoutine(HideSplashEffect(delay));
    };
    if (splash) {
        scheduleHide(kSplashEffectTime);
        for (auto* marker : {m_spriteRendererStartBall, m_spriteRendererArriveBall}) {
            if (!marker) continue;
            marker->SetSprite(m_spriteSkillBall);
            marker->SetSize({GameBallItem::kSplashSpriteSize, GameBallItem::kSplashSpriteSize});
        }
        m_isSplashBall = true;
        return;
    }
    BallLook look = BallLook::Selected();
    for (auto* marker : {m_spriteRendererStartBall, m_spriteRendererArriveBall}) {
        if (!marker) continue;
        marker->SetSprite(look.sprite);
        // A table radius of 20 gives a sprite 20 * 0.02 = 0.4 world units across.
        marker->SetSize({look.radius * kBallSizePerRadius, look.radius * kBallSizePerRadius});
    }
    if (m_ballLine) m_ballLine->SetRadius(look.radius);
    if (m_isSplashBall) {
        m_isSplashBall = false;
        placeAtLaunch(m_objEffectChangeOriginBall);
        if (m_objEffectChangeOriginBall) m_objEffectChangeOriginBall->SetActive(true);
        scheduleHide(kChangeOriginEffectTime);
    }
}

platform::Routine GameBallManager::HideSplashEffect(float delay) {
    co_await platform::WaitSeconds(delay);
    if (m_objSplashEffect) m_objSplashEffect->SetActive(false);
    if (m_objEffectChangeOriginBall) m_objEffectChangeOriginBall->SetActive(false);
    m_coroutineHideSplash.reset();
}
