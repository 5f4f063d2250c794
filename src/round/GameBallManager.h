#pragma once
// The ball volley: every ball of the round and the cycle of one turn. Balls wait at the launch
// point, leave one every three physics steps in the aimed direction, land on the floor (the
// first landing fixes the next launch point) and roll there; when none is in flight and none
// waits, the arrival action ends the turn. It also shows the ball count, the launch and landing
// markers, the landing flash, the grip particle and the aiming line.
//
// Each ball is in exactly one of three collections: the wait queue (inactive, at the launch
// point), the shot list (in flight) and the arrive queue (landed, sawn or collected this
// volley). Balls are pooled for the round: firing creates none, and they are destroyed only
// when the volley shrinks.
//
// The node layout (made by the game field builder): m_transRootMap is the field root, scaled by
// 11 / mapX; m_transRootBall, under it, is the parent of every ball; its world position is the
// first launch point and its world y the height of the launch line. Init keeps that world
// position while it scales the root.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "round/VolleySafetyNet.h"
#include "tables/ItemTypes.h"
#include "tables/TileData.h"

namespace platform {
class Node;
class SpriteRenderer;
class TextRenderer;
class Sprite;
}  // namespace platform
class GameBallItem;
class GameEffectManager;
class BallDirectionLine;
class EffectBuffAddBall;

class GameBallManager : public platform::Behaviour {
public:
    enum class BALL_BELONG : int32_t { WAIT = 0, SHOT = 1, ARRIVE = 2 };

    static constexpr const char* kBallTemplate = "GameBallItem";
    // Ball speed of a volley, world units per second (doubled by the speed-up).
    static constexpr float kDefaultSpeed = 12.f;
    // Physics steps between two balls of a volley.
    static constexpr int kStepsBetweenBalls = 3;
    // The landing point stays this far inside the field.
    static constexpr float kArriveLimitX = 3.4f;
    static constexpr float kArriveMoveSpeed = 20.f;  // world units per second
    static constexpr float kCollectMoveTime = 0.4f;  // seconds

    // --- round flow (called by the round state machine) ----------------------------------------
    void Init(std::function<void()> actionBallArrive);
    void SetFirst();
    void SetReady();
    // Starts the volley towards the world point `target`; the first ball leaves at once.
    void ShotBall(platform::Vec3 target);
    void SetDirectLine(platform::Vec3 target, bool isCurve);
    void SetActiveDirectionLine(bool isActive, bool showEffect);
    void SetActiveGripParticle(bool isActive);
    void SpeedUp();
    // Collects every ball now and raises the arrival action.
    void RetrieveBall();
    // Collects every ball now and raises the arrival action `time` seconds later.
    void RetrieveBallWaitTime(float time);
    void SetNextRound();
    // The turn restarts where it began: balls back to the launch point, no arrival action.
    void RestoreStage();
    // Every waiting and landed ball back to layer "ball", physics off, look refreshed.
    void SetDisableSplashBall();
    void ApplyItem(ITEM_TYPE type);
    // The extra ball of the advert offer: the add-ball effect, then onComplete.
    void AddBallWithAds(std::function<void()> onComplete = {});
    void AddBuffBall(const std::shared_ptr<GameBuffData>& buffData);
    void SumWaitAddBuffBall();
    platform::Vec3 GetStartBallPosi() const { return m_startBallPosi; }
    // The clamped shot direction towards a world point: every shot goes upwards, at least
    // atan(1/15) above the horizontal.
    platform::Vec2 GetDirection(platform::Vec3 target) const;

    // --- ball reports ------------------------------------------------------------------------
    void CallbackOnCollisionEnd(GameBallItem* ball, float posiX);
    void CallbackOnCollisionSawtooth(GameBallItem* ball);

    // --- safety net (VolleySafetyNet.h) --------------------------------------------------------
    // Told whenever the net bends the balls in flight or calls them back, with where they were.
    using OnSafetyNet = std::function<void(VolleySafetyNet::Action, const std::vector<platform::Vec3>&)>;
    OnSafetyNet m_onSafetyNet;

    // --- state, for the round and tests --------------------------------------------------------
    bool m_isCollectComplete = true;
    platform::Vec3 arriveBallPosi() const { return m_arriveBallPosi; }
    bool isArriveBall() const { return m_isArriveBall; }
    bool isSpeedUp() const { return m_isSpeedUp; }
    bool isSplashBall() const { return m_isSplashBall; }
    bool IsShooting() const { return m_coroutineShot.IsRunning(); }
    size_t WaitCount() const { return m_queueWaitBalls.size(); }
    size_t ShotCount() const { return m_listShotBalls.size(); }
    size_t ArriveCount() const { return m_queueArriveBalls.size(); }
    size_t TotalCount() const { return WaitCount() + ShotCount() + ArriveCount(); }
    const std::vector<platform::Ref<GameBallItem>>& shotBalls() const { return m_listShotBalls; }
    // Balls the volley should have now: the base count and every bonus.
    int32_t GetBallCount() const;

    void OnEnable() override;
    void OnDisable() override;

    // Scene references, wired by the game field builder.
    GameEffectManager* m_effectManager = nullptr;
    platform::Node* m_transRootMap = nullptr;
    platform::Node* m_transRootBall = nullptr;
    platform::TextRenderer* m_textBallCount = nullptr;
    // A dark pill under the count, so that it stays readable over the danger alert's marks.
    platform::SpriteRenderer* m_spriteBallCountBack = nullptr;
    platform::Node* m_transdummyStartBall = nullptr;
    platform::Node* m_transdummyArriveBall = nullptr;
    platform::Node* m_objArriveLight = nullptr;
    platform::SpriteRenderer* m_spriteRendererStartBall = nullptr;
    platform::SpriteRenderer* m_spriteRendererArriveBall = nullptr;
    BallDirectionLine* m_ballLine = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteSkillBall;
    platform::Node* m_objSplashEffect = nullptr;
    platform::Node* m_objEffectChangeOriginBall = nullptr;
    platform::Node* m_objGripParticle = nullptr;
    float m_speed = kDefaultSpeed;

private:
    void SetWaitBall();
    GameBallItem* CreateBall();
    void AddBall(GameBallItem* ball, BALL_BELONG belong);
    bool RemoveShotBall(GameBallItem* ball);
    platform::Routine ShotBallRoutine();
    platform::Routine WatchVolleyRoutine();
    void BendShotBalls();
    void MoveArriveBall(GameBallItem* ball, bool isLast);
    void MoveBallByTime(GameBallItem* ball, bool isLast);
    void StartMove(GameBallItem* ball, platform::Routine routine);
    void StopMove(GameBallItem* ball);
    void CollectBall();
    platform::Routine RaiseArriveLater(float time);
    void RaiseArrive();
    void ChangeBallCount();
    void SetBallCountPosition(platform::Vec3 posi);
    void FitBallCountBack();
    void ShowArriveEffect();
    void SetBallSptite();
    platform::Routine HideSplashEffect(float delay);
    void ShowMarker(platform::Node* marker, bool isShow, platform::Vec3 posi);
    void ChangeBall();
    void OnTokenArrived(BUFF_TYPE type);
    float ShotSpeed() const { return m_isSpeedUp ? m_speed * 2 : m_speed; }

    platform::Vec2 m_direction{0, 1};
    platform::Vec3 m_startBallPosi{};
    platform::Vec3 m_arriveBallPosi{};
    bool m_isArriveBall = false;
    bool m_isSplashBall = false;
    bool m_isSpeedUp = false;
    int32_t m_addBallByClearLevel = 0;
    platform::RoutineHandle m_coroutineShot;
    platform::RoutineHandle m_coroutineArriveEffect;
    platform::RoutineHandle m_coroutineHideSplash;
    platform::RoutineHandle m_coroutineArriveLater;
    platform::RoutineHandle m_coroutineWatchVolley;
    VolleySafetyNet m_safetyNet;
    std::function<void()> m_actionBallArrive;
    std::deque<platform::Ref<GameBallItem>> m_queueWaitBalls;
    std::vector<platform::Ref<GameBallItem>> m_listShotBalls;
    std::deque<platform::Ref<GameBallItem>> m_queueArriveBalls;
    // The arrival action has been raised for this turn. It is raised once per turn; a turn begins
    // when the balls wait for the aim (SetReady), so an item that breaks the last brick while the
    // player aims still ends the turn, and a retrieve after the key brick's delayed arrival, or a
    // second press of the retrieve button, does not end it twice.
    bool m_isArrivalRaised = false;
    // The running landing or collecting move of each ball; a ball fired again leaves its move.
    std::unordered_map<const GameBallItem*, platform::RoutineHandle> m_moveRoutines;
};
