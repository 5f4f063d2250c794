#pragma once
// The round's state machine: the scene behaviour that plays one level from the moment the game
// scene becomes active until it is left. It is the one owner of the round state
// (Data::Ingame().m_state): the volley and the brick field report to it through callbacks, the
// round's screens and tools ask it (RequestState), and it changes the state, tells the listeners
// of Controller::Ingame::m_eventChangeGameState and then performs the state's entry actions. It
// turns touches into aiming and firing, and sequences the ball volley, the brick field, the
// effects and the round's screens.
//
// Entry actions of each state are in GameManager.cpp; the routines (opening sequence, turn end,
// continue, loss, clear, timers) in GameManagerRoutines.cpp; breaks, buff tiles, items and the
// replay of a turn in GameManagerEvents.cpp.
//
// The routines started by entry actions are not stopped by later state changes (except the two
// timers); each ends by itself, and the places where it matters refuse to leave CLEAR.
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "tables/GameState.h"
#include "tables/RuntimeRecords.h"
#include "tables/TileData.h"

namespace platform {
class Node;
}
class GameBallManager;
class GameBrickManager;
class GameEffectManager;
class TouchManager;
class EffectShake;

class GameManager : public platform::Behaviour {
public:
    // Aiming is cancelled below this world y.
    static constexpr float kCancelLineY = -5.0f;
    static constexpr double kSpeedUpTime = 5.0;
    static constexpr double kRetrieveBallGuideTime = 10.0;
    static constexpr int32_t kExclamationCombo = 20;    // more breaks than this in one turn
    static constexpr double kLaserSoundInterval = 0.1;  // seconds of real time

    // --- entry points ----------------------------------------------------------------------------
    // Changes the round state: the listeners are told, then the state's entry actions run. A change
    // asked for while that is under way (by an entry action or a listener) waits until it has
    // ended; waiting changes follow one another in the order they were asked for.
    void ChangeState(GAME_STATE state);
    // For the round's screens and tools, which hold no manager: the playing round's ChangeState;
    // with no round playing, the state is only set and told.
    static void RequestState(GAME_STATE state);
    // The entry actions of the state now in m_state.
    void ChangeGameState();
    void OnPointDown(platform::Vec3 position);
    void OnDrag(platform::Vec3 position);
    void OnPointUp(platform::Vec3 position);
    // The volley's arrival action: ends the turn (unless the round is cleared).
    void OnAllBallArrived();
    // The field's break listener, for every broken brick.
    void OnExplosionBrick(const std::shared_ptr<BaseBrickData>& brickData, bool isForce);
    // The field's buff listener, when a ball enters a buff tile.
    void OnCollisionBuff(const std::shared_ptr<GameBuffData>& buffData);
    // The HUD's buttons.
    void RetrieveBall();
    void RestoreStage();
    void UseItem(ItemData& itemData);
    void CloseTutorailPopup();
    // Holds the volley at its speed: the speed-up timer and the retrieve hint's timer stop.
    void StopTimerSpeedUp();

    // --- state, for the HUD and tests ------------------------------------------------------------
    bool IsSpeedUpTimerRunning() const { return m_coroutineTimerSpeedUp.IsRunning(); }
    bool IsRetrieveBallGuideTimerRunning() const { return m_coroutineTimerRetrieveBallGuide.IsRunning(); }
    bool isUpRandom90() const { return m_isUpRandom90; }
    // The physics step count when the current volley was fired.
    int64_t shotStep() const { return m_shotStep; }
    // The manager of the round now playing, or nullptr.
    static GameManager* Current();
    // A recorded release: the random tiles' angles as they were, then the shot at the target.
    void ReplayShot(platform::Vec3 target, float random90, float random360, bool isUpRandom90);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Scene references, wired by the game field builder.
    GameBallManager* m_ballManager = nullptr;
    GameBrickManager* m_brickManager = nullptr;
    GameEffectManager* m_effectManager = nullptr;
    TouchManager* m_touchManager = nullptr;
    EffectShake* m_effectShake = nullptr;
    platform::Node* m_objSpeedUp = nullptr;
    platform::Node* m_objRetrieveBallGuide = nullptr;
    platform::Node* m_objAimGuide = nullptr;
    platform::Node* m_objAlertDie = nullptr;

private:
    // Entry actions (GameManager.cpp).
    void First();
    void Ready();
    void CheckGuidePopup();
    void CheckTutorialSplash();
    void Release();
    void SetActive(platform::Node* node, bool isActive);

    // Routines (GameManagerRoutines.cpp).
    platform::Routine FirstEffect();
    platform::Routine SetNextRound();
    platform::Routine WaitEffect();
    platform::Routine Retry();
    platform::Routine Die();
    platform::Routine Clear();
    platform::Routine TimerSpeedUp();
    platform::Routine TimerRetrieveBallGuide();
    void CheckOpenBallAndMusic();
    void Shake(float power, float time, std::function<void()> onComplete = {});

    // Events (GameManagerEvents.cpp).
    void ApplyItem(ItemData& itemData, bool isFree);
    void UpdateRandomAngles(float deltaTime);

    std::deque<GAME_STATE> m_queueState;  // changes asked for during a change, in order
    bool m_isChangingState = false;
    platform::RoutineHandle m_coroutineTimerSpeedUp;
    platform::RoutineHandle m_coroutineTimerRetrieveBallGuide;
    bool m_isUpRandom90 = false;
    int64_t m_shotStep = 0;
    double m_lastPlayLaserSound = -1.0;  // real time; below zero before the first play
};
