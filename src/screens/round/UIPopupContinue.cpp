/*
 * Runs the countdown in which a lost round can still be saved. OnEnable starts Timer, and a gem
 * purchase, a rewarded advert or GiveUp ends the wait. The three paths share m_isFinished:
 * whichever comes first sets it and stops the timer, and the others then return early. Both ways
 * of continuing call Ingame::Continue before they request RETRY, while giving up closes the
 * journal entry and opens the result that fits the kind of round.
 */
#include "screens/round/UIPopupContinue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerLevel.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerUser.h"
#include "round/GameManager.h"
#include "round/RoundJournal.h"
#include "round/RoundScreens.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIPopupResult.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "shell/PopupByName.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

namespace Ingame = Controller::Ingame;

// Runs on the popup manager (it outlives the closed popup): the advert continue, a second after
// the reward.
Routine ContinueAfterAds(double delay) {
    // The level is read after the wait, and the round is continued before RETRY is requested, the
    // same order as in the gem path. At level 12 the reported name is "continue_12".
    co_await WaitSeconds(delay);
    const int32_t level = Data::Ingame().level;
    AnalyticsManager::Instance().ShowRewardAds(Log::Format("continue_{0}", {std::to_string(level)}),
                                               RoundUi::PadDigits(level, 4));
    Ingame::Continue(true);
    GameManager::RequestState(GAME_STATE::RETRY);
}

}  // namespace

int32_t UIPopupContinue::CurrentPrice() {
    return Ingame::GetContinueGemPrice();
}

void UIPopupContinue::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // Both flags are cleared on each opening; a leftover m_isFinished would make the buttons and
    // GiveUp return at once, and a leftover m_isShowingAds would hold the countdown.
    m_isFinished = false;
    m_isShowingAds = false;
    RoundUi::Play(SOUND_EFFECT_TYPE::death);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    AdManager::Instance().AddEventChangeRewardState(
        this, [this](REWARD_AD_STATE) { SetNoAds(); }, REWARD_AD_TYPE::NORMAL);
    SetNoAds();
    RefreshTexts();
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootGem, true);
    // A countdown left from before is stopped first, since two running at once would both add to
    // m_elapsed and halve the time.
    StopRoutine(m_coroutineTimer);
    m_coroutineTimer = StartRoutine(Timer());
    RoundUi::SetActive(m_btnAds, Data::Ingame().isEnableContinueAds);
    // Past the fifth gem continue there is no price: only the advert is offered.
    RoundUi::SetActive(m_btnGem, CurrentPrice() > 0);
}

void UIPopupContinue::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    AdManager::Instance().RemoveEventChangeRewardState(this, REWARD_AD_TYPE::NORMAL);
    StopRoutine(m_coroutineTimer);
}

void UIPopupContinue::SetNoAds() {
    // Called on opening and whenever the reward state changes, so the mark follows availability
    // while the popup is open.
    RoundUi::SetActive(m_objNoAds, !RoundUi::IsRewardReady());
}

void UIPopupContinue::RefreshTexts() {
    UIStyle::SetKeyText(m_textTitle, "Normal79");
    UIStyle::SetKeyText(m_textExplain, "Normal19");
    if (m_textGemCount) m_textGemCount->SetText(std::to_string(CurrentPrice()));
    UIStyle::SetKeyText(m_textContinue, "Normal20");
    StopRoutine(m_coroutineLabels);
    m_coroutineLabels = StartRoutine(PlaceLabels());
}

Routine UIPopupContinue::PlaceLabels() {
    // The texts were set in this frame; widths are measured one frame later. RefreshTexts restarts
    // this routine, so a quick second language change leaves one placement pending.
    co_await NextFrame();
    // Icon and text centred together on each button.
    auto pair = [](ui::Text* text, ui::RectTransform* icon, float gap) {
        if (!text || !icon) return;
        auto* rect = ui::RectTransform::Of(text->node());
        // Each part moves aside by half the other's width plus the gap. With text 80 wide, an icon
        // of 40 and a gap of 3, the icon goes to -40 - 3 = -43 and the text to 20 + 3 = 23. The
        // pair then spans -63 to 63, centred, with 6 between the parts.
        icon->SetAnchoredPosition({-(RoundUi::ShownWidth(text) * 0.5f) - gap, icon->anchoredPosition().y});
        if (rect) rect->SetAnchoredPosition({icon->size().x * 0.5f + gap, rect->anchoredPosition().y});
    };
    pair(m_textGemCount, m_rectGemIcon, 3);
    pair(m_textContinue, m_rectAdsIcon, 5);
}

Routine UIPopupContinue::Timer() {
    m_elapsed = 0;
    // SetSize takes both dimensions, so the bar's height is read once and passed back unchanged
    // while the width shrinks.
    const float barHeight = m_rectTimerValue ? m_rectTimerValue->size().y : 0;
    for (;;) {
        // Game time runs on under a full-screen advert: the player watching the continue advert
        // would otherwise lose the level before its reward arrives.
        if (m_isShowingAds || AdManager::Instance().IsFullScreenAdOpen()) {
            co_await NextFrame();
            continue;
        }
        if (m_elapsed >= m_maxTimer) {
            if (m_rectTimerValue) m_rectTimerValue->SetSize({kTimerWidth, barHeight});
            m_coroutineTimer.reset();  // this routine ends here; giving up must not stop it mid-step
            GiveUp();
            co_return;
        }
        // Rounding down means the first frame shows 10, the following ones 9, and 0 stays up for
        // the whole last second. The time is added after the label is set, which is why the full
        // 10 appears at all.
        UIStyle::SetPlainText(m_textCountDown,
                              std::to_string(static_cast<int>(std::floor(m_maxTimer - m_elapsed))));
        m_elapsed += Time::deltaTime();
        // The width falls in step with the time: after 2.5 of 10 seconds it is 480 - 0.25 * 480 =
        // 360. The clamp keeps it from going negative when a long frame overshoots the end.
        if (m_rectTimerValue)
            m_rectTimerValue->SetSize(
                {kTimerWidth - std::clamp(m_elapsed / m_maxTimer, 0.f, 1.f) * kTimerWidth, barHeight});
        co_await NextFrame();
    }
}

void UIPopupContinue::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { GiveUp(); });
    m_btnGem->onClick.Subscribe(this, [this] { OnClickGem(); });
    m_btnAds->onClick.Subscribe(this, [this] { OnClickAds(); });
}

void UIPopupContinue::RemoveButtonEvent() {
    for (ui::Button* button : {m_btnClose, m_btnGem, m_btnAds})
        if (button) button->onClick.Unsubscribe(this);
}

void UIPopupContinue::OnAndroidBackKey() {
    GiveUp();
}

void UIPopupContinue::OnClickGem() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    if (m_isFinished) return;
    const int32_t price = CurrentPrice();
    // A price of 0 means no gem continue is left; going on would give one away for nothing.
    if (price <= 0) return;
    // The balance is checked first: a screen never takes the gems below zero.
    if (RoundUi::Gems() < price) {
        RoundLinks::OpenShop(SHOP_TYPE::GEM);
        return;
    }
    // Marked as finished before the gems are taken, so a second tap can't pay twice and the
    // countdown can't give up a round already paid for. In the shop branch above the flag stays
    // false, so the player can press again after buying.
    m_isFinished = true;
    StopRoutine(m_coroutineTimer);
    Controller::User::AddGem(-price);
    AnalyticsManager::Instance().UseGem(Log::Format("continnue_{0}", {std::to_string(Data::Ingame().level)}));
    Close();
    // The flag passed tells the two continues apart: false here for gems, true after an advert.
    Ingame::Continue(false);
    GameManager::RequestState(GAME_STATE::RETRY);
}

void UIPopupContinue::OnClickAds() {
    if (m_isFinished || m_isShowingAds) return;
    if (!RoundUi::IsRewardReady()) {
        RoundUi::ShowNoAdNotice();
        return;
    }
    // The callbacks may arrive after the popup is gone, so they hold a Ref and test it instead of
    // capturing this.
    Ref<UIPopupContinue> self(this);
    // Set before the advert is requested, so Timer already holds while it opens and a second tap
    // is turned away.
    m_isShowingAds = true;
    AdManager::Instance().ShowReward(
        REWARD_AD_TYPE::NORMAL, {},
        [self] {
            // With the flag down, Timer carries on from the m_elapsed it held, once no full-screen
            // advert is open.
            if (UIPopupContinue* popup = self.get()) popup->m_isShowingAds = false;
        },
        [self] {
            UIPopupContinue* popup = self.get();
            // Keeps to a single ending: a reward for a popup that is gone or already decided
            // starts no continue.
            if (!popup || popup->m_isFinished) return;
            popup->m_isFinished = true;
            popup->StopRoutine(popup->m_coroutineTimer);
            popup->Close();
            UIManager::Instance().StartRoutine(ContinueAfterAds(kAdsContinueDelay));
        });
}

void UIPopupContinue::GiveUp() {
    if (m_isFinished) return;
    m_isFinished = true;
    // When the countdown itself got here, Timer has already reset this handle; for the button and
    // the back key this is what stops it.
    StopRoutine(m_coroutineTimer);
    Close();
    RoundJournal::End("lose");
    // A classic round is finished first, so its result is in place when the result popup reads it.
    // The return skips the steps for levels: the ordinary result popup, the fail report and the
    // splash setting.
    if (Data::Ingame().IsClassic()) {
        Ingame::FinishClassic();
        PopupByName::Open(kClassicResultPopup);
        return;
    }
    UIManager::Instance().OpenPopup<UIPopupResult>();
    AnalyticsManager::Instance().LevelFail(Data::Ingame().level);
    Controller::Level::SetEnableAdsSplash(true);
}
