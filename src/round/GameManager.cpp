// The state machine's entry actions and touch handling.
#include "round/GameManager.h"

#include "effects/GameEffectManager.h"
#include "field/GameBrickManager.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "progression/ControllerClassic.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerLevel.h"
#include "round/GameBallManager.h"
#include "round/RoundJournal.h"
#include "round/RoundScreens.h"
#include "round/TouchManager.h"
#include "save/SaveHolders.h"
#include "services/AnalyticsManager.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

namespace {

namespace Ingame = Controller::Ingame;

// The manager of the round now playing, for RequestState.
platform::Ref<GameManager>& Playing() {
    static platform::Ref<GameManager> playing;
    return playing;
}

// Aiming and shooting are accepted in these two states. In the others the touch handlers ignore
// the pointer, apart from hiding the aiming line on release.
bool IsAimState() {
    const GAME_STATE s = Data::Ingame().m_state;
    return s == GAME_STATE::READY || s == GAME_STATE::FIRST;
}

}  // namespace

void GameManager::OnEnable() {
    Playing() = this;
    // A replay takes its shots from the journal, never from the pointer.
    if (m_touchManager && !RoundJournal::IsReplaying())
        m_touchManager->SetEvent([this](platform::Vec3 p) { OnPointDown(p); },
                                 [this](platform::Vec3 p) { OnDrag(p); },
                                 [this](platform::Vec3 p) { OnPointUp(p); });
    // Runs the INIT actions before OnEnable returns, so the touch handlers above have to be
    // registered first and the manager references must already be set.
    ChangeState(GAME_STATE::INIT);
}

void GameManager::OnDisable() {
    // Clears the entry only if it is still this manager. When a new round's manager is enabled
    // before the old one is disabled, the new registration survives.
    if (Playing() == this) Playing().reset();
    m_queueState.clear();
}

// Entry actions often request the next state themselves. Such a nested call just queues its state
// and returns, and the outermost call's loop picks it up once the current action has finished.
// INIT, for example, queues FISRT_EFFECT, which starts after the whole INIT case is done. Without
// the queue, actions would run inside one another and the rest of the older one would act on a
// newer state.
void GameManager::ChangeState(GAME_STATE state) {
    m_queueState.push_back(state);
    if (m_isChangingState) return;
    m_isChangingState = true;
    // Checked before every step, because an action may disable this object. The states still
    // waiting are then not entered, and OnDisable empties the queue.
    while (!m_queueState.empty() && isActiveAndEnabled()) {
        const GAME_STATE next = m_queueState.front();
        m_queueState.pop_front();
        Ingame::ChangeState(next);
        ChangeGameState();
    }
    m_isChangingState = false;
}

// Entry point for code that has no manager at hand. With an active manager the request goes
// through its queue and the entry action runs; otherwise just the state in the round data is
// changed.
void GameManager::RequestState(GAME_STATE state) {
    if (GameManager* playing = Playing().get(); playing && playing->isActiveAndEnabled())
        playing->ChangeState(state);
    else
        Ingame::ChangeState(state);
}

void GameManager::SetActive(platform::Node* node, bool isActive) {
    if (node) node->SetActive(isActive);
}

// Runs the entry action for the state already stored in the round data, so Ingame::ChangeState has
// to come first, as in the loop above.
void GameManager::ChangeGameState() {
    auto& data = Data::Ingame();
    m_ballManager->SetActiveGripParticle(false);
    switch (data.m_state) {
        case GAME_STATE::INIT:
            m_ballManager->SetActiveDirectionLine(false, true);
            if (data.IsClassic())
                Controller::Classic::StartRound();
            else
                AnalyticsManager::Instance().LevelStart(data.level);
            m_effectManager->SetMapSize();
            m_brickManager->Init(
                [this](const std::shared_ptr<BaseBrickData>& brick, bool isForce) {
                    OnExplosionBrick(brick, isForce);
                },
                [this](const std::shared_ptr<GameBuffData>& buff) { OnCollisionBuff(buff); });
            m_ballManager->Init([this] { OnAllBallArrived(); });
            // Comes after the ball manager's Init, so the journal starts from the ball count of
            // this round.
            RoundJournal::Begin(m_ballManager->GetBallCount());
            SetActive(m_objAlertDie, false);
            StopTimerSpeedUp();
            ChangeState(GAME_STATE::FISRT_EFFECT);
            break;
        case GAME_STATE::FISRT_EFFECT:
            StartRoutine(FirstEffect());
            break;
        case GAME_STATE::FIRST:
            First();
            break;
        case GAME_STATE::SHOT:
            // Marks the physics step at which the volley began. RetrieveBall records its moment
            // relative to this: a shot at step 1200 and a retrieve at step 1450 are logged as 250,
            // which does not depend on how long the player aimed.
            m_shotStep = platform::World::Get().clock().physicsSteps;
            // The old timer is stopped before a new one starts, so two volleys never have speed-up
            // timers running side by side.
            StopRoutine(m_coroutineTimerSpeedUp);
            m_coroutineTimerSpeedUp = StartRoutine(TimerSpeedUp());
            SetActive(m_objAlertDie, false);
            m_ballManager->SetActiveDirectionLine(false, true);
            m_brickManager->ShotBall();
            RoundScreens::Get().ClosePopup("UIPopupTutorialFocusItem");
            RoundScreens::Get().ClosePopup("UIPopupGuideChangeBallSkin");
            break;
        case GAME_STATE::NEXT_ROUND:
            StartRoutine(SetNextRound());
            break;
        // Nothing happens on entering these states except that the grip particle goes off. The
        // machine rests there until another state is requested.
        case GAME_STATE::WAIT_EVENT:
        case GAME_STATE::USE_ITEM:
        case GAME_STATE::NONE:
            break;
        case GAME_STATE::CHECK:
            RoundJournal::Check();
            StopTimerSpeedUp();
            Ingame::SetSplash(false, false);
            Ingame::SetPrevSplashEnergy();
            m_ballManager->SetDisableSplashBall();
            if (data.IsClassic()) Controller::Classic::ReachTurn(data.Turn(), data.score);
            // Clear is tested before die, so a field that meets both conditions counts as cleared.
            // The alert is considered only when the round goes on, and stays lit until the next
            // SHOT switches it off.
            if (m_brickManager->IsClear()) {
                ChangeState(GAME_STATE::CLEAR);
            } else if (m_brickManager->IsDie()) {
                ChangeState(GAME_STATE::DIE);
            } else {
                if (m_brickManager->IsAlertDie()) SetActive(m_objAlertDie, true);
                ChangeState(GAME_STATE::READY);
            }
            break;
        case GAME_STATE::READY:
            Ready();
            break;
        case GAME_STATE::RETRY:
            RoundJournal::Action("continue",
                                 {{"gems", data.continueGemCount}, {"ads", !data.isEnableContinueAds}});
            StartRoutine(Retry());
            break;
        case GAME_STATE::DIE:
            StartRoutine(Die());
            break;
        case GAME_STATE::CLEAR:
            RoundJournal::End("clear");
            Controller::Level::ClearLevel();
            StartRoutine(Clear());
            break;
        case GAME_STATE::Release:
            RoundJournal::End("abandon");  // nothing when the round already ended
            m_brickManager->Release();
            Ingame::FinishClassic();  // a classic round left from the pause popup
            AnalyticsManager::Instance().SendStageGem();
            Release();
            break;
    }
}

// This runs inside the state loop, so asking for READY only queues it, and the guide popup check
// at the end comes before Ready(). With the ad balls enabled, READY waits for their callback, but
// the popup check does not.
void GameManager::First() {
    auto& data = Data::Ingame();
    Ingame::SetScore(100);
    Ingame::SetScore(0);
    if (data.level <= 1) SetActive(m_objAimGuide, true);
    if (data.enableAddBallWithAds)
        m_ballManager->AddBallWithAds([this] { ChangeState(GAME_STATE::READY); });
    else
        ChangeState(GAME_STATE::READY);
    CheckGuidePopup();
}

// Opens at most one popup. A free item takes precedence and returns early, leaving the ball skin
// flag untouched, so that popup can still appear in a later round from level 3 on.
void GameManager::CheckGuidePopup() {
    auto& data = Data::Ingame();
    if (data.freeItemInfo) {
        if (m_touchManager) m_touchManager->DisableTouching();
        RoundScreens::Get().OpenTutorialItem(data.freeItemInfo->type, {0.9f, true, true});
        return;
    }
    SaveLocalUserData* local = Data::User().userData.saveLocalData;
    if (local && !local->isShowBallSkinPopup && data.level > 2) {
        local->isShowBallSkinPopup = true;
        RoundScreens::Get().OpenPopup("UIPopupGuideChangeBallSkin", {0, false, true});
    }
}

void GameManager::Ready() {
    Data::Ingame().brickCombo = 0;
    StopTimerSpeedUp();
    CheckTutorialSplash();
    m_ballManager->SetReady();
    m_brickManager->SetReady();
}

// Needs an energy count above 4, so 4 does nothing and 5 qualifies. The flag is set before the
// popup opens, which keeps the next READY from opening it again.
void GameManager::CheckTutorialSplash() {
    SaveLocalUserData* local = Data::User().userData.saveLocalData;
    if (Data::Ingame().splashEnergyCount <= 4 || !local || local->isShowSplashTutorial) return;
    if (m_touchManager) m_touchManager->DisableTouching();
    local->isShowSplashTutorial = true;
    RoundScreens::Get().OpenPopup("UIPopupTutorialSplash", {0.9f, true, true});
}

void GameManager::Release() {
    RoundScreens::Get().ClosePopup("UIPopupTutorialFocusItem");
    RoundScreens::Get().ClosePopup("UIPopupExclamation");
}

void GameManager::CloseTutorailPopup() {
    RoundScreens::Get().ClosePopup("UIPopupTutorialFocusItem");
}

// Stops both timers before hiding their icons, so that neither timer can switch its icon back on
// afterwards.
void GameManager::StopTimerSpeedUp() {
    StopRoutine(m_coroutineTimerSpeedUp);
    StopRoutine(m_coroutineTimerRetrieveBallGuide);
    SetActive(m_objSpeedUp, false);
    SetActive(m_objRetrieveBallGuide, false);
}

// --- touch ----------------------------------------------------------------------------------------

void GameManager::OnPointDown(platform::Vec3 position) {
    if (!IsAimState()) return;
    SetActive(m_objAimGuide, false);
    m_ballManager->SetActiveDirectionLine(true, true);
    m_ballManager->SetDirectLine(position, false);
}

void GameManager::OnDrag(platform::Vec3 position) {
    if (!IsAimState()) return;
    // Dragging below the line hides the aim without ending the touch, and moving back up shows it
    // again. Releasing there cancels the shot, since OnPointUp tests the same limit; a position
    // exactly on the line still counts as aiming.
    if (position.y < kCancelLineY) {
        m_ballManager->SetActiveDirectionLine(false, true);
        return;
    }
    SetActive(m_objAimGuide, false);
    m_ballManager->SetActiveDirectionLine(true, true);
    m_ballManager->SetDirectLine(position, false);
}

void GameManager::OnPointUp(platform::Vec3 position) {
    if (IsAimState() && position.y >= kCancelLineY) {
        SetActive(m_objAimGuide, false);
        m_ballManager->SetDirectLine(position, false);
        // Recorded before the balls leave, together with the current angles of the random tiles
        // and the sweep direction. These are the values ReplayShot puts back, and taking them
        // later could capture angles that have already moved on.
        RoundJournal::Shot(position, Data::Ingame().random90, Data::Ingame().random360, m_isUpRandom90);
        m_ballManager->ShotBall(position);
        ChangeState(GAME_STATE::SHOT);
    }
    m_ballManager->SetActiveDirectionLine(false, true);
}

void GameManager::OnAllBallArrived() {
    // Balls may still land after the round was won. Without this check their arrival would pull
    // the machine out of CLEAR into another turn.
    if (Data::Ingame().m_state == GAME_STATE::CLEAR) return;
    ChangeState(GAME_STATE::NEXT_ROUND);
}

void GameManager::RetrieveBall() {
    RoundJournal::Action("retrieve", {{"vstep", platform::World::Get().clock().physicsSteps - m_shotStep}});
    m_ballManager->RetrieveBall();
}

GameManager* GameManager::Current() {
    return Playing().get();
}

// Restores the recorded angles first, then takes the same path as a real release. The shot
// therefore still needs an aiming state and a target at or above the cancel line; otherwise the
// angles change but no ball is fired.
void GameManager::ReplayShot(platform::Vec3 target, float random90, float random360, bool isUpRandom90) {
    Data::Ingame().random90 = random90;
    Data::Ingame().random360 = random360;
    m_isUpRandom90 = isUpRandom90;
    OnPointUp(target);
}

// The random tiles' angles sweep on physics steps, so a volley meets the same angles whatever
// the frame rate.
void GameManager::FixedUpdate() {
    UpdateRandomAngles(platform::Time::fixedDeltaTime());
}
