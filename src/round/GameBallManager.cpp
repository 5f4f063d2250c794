// The volley cycle: volley size, readiness, firing, landing, saws and the end of the volley.
// Collecting, bonus balls and the looks (count label, markers, flash, splash) are in
// GameBallManagerParts.cpp.
#include "round/GameBallManager.h"

#include <algorithm>
#include <cmath>

#include "guide/BallDirectionLine.h"
#include "motion/Move.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "progression/ConstData.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerShop.h"
#include "round/GameBallItem.h"
#include "round/VolleyRules.h"
#include "shell/SoundFacade.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

using platform::Vec2;
using platform::Vec3;

// Moves pooled balls between the wait queue, the shot list and the arrive queue to play one turn
// at a time. Init stores the arrival action and the launch point, so it must run first; SetReady
// then gathers the balls for aiming, and ShotBall starts one routine that fires them and one that
// watches for a volley without progress. The landing and saw callbacks take balls out of flight,
// and the one that finds nothing left in flight or waiting moves the launch point and calls
// RaiseArrive. That method calls the action at most once until SetReady or ShotBall opens the next
// turn.
void GameBallManager::OnEnable() {
    Controller::Shop::m_eventChangeBall.Subscribe(this, [this] { ChangeBall(); });
    Controller::Ingame::m_eventChangeSplash.Subscribe(this, [this] { SetBallSptite(); });
}

void GameBallManager::OnDisable() {
    Controller::Shop::m_eventChangeBall.Unsubscribe(this);
    Controller::Ingame::m_eventChangeSplash.Unsubscribe(this);
}

// SetWaitBall compares the wait queue alone with the full volley size, so it must not run while
// balls are out: with 50 wanted and 20 still waiting it would create 30 extra. During a shot only
// the looks change, and SetReady corrects the number afterwards.
void GameBallManager::ChangeBall() {
    if (Data::Ingame().m_state != GAME_STATE::SHOT) {
        SetWaitBall();
        ChangeBallCount();
    }
    SetBallSptite();
}

// --- round flow -------------------------------------------------------------------------------

void GameBallManager::Init(std::function<void()> actionBallArrive) {
    const int mapX = Data::Ingame().mapX > 0 ? Data::Ingame().mapX : 11;
    // An unset mapX counts as 11 and gives scale 1; a mapX of 22 gives 11 / 22 = 0.5.
    const float scale = 11.f / static_cast<float>(mapX);
    // The launch point stays where the scene put it, whatever the field's scale.
    const Vec3 launch = m_transRootBall ? m_transRootBall->position() : Vec3{};
    if (m_transRootMap) m_transRootMap->SetLocalScale({scale, scale, 1});
    if (m_transRootBall) m_transRootBall->SetPosition(launch);

    m_actionBallArrive = std::move(actionBallArrive);
    m_startBallPosi = launch;
    m_arriveBallPosi = launch;
    // Cleared before SetBallSptite below, which would otherwise take a leftover splash flag for a
    // change back to the plain look and start that effect.
    m_isSplashBall = false;
    m_isArrivalRaised = true;  // no turn yet (SetFirst begins the first): nothing to end
    // Needed before SetWaitBall, because GetBallCount adds this bonus to the number of balls to
    // create.
    m_addBallByClearLevel = Controller::Ingame::GetAddballCountByClearLevel();
    if (m_ballLine) m_ballLine->ChangeDistance();
    SetWaitBall();
    ChangeBallCount();
    SetBallSptite();
    SetBallCountPosition(m_startBallPosi);
    ShowMarker(m_transdummyStartBall, true, m_startBallPosi);
    ShowMarker(m_transdummyArriveBall, false, m_startBallPosi);
    if (m_objEffectChangeOriginBall) m_objEffectChangeOriginBall->SetActive(false);
}

// In classic mode an addBallWithBuff of 4 gives 1 + 4 = 5 balls; the clear-level, advert and
// selected-ball bonuses are left out there. The result is never negative, which SetWaitBall needs
// when it converts it to size_t: -1 would become a huge target.
int32_t GameBallManager::GetBallCount() const {
    const auto& data = Data::Ingame();
    if (data.IsClassic()) {
        // One ball and what the +1 tiles gave; the add-ball item adds its 50 as in levels.
        const int32_t classic = std::max(1 + data.addBallWithBuff, 1);
        return data.enableAddBallWithItem ? classic + ConstData::baseBallCount : classic;
    }
    int32_t count = ConstData::baseBallCount + data.addBallWithBuff + m_addBallByClearLevel;
    if (data.enableAddBallWithItem) count += ConstData::baseBallCount;
    if (data.enableAddBallWithAds) count += ConstData::baseBallCount;
    if (const BallData* ball = Data::Ball().GetSelectBall()) count += ball->addBallCount;
    return std::max(count, 0);
}

// The new ball belongs to no collection until the caller passes it to AddBall. An instance without
// a GameBallItem is destroyed again and null is returned, on which the callers leave their loops.
GameBallItem* GameBallManager::CreateBall() {
    platform::Node* n = platform::Templates::Instantiate(kBallTemplate, m_transRootBall);
    GameBallItem* ball = n ? n->GetBehaviour<GameBallItem>() : nullptr;
    if (!ball) {
        if (n) n->Destroy();
        return nullptr;
    }
    n->SetPosition({m_startBallPosi.x, m_startBallPosi.y, n->position().z});
    ball->Init([this](GameBallItem* b, float x) { CallbackOnCollisionEnd(b, x); },
               [this](GameBallItem* b) { CallbackOnCollisionSawtooth(b); });
    return ball;
}

// Creates balls at the back of the queue or destroys them from the front until it holds
// GetBallCount entries. Balls in the other two collections are not counted, so they have to be
// moved here first, as SetReady does.
void GameBallManager::SetWaitBall() {
    const size_t target = static_cast<size_t>(GetBallCount());
    while (m_queueWaitBalls.size() < target) {
        GameBallItem* ball = CreateBall();
        if (!ball) break;  // no template: logged by the template store
        AddBall(ball, BALL_BELONG::WAIT);
    }
    while (m_queueWaitBalls.size() > target) {
        if (GameBallItem* ball = m_queueWaitBalls.front().get()) {
            // m_moveRoutines is keyed by the plain pointer, so the entry has to go before the ball
            // it names is destroyed.
            StopMove(ball);
            ball->node()->Destroy();
        }
        m_queueWaitBalls.pop_front();
    }
}

// Only appends: the caller must have taken the ball out of its former collection, or it would sit
// in two. Waiting and arrived balls are hidden, so a ball that still has to be seen moving is
// queued directly, as the landing callback and CollectBall do.
void GameBallManager::AddBall(GameBallItem* ball, BALL_BELONG belong) {
    if (!ball) return;
    switch (belong) {
        case BALL_BELONG::WAIT:
            m_queueWaitBalls.emplace_back(ball);
            ball->node()->SetActive(false);
            break;
        case BALL_BELONG::SHOT:
            ball->node()->SetActive(true);
            m_listShotBalls.emplace_back(ball);
            break;
        case BALL_BELONG::ARRIVE:
            m_queueArriveBalls.emplace_back(ball);
            ball->node()->SetActive(false);
            break;
    }
}

// A false result filters late or repeated reports: a ball already collected is no longer in the
// list, so both callbacks return before they count progress or queue it twice.
bool GameBallManager::RemoveShotBall(GameBallItem* ball) {
    auto it = std::find_if(m_listShotBalls.begin(), m_listShotBalls.end(),
                           [ball](const platform::Ref<GameBallItem>& r) { return r.get() == ball; });
    if (it == m_listShotBalls.end()) return false;
    m_listShotBalls.erase(it);
    return true;
}

void GameBallManager::SetFirst() {
    SetReady();
}

void GameBallManager::SetReady() {
    // ChangeBallCount chooses the queue to count by this flag, so it has to be false before the
    // label is refreshed below.
    m_isArriveBall = false;
    m_isArrivalRaised = false;  // a new turn
    auto toWait = [this](auto& collection) {
        for (auto& ref : collection)
            if (GameBallItem* ball = ref.get()) {
                StopMove(ball);
                ball->SetActivePhysics(false);
                AddBall(ball, BALL_BELONG::WAIT);
            }
        collection.clear();
    };
    toWait(m_queueArriveBalls);
    toWait(m_listShotBalls);
    // Balls collected by a replay of the turn may still be gliding back to the launch point; they
    // finish their move while the player aims (a new volley cuts it, see ShotBall).
    SetWaitBall();
    ChangeBallCount();
    ShowMarker(m_transdummyStartBall, true, m_startBallPosi);
    ShowMarker(m_transdummyArriveBall, false, m_startBallPosi);
    SetBallCountPosition(m_startBallPosi);
}

Vec2 GameBallManager::GetDirection(Vec3 target) const {
    return VolleyRules::AimDirection(m_startBallPosi, target);
}

void GameBallManager::SetDirectLine(Vec3 target, bool isCurve) {
    if (m_ballLine) m_ballLine->SetDirectionPosition(GetDirection(target), isCurve);
}

void GameBallManager::SetActiveDirectionLine(bool isActive, bool showEffect) {
    if (m_ballLine) {
        platform::Node* line = m_ballLine->node();
        // Read before SetActive, since afterwards a newly shown line could not be told from one
        // that is already being aimed.
        const bool wasActive = line->activeSelf();
        line->SetActive(isActive);
        if (isActive) {
            line->SetPosition(m_startBallPosi);
            // Shown afresh: straight up until it is pointed (a drag keeps its aim).
            if (!wasActive) m_ballLine->SetDirectionPosition({0, 1}, false);
        }
    }
    SetActiveGripParticle(isActive && showEffect);
}

void GameBallManager::SetActiveGripParticle(bool isActive) {
    if (!m_objGripParticle) return;
    m_objGripParticle->SetActive(isActive);
    if (isActive) m_objGripParticle->SetPosition(m_startBallPosi);
}

// --- firing -------------------------------------------------------------------------------------

void GameBallManager::ShotBall(Vec3 target) {
    m_isSpeedUp = false;
    m_direction = GetDirection(target);
    m_isCollectComplete = false;
    // Without this, a volley fired after an arrival was already raised could not end its turn. The
    // delayed arrival is stopped below for the opposite reason: it would end this volley early.
    m_isArrivalRaised = false;
    StopRoutine(m_coroutineArriveLater);
    StopRoutine(m_coroutineShot);
    // A collect move still running ends here, so its completion cannot mark this volley collected.
    for (auto& ref : m_queueWaitBalls)
        if (GameBallItem* ball = ref.get(); ball && m_moveRoutines.count(ball)) {
            // An entry stays in m_moveRoutines after its move has finished, so this also reaches
            // balls already at rest; for those it merely drops the entry.
            StopMove(ball);
            ball->node()->SetActive(false);
        }
    m_coroutineShot = StartRoutine(ShotBallRoutine());
    StopRoutine(m_coroutineWatchVolley);
    m_coroutineWatchVolley = StartRoutine(WatchVolleyRoutine());
}

// Looks at the volley once per physics step. The landing and saw callbacks raise volleyProgress,
// which the net receives together with the firing state. A Bend leaves the watch running, while
// the other action ends the volley through RetrieveBall.
platform::Routine GameBallManager::WatchVolleyRoutine() {
    m_safetyNet.Begin(Data::Ingame().volleyProgress);
    while (true) {
        co_await platform::WaitPhysicsStep();
        // Ended: landed, sawn or called back (the retrieve button, a key brick, a replay).
        if (m_listShotBalls.empty() && !IsShooting()) break;
        const VolleySafetyNet::Action action =
            m_safetyNet.Step(Data::Ingame().volleyProgress, IsShooting(), platform::Time::fixedDeltaTime());
        if (action == VolleySafetyNet::Action::None) continue;
        if (m_onSafetyNet) {
            // The positions are gathered before the net acts, because RetrieveBall empties the
            // shot list.
            std::vector<Vec3> where;
            for (const auto& ref : m_listShotBalls)
                if (const GameBallItem* ball = ref.get()) where.push_back(ball->node()->position());
            m_onSafetyNet(action, where);
        }
        if (action == VolleySafetyNet::Action::Bend) {
            BendShotBalls();
            continue;
        }
        // As the retrieve button does: its sound, then the same call.
        SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::ballCollect);
        // Cleared before RetrieveBall, which can raise the arrival action: a ShotBall reached from
        // there stops whatever this handle names, and that would be the routine now running.
        m_coroutineWatchVolley.reset();
        RetrieveBall();
        co_return;
    }
    m_coroutineWatchVolley.reset();
}

// Side and angle are drawn anew for each ball, so balls flying the same path are likely to part. A
// side of -1 turns the flight clockwise.
void GameBallManager::BendShotBalls() {
    for (const auto& ref : m_listShotBalls) {
        GameBallItem* ball = ref.get();
        if (!ball || !ball->IsPhysicsActive()) continue;
        const float side = platform::Random::Range(0, 2) == 0 ? -1.f : 1.f;
        ball->Bend(side * platform::Random::Range(VolleySafetyNet::kBendMinDegrees,
                                                  VolleySafetyNet::kBendMaxDegrees));
    }
}

// Balls leave in queue order at physics steps 0, 3, 6 and so on. The queue is tested again for
// each shot, so a ball added to it meanwhile is fired too.
platform::Routine GameBallManager::ShotBallRoutine() {
    while (true) {
        if (m_queueWaitBalls.empty()) {
            ShowMarker(m_transdummyStartBall, false, m_startBallPosi);
            // The empty queue is noticed only after the pause that follows the last ball, so
            // IsShooting stays true three steps longer.
            m_coroutineShot.reset();
            co_return;
        }
        GameBallItem* ball = m_queueWaitBalls.front().get();
        m_queueWaitBalls.pop_front();
        if (ball) {
            StopMove(ball);
            platform::Node* n = ball->node();
            n->SetPosition({m_startBallPosi.x, m_startBallPosi.y, n->position().z});
            AddBall(ball, BALL_BELONG::SHOT);
            // Every volley may take each gate once: the ball's gate record starts empty.
            n->SetTag("Untagged");
            ball->ShotBall(m_direction, ShotSpeed());
            // Until the first landing the label counts waiting balls and drops with each shot;
            // afterwards it counts arrivals, which a shot does not change.
            if (!m_isArriveBall) ChangeBallCount();
        }
        for (int i = 0; i < kStepsBetweenBalls; ++i) co_await platform::WaitPhysicsStep();
    }
}

// Balls in flight change at once, by default from 12 to 24; those still waiting get the same speed
// from ShotSpeed when they leave. Calling it twice does not double twice, because m_speed itself
// stays as it is.
void GameBallManager::SpeedUp() {
    m_isSpeedUp = true;
    for (auto& ref : m_listShotBalls)
        if (GameBallItem* ball = ref.get()) ball->ChangeSpeed(m_speed * 2);
}

// --- landing and saws ---------------------------------------------------------------------------

void GameBallManager::CallbackOnCollisionEnd(GameBallItem* ball, float posiX) {
    if (!RemoveShotBall(ball)) return;  // not in flight (already collected)
    ++Data::Ingame().volleyProgress;
    platform::Node* n = ball->node();
    // Local y 0 gives the height of m_transRootBall. The field root is scaled, so local x is not
    // world x: at scale 0.5 a local 2 spans 1 world unit. The second SetPosition therefore puts
    // posiX back in world units and keeps the height just found.
    n->SetLocalPosition({posiX, 0, n->localPosition().z});
    Vec3 p = n->position();
    n->SetPosition({posiX, p.y, p.z});

    // The first landing of the volley fixes the next launch point. Sawn balls are already in the
    // arrive queue but never count as landed, so the test is the flag, not an empty queue.
    if (!m_isArriveBall) {
        m_isArriveBall = true;
        const float y = m_transRootBall ? m_transRootBall->position().y : p.y;
        m_arriveBallPosi = {VolleyRules::LandingX(posiX, kArriveLimitX), y, m_startBallPosi.z};
        SetBallCountPosition(m_arriveBallPosi);
        ShowMarker(m_transdummyArriveBall, true, m_arriveBallPosi);
        SumWaitAddBuffBall();
    }
    m_queueArriveBalls.emplace_back(ball);

    if (!m_listShotBalls.empty()) {
        MoveArriveBall(ball, false);
        return;
    }
    // Nothing is in flight now, but balls may still be waiting. Then the launch point must not
    // move yet, as the firing routine reads m_startBallPosi for each shot, and this roll is not
    // the last.
    MoveArriveBall(ball, m_queueWaitBalls.empty());
    if (!m_queueWaitBalls.empty()) return;  // the firing routine goes on
    m_startBallPosi = m_arriveBallPosi;
    RaiseArrive();
}

// A sawn ball is hidden without a roll, so when it ends the volley m_isCollectComplete is set
// here. If saws took the whole volley, m_arriveBallPosi still equals m_startBallPosi and the
// launch point stays put.
void GameBallManager::CallbackOnCollisionSawtooth(GameBallItem* ball) {
    if (!RemoveShotBall(ball)) return;
    ++Data::Ingame().volleyProgress;
    AddBall(ball, BALL_BELONG::ARRIVE);
    if (!m_listShotBalls.empty() || !m_queueWaitBalls.empty()) return;
    m_startBallPosi = m_arriveBallPosi;
    m_isCollectComplete = true;
    RaiseArrive();
}

void GameBallManager::RaiseArrive() {
    StopRoutine(m_coroutineArriveLater);
    if (m_isArrivalRaised) return;
    // Set before the action runs, so that a SetReady called from inside it can clear the flag; set
    // afterwards, it would mark the new turn as already ended.
    m_isArrivalRaised = true;
    if (m_actionBallArrive) m_actionBallArrive();
}

platform::Routine GameBallManager::RaiseArriveLater(float time) {
    co_await platform::WaitSeconds(time);
    // RaiseArrive stops the routine this handle names, so the handle is cleared first; otherwise
    // the routine would stop itself.
    m_coroutineArriveLater.reset();
    RaiseArrive();
}

void GameBallManager::MoveArriveBall(GameBallItem* ball, bool isLast) {
    platform::Node* n = ball->node();
    const Vec3 to{m_arriveBallPosi.x, m_arriveBallPosi.y, n->position().z};
    platform::Ref<GameBallItem> ref(ball);
    StartMove(ball, Util::Move::MoveBySpeed(n, n->position(), to, true, false, kArriveMoveSpeed,
                                            Util::Move::EASING_TYPE::linear, [this, ref, isLast] {
                                                if (isLast) m_isCollectComplete = true;
                                                ChangeBallCount();
                                                if (GameBallItem* b = ref.get()) b->node()->SetActive(false);
                                                ShowArriveEffect();
                                            }));
}

// Keeps one move per ball. While the manager is inactive nothing starts and the end callback does
// not run, so a caller that depends on it has to finish the move itself, as MoveBallByTime does.
void GameBallManager::StartMove(GameBallItem* ball, platform::Routine routine) {
    StopMove(ball);
    if (!isActiveAndEnabled()) return;
    m_moveRoutines[ball] = StartRoutine(std::move(routine));
}

void GameBallManager::StopMove(GameBallItem* ball) {
    auto it = m_moveRoutines.find(ball);
    if (it == m_moveRoutines.end()) return;
    StopRoutine(it->second);
    m_moveRoutines.erase(it);
}
