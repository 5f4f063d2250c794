/*
 * Plays the outcome of a finished round and leaves the round once the popup has closed. For a
 * clear, OnEnable shows the stars and the piggy bank as they were before it; after the opening
 * animation ClearSequence runs the stars, the gems and the bonus one after another up to the new
 * state. While that sequence runs, m_isEffecting makes the buttons and the back key do nothing.
 * The ways out only record m_closeType and close; OnCompleteCloseAniamtion then releases the round
 * and picks the destination.
 */
#include "screens/round/UIPopupResult.h"

#include <algorithm>
#include <memory>

#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerAchievement.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerSetting.h"
#include "round/GameManager.h"
#include "screens/round/InterstitialStep.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UICoinPig.h"
#include "screens/round/UIPopupReady.h"
#include "screens/round/UIPopupReview.h"
#include "screens/round/UIResultParts.h"
#include "services/GameServiceManager.h"
#include "shell/PopupByName.h"
#include "shell/SceneLobby.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

namespace Ingame = Controller::Ingame;

LevelData* RoundLevel() {
    return Data::Level().GetLevelData(Data::Ingame().level);
}

// Reads the saved record, which already includes the clear being shown. A level without data or a
// record counts as 0 stars.
int32_t CurrentStarCount() {
    const LevelData* level = RoundLevel();
    return level && level->saveData ? level->saveData->star : 0;
}

CoinPigData& Bank() {
    return Data::CoinPig().coinPigData;
}

// Does nothing when there is no cleared level to report.
void ReportLastClearLevel() {
    if (LevelData* last = Data::Level().GetLastClearLevelData())
        GameServiceManager::Instance().ReportLeaderboard(last->level,
                                                         Controller::Achievement::GetLeaderboardID());
}

void OpenReady() {
    UIManager::Instance().OpenPopup<UIPopupReady>();
}

}  // namespace

bool UIPopupResult::IsClear() const {
    return Data::Ingame().m_state == GAME_STATE::CLEAR;
}

int32_t UIPopupResult::PrevStarCount() {
    const LevelData* level = RoundLevel();
    if (!level) return 0;
    // prevStarCount belongs to the clear that just happened; a lost round has no such clear, and
    // the record may still hold an older clear's value.
    if (Data::Ingame().m_state == GAME_STATE::CLEAR) return level->prevStarCount;
    return level->saveData ? level->saveData->star : 0;
}

// The two looks of the next button are separate nodes, so they are switched together with the flag
// and exactly one is meant to show.
void UIPopupResult::SetEffecting(bool isEffecting) {
    m_isEffecting = isEffecting;
    RoundUi::SetActive(m_objDisableNext, isEffecting);
    RoundUi::SetActive(m_objEnableNext, !isEffecting);
}

void UIPopupResult::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    Controller::PlayTime::m_eventChangePlayTime.Subscribe(this, [this] { RefreshTimeAlert(); });
    Controller::DailyFree::m_eventChangeDailyFree.Subscribe(this, [this] { RefreshDailyFreeAlert(); });
    const bool clear = IsClear();
    RoundUi::Play(clear ? SOUND_EFFECT_TYPE::complete : SOUND_EFFECT_TYPE::failed);
    RoundUi::SetActive(m_objClearEffect, false);
    m_isEffecting = false;
    // Next looks disabled until the opening animation ends, where both outcomes go through
    // SetEffecting.
    RoundUi::SetActive(m_objDisableNext, true);
    RoundUi::SetActive(m_objEnableNext, false);
    // Attached once and kept, so that enabling the popup again doesn't add a second gem display or
    // pig.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    if (!m_coinPig) m_coinPig = UICoinPig::Attach(m_transPig);

    // A clear shows next and the small retry, a failure only the wide retry.
    RoundUi::SetActive(m_btnNext, clear);
    RoundUi::SetActive(m_btnRetry, clear);
    RoundUi::SetActive(m_btnRetryFail, !clear);
    // Home beside the three buttons of a clear, or beside the failed layout's wide retry.
    if (auto* home = m_btnLobby ? ui::RectTransform::Of(m_btnLobby->node()) : nullptr)
        home->SetAnchoredPosition({clear ? kHomeClearX : kHomeFailX, home->anchoredPosition().y});

    // All stars are reset first, then those already held are marked. With one star held before,
    // star 0 gets WAIT_EFFECT while 1 and 2 stay DISABLE until StarEffect reaches them.
    const int32_t prev = PrevStarCount();
    for (size_t i = 0; i < m_arrayUIStars.size(); ++i) {
        if (m_arrayUIStars[i])
            m_arrayUIStars[i]->SetData(static_cast<int32_t>(i), UIResultStar::STAR_STATE::DISABLE, {});
        RoundUi::SetActive(m_arrayGems[i], false);
    }
    for (int32_t i = 0; i < std::min<int32_t>(prev, 3); ++i)
        if (UIResultStar* star = m_arrayUIStars[static_cast<size_t>(i)])
            star->SetData(i, UIResultStar::STAR_STATE::WAIT_EFFECT, {});

    // Starts from the coins before this clear; OnGemLanded raises the shown value as the gems
    // arrive.
    m_coinPigValue = Bank().prevCoin;
    if (m_coinPig) m_coinPig->SetData(m_coinPigValue);

    const int32_t a = UIResultLevelBonus::Progress();
    // On a first clear with Progress() at 3 the gauge starts one step back, at 2, and
    // ClearSequence later runs ShowLevelClearEffect on it. In the other cases ChangeBonus sets it
    // at once.
    if (clear && a <= 5 && Data::Ingame().isFirstClearMap) {
        if (m_levelBonus) m_levelBonus->ChangeLevelGauge(a - 1);
    } else {
        // No gems fly after a failure, so the pig drops the earlier value right away.
        if (!clear && m_coinPig) m_coinPig->SetData();
        if (m_levelBonus) m_levelBonus->ChangeBonus();
    }
    RefreshTexts();
    RefreshTimeAlert();
    RefreshDailyFreeAlert();
}

void UIPopupResult::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    Controller::PlayTime::m_eventChangePlayTime.Unsubscribe(this);
    Controller::DailyFree::m_eventChangeDailyFree.Unsubscribe(this);
}

void UIPopupResult::RefreshTexts() {
    UIStyle::SetKeyText(m_textResult, IsClear() ? "Normal24" : "Normal72");
    UIStyle::SetPlainText(m_textLevel, RoundUi::LevelText(Data::Ingame().level));
    UIStyle::SetKeyText(m_textLobby, "Normal06");
    UIStyle::SetKeyText(m_textRetry, "Normal05");
    UIStyle::SetKeyText(m_textTime, "Normal31");  // the play-time popup it opens, by its title
    UIStyle::SetKeyText(m_textRank, "Normal188");
    UIStyle::SetKeyText(m_textDailyFree, "Normal250");
    UIStyle::SetKeyText(m_textRetryFail, "Normal05");
    UIStyle::SetKeyText(m_textNext, "Normal26");
}

void UIPopupResult::RefreshTimeAlert() {
    RoundUi::SetActive(m_objAlertTime, Controller::PlayTime::IsAnyEnableReward());
}

void UIPopupResult::RefreshDailyFreeAlert() {
    RoundUi::SetActive(m_objAlertDailyFree, Data::DailyFree().enableAlert);
}

void UIPopupResult::OnCompleteOpenAniamtion() {
    PopupBaseAnimation::OnCompleteOpenAniamtion();
    if (IsClear()) {
        RoundUi::SetActive(m_objClearEffect, true);
        // Set before the routine starts, so that the buttons are locked from its first step.
        // ClearSequence unlocks them at its end.
        SetEffecting(true);
        StopRoutine(m_coroutineClear);
        m_coroutineClear = StartRoutine(ClearSequence());
    } else {
        SetEffecting(false);
    }
}

// Awaits each effect in turn. The star counts are limited to 0..3 because they index arrays of
// three. A replay that earns no new star skips the flights, but PigEffect still runs its check for
// a full bank.
Routine UIPopupResult::ClearSequence() {
    const int32_t from = std::clamp(PrevStarCount(), 0, 3);
    const int32_t to = std::clamp(CurrentStarCount(), 0, 3);
    co_await StarEffect(from, to);
    co_await PigEffect(from, to);
    if (Data::Ingame().isFirstClearMap && m_levelBonus) {
        co_await WaitSeconds(kBeforeBonus);
        co_await m_levelBonus->ShowLevelClearEffect();
    }
    UIPopupReview::CheckOpen();
    // The only unlock after a clear: an added early exit has to call it too, or the buttons stay
    // dead.
    SetEffecting(false);
}

// Shows the stars from index from up to to - 1. Going from 1 to 3 starts star 1, waits
// kStarInterval, starts star 2 and then waits until star 2 has left APEAR_EFFECT. Only the last
// star is waited for, as the earlier ones started before it.
Routine UIPopupResult::StarEffect(int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
        UIResultStar* star = m_arrayUIStars[static_cast<size_t>(i)];
        if (!star) continue;
        star->SetData(i, UIResultStar::STAR_STATE::APEAR_EFFECT, [](int32_t) {});
        if (i + 1 < to) co_await WaitSeconds(kStarInterval);
    }
    if (from < to)
        if (UIResultStar* last = m_arrayUIStars[static_cast<size_t>(to - 1)])
            if (last->state() == UIResultStar::STAR_STATE::APEAR_EFFECT) {
                // Named, not a temporary of the co_await (see platform/Routine.h).
                Wait landed =
                    WaitUntil([last] { return last->state() != UIResultStar::STAR_STATE::APEAR_EFFECT; });
                co_await landed;
            }
}

// Launches one gem per new star at the same pace and waits until all have landed. Then it opens
// the coin bank popup if the save asks for it.
Routine UIPopupResult::PigEffect(int32_t from, int32_t to) {
    m_gemsLanded = 0;
    const int32_t capacity = Bank().target_02;
    for (int32_t i = from; i < to; ++i) {
        UIPigGemEffect* gem = m_arrayGems[static_cast<size_t>(i)];
        if (!gem) {
            // A missing gem counts as landed, otherwise the wait below would never end.
            ++m_gemsLanded;
            continue;
        }
        gem->node()->SetActive(true);
        // The flag tells the gem whether the shown value is full at its launch. Gems that landed
        // meanwhile have already raised that value, so it can differ between gems of one flight.
        gem->ShowGemEffect(i, m_coinPigValue >= capacity, [this](int32_t index) { OnGemLanded(index); });
        if (i + 1 < to) co_await WaitSeconds(kStarInterval);
    }
    const int32_t count = to - from;
    // The count is zero or negative when no star was gained, and then there is nothing to wait
    // for.
    if (count > 0) {
        Wait landed = WaitUntil([this, count] { return m_gemsLanded >= count; });
        co_await landed;
    }
    co_await WaitSeconds(kAfterGems);
    // Cleared before the popup opens, so one request shows it once.
    if (SaveCoinPig* save = Bank().m_saveData; save && save->isEnableShowFullPopup) {
        save->isEnableShowFullPopup = false;
        RoundUi::Play(SOUND_EFFECT_TYPE::popup_open);
        PopupByName::Open("UIPopupCoinBank");
    }
}

// Adds a landed gem to the shown value, up to the capacity. With 90 shown and a capacity of 100,
// gem 0 gives 95 and gem 1 gives 100. A full bank plays no sound or coin effect, but the gem is
// still hidden and counted.
void UIPopupResult::OnGemLanded(int32_t index) {
    const int32_t capacity = Bank().target_02;
    if (m_coinPigValue < capacity) {
        RoundUi::Play(SOUND_EFFECT_TYPE::gemstoneLanding);
        if (m_coinPig) m_coinPig->GetCoinEffect();
    }
    RoundUi::SetActive(m_arrayGems[static_cast<size_t>(std::clamp(index, 0, 2))], false);
    // The third star's gem ends the row, so the pig is refreshed by SetData without a value
    // instead of by another step of kCoinsPerStar.
    if (index == 2) {
        if (m_coinPig) m_coinPig->SetData();
    } else {
        m_coinPigValue = std::min(m_coinPigValue + kCoinsPerStar, capacity);
        if (m_coinPig) m_coinPig->SetData(m_coinPigValue);
    }
    // PigEffect waits on this counter, so every landing has to reach it, even with a full bank.
    ++m_gemsLanded;
}

void UIPopupResult::AddButtonEvent() {
    // Gives each button the same lock check and click sound, so the handlers need neither. The
    // check runs at the press, not at wiring time. fn is copied because the subscription outlives
    // this function.
    auto wire = [this](ui::Button* button, auto fn) {
        if (!button) return;
        button->onClick.Subscribe(this, [this, fn] {
            if (m_isEffecting) return;
            RoundUi::Play(SOUND_EFFECT_TYPE::button);
            fn();
        });
    };
    wire(m_btnNext, [this] { CloseAs(kNext); });
    wire(m_btnRetry, [this] { CloseAs(kRetry); });
    wire(m_btnRetryFail, [this] { CloseAs(kRetry); });
    wire(m_btnLobby, [this] { CloseAs(kLobby); });
    wire(m_btnCoinPig, [this] { OnClickCoinPig(); });
    wire(m_btnTime, [this] { OnClickTime(); });
    wire(m_btnDailyFree, [this] { OnClickDailyFree(); });
    wire(m_btnRank, [this] { OnClickRank(); });
}

void UIPopupResult::RemoveButtonEvent() {
    for (ui::Button* button : {m_btnNext, m_btnRetry, m_btnRetryFail, m_btnLobby, m_btnCoinPig, m_btnTime,
                               m_btnDailyFree, m_btnRank})
        if (button) button->onClick.Unsubscribe(this);
}

// The back key doesn't pass through wire, so it repeats the lock check and the sound before acting
// like the lobby button.
void UIPopupResult::OnAndroidBackKey() {
    if (m_isEffecting) return;
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    CloseAs(kLobby);
}

// The destination waits for the closing animation; only the choice is stored here.
void UIPopupResult::CloseAs(int32_t closeType) {
    m_closeType = closeType;
    Close();
}

void UIPopupResult::OnClickCoinPig() {
    PopupByName::Open("UIPopupCoinBank");
    Data::CoinPig().enableAlert = false;
}

void UIPopupResult::OnClickTime() {
    PopupByName::Open("UIPopupPlayTime");
}

void UIPopupResult::OnClickDailyFree() {
    PopupByName::Open("UIPopupDailyFree");
}

// Shows the ranking at once when logged in, otherwise after a successful login. The login callback
// doesn't use this popup, so it can arrive after the popup has closed.
void UIPopupResult::OnClickRank() {
    IGameService& service = GameServiceManager::Instance();
    if (service.IsLogin()) {
        service.ShowLeaderboard();
        return;
    }
    service.Login(
        [](bool isLogin) {
            PrefStore::SetInt("IsLogin", isLogin ? 1 : 0);
            if (!isLogin) return;
            // Reported before the ranking is shown, since no score could be sent for the player
            // while logged out.
            ReportLastClearLevel();
            GameServiceManager::Instance().ShowLeaderboard(Controller::Achievement::GetLeaderboardID());
        },
        nullptr);
}

// Asks for the round's release first, whatever the choice, and only then moves on.
void UIPopupResult::OnCompleteCloseAniamtion() {
    PopupBaseAnimation::OnCompleteCloseAniamtion();
    GameManager::RequestState(GAME_STATE::Release);
    switch (m_closeType) {
        case kNext:
            // Has to come before the ready popup opens, because that prepares whichever level is
            // set: after level 12 it prepares 13. A retry leaves the level as it is.
            Ingame::SetLevel(Data::Ingame().level + 1);
            InterstitialStep::Run({}, OpenReady);
            break;
        case kRetry:
            InterstitialStep::Run({}, OpenReady);
            break;
        default: {
            const SaveDailyFree* daily = Data::DailyFree().dailyFreeData.saveData;
            // With 0, 1 or 2 rewards taken, the daily-free popup comes first and the lobby follows
            // from its callback, without the interstitial step. With 3 or more, or without a save
            // record, the code goes on below.
            if (daily && daily->rewardCount <= kDailyFreeShownUpTo) {
                RoundLinks::OpenDailyFree([] { UIManager::Instance().SetScene<SceneLobby>(true); });
                break;
            }
            // The scene change gets a condition that turns true when the interstitial step reports
            // its end. The flag is shared because both callbacks can outlive this function.
            auto done = std::make_shared<bool>(false);
            UIManager::Instance().SetScene<SceneLobby>(
                [done] { return *done; }, [done] { InterstitialStep::Run({}, [done] { *done = true; }); });
            break;
        }
    }
}
