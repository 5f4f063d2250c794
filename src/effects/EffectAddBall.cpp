/*
 * Plays a burst of ball images that fly in to one point, then runs a completion callback.
 * ShowEffect resets the state and starts Play, which calls LaunchBall twice per step; each launch
 * takes the next image in turn and gives it a fade and a move routine of its own. Their handles
 * sit at 2 * i and 2 * i + 1 in m_ballRoutines, so Awake must have sized that list before the
 * first show.
 */
#include "effects/EffectAddBall.h"

#include <cmath>

#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "progression/ControllerShop.h"
#include "shell/SpriteManager.h"
#include "tables/Data.h"

using platform::Vec3;
using Util::EasingCurve::EASING_TYPE;

namespace {
constexpr float kStep = 0.02f;
constexpr int kSteps = 30;  // 0.6 s of steps, 0.02 s apart
constexpr float kEndWait = 0.5f;
constexpr float kFadeTime = 0.2f;
constexpr float kMoveTime = 0.3f;
constexpr float kBallIconScale = 1.f / 3.f;
}  // namespace

void EffectAddBall::Awake() {
    m_ballRoutines.resize(m_arrayBalls.size() * 2);
    m_objRoot->SetActive(false);
}

void EffectAddBall::OnEnable() {
    RefreshBallImage();
    Controller::Shop::m_eventChangeBall.Subscribe(this, [this] { RefreshBallImage(); });
}

void EffectAddBall::OnDisable() {
    Controller::Shop::m_eventChangeBall.Unsubscribe(this);
}

void EffectAddBall::RefreshBallImage() {
    const BallData* ball = Data::Ball().GetSelectBall();
    // Without a selected ball the icon of index 0 is used; without a sprite the image keeps its
    // size.
    SpriteManager::SpritePtr sprite = SpriteManager::GetBallIcon(ball ? ball->index : 0);
    for (platform::SpriteRenderer* image : m_arrayBalls) {
        image->SetSprite(sprite);
        if (sprite) image->SetSize(sprite->size() * kBallIconScale);
    }
}

void EffectAddBall::ShowEffect(Vec3 posi, std::function<void()> onComplete) {
    // A burst still running hands its completion over first, so no bonus is lost.
    if (m_coroutineEffect.IsRunning()) {
        StopRoutine(m_coroutineEffect);
        if (auto previous = std::move(m_onComplete)) previous();
    }
    m_onComplete = std::move(onComplete);
    RefreshBallImage();
    m_objRoot->SetActive(true);
    m_target = node()->InverseTransformPoint(posi);
    m_target.z = 0;
    // Re-shown so its burst starts over.
    m_transParticle->SetActive(false);
    m_transParticle->SetLocalPosition(m_target);
    m_transParticle->SetActive(true);
    // Flights left over from a stopped burst would otherwise go on moving and hiding images of the
    // new one.
    for (size_t i = 0; i < m_arrayBalls.size(); ++i) {
        StopRoutine(m_ballRoutines[2 * i]);
        StopRoutine(m_ballRoutines[2 * i + 1]);
        m_arrayBalls[i]->node()->SetActive(false);
    }
    m_launchedCount = 0;
    m_coroutineEffect = StartRoutine(Play());
}

void EffectAddBall::LaunchBall() {
    if (m_arrayBalls.empty()) return;
    size_t index = m_nextBall;
    m_nextBall = (m_nextBall + 1) % m_arrayBalls.size();
    platform::SpriteRenderer* image = m_arrayBalls[index];
    platform::Node* ball = image->node();
    // An image can come round again before it lands: 20 images at two per 0.02 s are reused after
    // 0.2 s, while a flight takes 0.3 s. Its old move would then hide it in mid-flight.
    StopRoutine(m_ballRoutines[2 * index]);
    StopRoutine(m_ballRoutines[2 * index + 1]);

    float a = platform::Random::Look::Range(0.f, 150.f);
    // Odd images start to the left and even ones to the right, at most 1.5 units aside (150 *
    // 0.01).
    if (index % 2 == 1) a = -a;
    float b = platform::Random::Look::Range(30.f, 150.f);
    Vec3 from = m_target + Vec3{a * kCanvasUnit, b * kCanvasUnit, 0};
    ball->SetActive(true);
    ball->SetLocalPosition(from);
    image->SetColor({1, 1, 1, 0});
    m_ballRoutines[2 * index] =
        StartRoutine(Util::Tween::TweenColor({1, 1, 1, 0}, {1, 1, 1, 1}, kFadeTime, EASING_TYPE::linear, {},
                                             [image](platform::Color c) { image->SetColor(c); }));
    m_ballRoutines[2 * index + 1] = StartRoutine(Util::Move::MoveByTime(
        ball, from, m_target, false, kMoveTime, EASING_TYPE::linear, [ball] { ball->SetActive(false); }));
    ++m_launchedCount;
}

platform::Routine EffectAddBall::Play() {
    for (int step = 0; step < kSteps; ++step) {
        LaunchBall();
        LaunchBall();
        co_await platform::WaitSeconds(kStep);
    }
    // Longer than the 0.3 s flight, so the last balls land before the completion runs, about 1.1 s
    // after the start (30 * 0.02 + 0.5).
    co_await platform::WaitSeconds(kEndWait);
    m_coroutineEffect.reset();
    if (auto onComplete = std::move(m_onComplete)) onComplete();
    m_objRoot->SetActive(false);
}
