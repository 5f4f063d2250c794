// The round's routines: the opening sequence, the end of a turn, the continue, the loss, the
// clear and the two timers of a volley.
#include <cmath>

#include "effects/EffectShake.h"
#include "effects/GameEffectManager.h"
#include "field/GameBrickManager.h"
#include "platform/Lifetime.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerLevel.h"
#include "round/GameBallManager.h"
#include "round/GameManager.h"
#include "round/RoundJournal.h"
#include "round/RoundScreens.h"
#include "services/AnalyticsManager.h"
#include "shell/SceneLayout.h"
#include "shell/SoundFacade.h"
#include "shell/SoundManager.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

namespace {

namespace Ingame = Controller::Ingame;
using platform::NextFrame;
using platform::WaitSeconds;
using platform::WaitWhile;

constexpr double kFirstEffectWait = 0.5;
constexpr double kStartItemWait = 0.5;
constexpr double kBeforeFirstWait = 0.3;
constexpr double kRetryWait = 0.15;
constexpr int kRetryLines = 3;
constexpr double kDieWait = 1.0;
constexpr double kClearWait = 0.2;
constexpr float kClearMusicVolume = 0.5f;

// Near-opaque backdrop that swallows touches and is drawn under its popup; the continue, result
// and new-music popups share it.
constexpr PopupBackdrop kModal{0.9f, true, true};

void PlayEffect(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

}  // namespace

// A missing shake effect must not swallow the callback: onComplete then runs at once, within this
// call. With an effect present, the callback is handed over to PlayShake.
void GameManager::Shake(float power, float time, std::function<void()> onComplete) {
    if (m_effectShake)
        m_effectShake->PlayShake(power, time, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

platform::Routine GameManager::FirstEffect() {
    m_ballManager->SetFirst();
    RoundScreens::Get().OpenPopup("UIPopupStartEffect", {0, true, true});
    co_await m_brickManager->SetFirstBrick();
    co_await WaitSeconds(kFirstEffectWait);
    while (RoundScreens::Get().IsOpen("UIPopupStartEffect")) co_await NextFrame();
    co_await m_brickManager->ShowBombBrickEffect([this] { Shake(0.4f, 0.5f); });

    // A classic round has no start items (its choice was emptied when it was prepared).
    const std::vector<START_ITEM_TYPE> startItems = Data::Ingame().m_listEnableStartItem;
    for (START_ITEM_TYPE type : startItems) {
        switch (type) {
            case START_ITEM_TYPE::LASER:
                m_brickManager->AddStartItemLaser();
                break;
            case START_ITEM_TYPE::ROCKET:
                m_brickManager->AddStartItemRocket();
                break;
            case START_ITEM_TYPE::SPLASH:
                m_brickManager->AddStartItemSplashBall();
                break;
        }
    }
    if (!startItems.empty()) co_await WaitSeconds(kStartItemWait);
    if (!Data::Ingame().IsClassic()) Ingame::UseStartItem();
    co_await WaitSeconds(kBeforeFirstWait);
    ChangeState(GAME_STATE::FIRST);
}

platform::Routine GameManager::SetNextRound() {
    StopTimerSpeedUp();
    co_await WaitEffect();
    if (Data::Ingame().brickCombo > kExclamationCombo)
        RoundScreens::Get().OpenPopup("UIPopupExclamation", {0, false, true});
    Ingame::SetRoundGem(0);
    m_brickManager->SetNextRound([this] {
        if (Data::Ingame().m_state != GAME_STATE::CLEAR) ChangeState(GAME_STATE::CHECK);
    });
    m_ballManager->SetNextRound();
}

// Three waits in a fixed order: effects, ball collection, exclamation popup. A condition that has
// been passed is not tested again, so an effect that starts during a later wait does not hold the
// caller back.
platform::Routine GameManager::WaitEffect() {
    GameEffectManager* effects = m_effectManager;
    GameBallManager* balls = m_ballManager;
    co_await WaitWhile([effects] { return effects->IsAnyEffect(); });
    co_await platform::WaitUntil([balls] { return balls->m_isCollectComplete; });
    co_await WaitWhile([] { return RoundScreens::Get().IsOpen("UIPopupExclamation"); });
}

platform::Routine GameManager::Retry() {
    // The loss paused the music; the continued round gets the player's track back.
    SoundFacade::Get().PlayBGM(SceneLayout::SelectedTrack());
    co_await WaitSeconds(kRetryWait);
    for (int i = 0; i < kRetryLines; ++i) {
        if (m_brickManager->RemoveLastLineContinue()) {
            PlayEffect(SOUND_EFFECT_TYPE::boom);
            co_await WaitSeconds(kRetryWait);
        }
    }
    if (Data::Ingame().m_state == GAME_STATE::CLEAR) co_return;
    // The removed lines may have held the last bricks that had to break: the end-of-turn check
    // clears the level then, instead of asking for a volley at an empty field.
    ChangeState(m_brickManager->IsClear() ? GAME_STATE::CHECK : GAME_STATE::READY);
}

platform::Routine GameManager::Die() {
    StopTimerSpeedUp();
    Shake(0.4f, 0.5f);
    co_await WaitSeconds(kDieWait);
    SoundFacade::Get().PlayBGM(SOUND_BGM_TYPE::NONE);
    const auto& data = Data::Ingame();
    if (Ingame::IsEnableContinue()) {
        RoundScreens::Get().OpenPopup("UIPopupContinue", kModal);
    } else if (data.IsClassic()) {
        RoundJournal::End("lose");
        Ingame::FinishClassic();
        RoundScreens::Get().OpenPopup(kClassicResultPopup, kModal);
    } else {
        RoundJournal::End("lose");
        RoundScreens::Get().OpenPopup("UIPopupResult", kModal);
        AnalyticsManager::Instance().LevelFail(data.level);
        Controller::Level::SetEnableAdsSplash(true);
    }
}

// Recalls the balls before waiting, because WaitEffect does not finish until the ball manager
// reports the collection complete.
platform::Routine GameManager::Clear() {
    StopTimerSpeedUp();
    m_ballManager->RetrieveBall();  // its arrival is ignored: the round is cleared
    // The facade may be backed by another implementation; the volume is lowered only when it
    // really is a SoundManager.
    if (auto* sound = dynamic_cast<SoundManager*>(&SoundFacade::Get()))
        sound->ChangeBGMVolume(kClearMusicVolume);
    co_await WaitSeconds(kClearWait);
    co_await WaitEffect();
    CheckOpenBallAndMusic();
}

// With two tracks queued, the first call announces one and returns; closing it calls this method
// again for the second, and closing that one finds the list empty and opens the result.
void GameManager::CheckOpenBallAndMusic() {
    // Every ball skin is owned from the start, so no ball is ever announced; the tracks that the
    // clear opened are, one after another, each announcement opening the next.
    auto& openMusic = Data::Music().listOpenMusic;
    while (!openMusic.empty()) {
        MusicData* music = openMusic.front();
        // Removed before it is announced, so the call made on closing sees only the remaining
        // tracks. A track whose popup fails to open is dropped and the loop tries the next.
        openMusic.erase(openMusic.begin());
        // The callback may run long after this call, so it holds a Ref and does nothing if the
        // manager is gone by then.
        platform::Ref<GameManager> self(this);
        auto next = [self] {
            if (GameManager* manager = self.get()) manager->CheckOpenBallAndMusic();
        };
        if (RoundScreens::Get().OpenOpenMusic(music, kModal, next)) return;
    }
    SoundFacade::Get().PlayBGM(SOUND_BGM_TYPE::NONE);
    RoundScreens::Get().OpenPopup("UIPopupResult", kModal);
}

// On physics steps, as the volley itself: the balls speed up after the first step that takes
// the volley past kSpeedUpTime, the same step at any frame rate.
platform::Routine GameManager::TimerSpeedUp() {
    const auto steps =
        static_cast<int64_t>(std::floor(kSpeedUpTime / platform::Time::fixedDeltaTime() + 1e-6)) + 1;
    for (int64_t i = 0; i < steps; ++i) co_await platform::WaitPhysicsStep();
    SetActive(m_objSpeedUp, true);
    m_ballManager->SpeedUp();
    StopRoutine(m_coroutineTimerRetrieveBallGuide);
    m_coroutineTimerRetrieveBallGuide = StartRoutine(TimerRetrieveBallGuide());
    m_coroutineTimerSpeedUp.reset();
}

platform::Routine GameManager::TimerRetrieveBallGuide() {
    co_await WaitSeconds(kRetrieveBallGuideTime);
    SetActive(m_objRetrieveBallGuide, true);
    m_coroutineTimerRetrieveBallGuide.reset();
}
