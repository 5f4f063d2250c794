/*
 * Shows the outcome of a finished classic round and leads on to the lobby or a new round. Opening
 * reads Controller::Classic::LastResult, plays the sound that fits and fills the texts; the
 * best-turn line waits until the open animation has completed. Both buttons and the back key go
 * through CloseAs, which records the choice in m_closeType before the close animation starts.
 * OnCompleteCloseAniamtion then reads that choice, so the scene changes after the popup has
 * closed.
 */
#include "screens/round/UIPopupClassicResult.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/ControllerClassic.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerSetting.h"
#include "round/GameManager.h"
#include "round/SceneGame.h"
#include "screens/lobby/UISparkBurst.h"
#include "screens/round/InterstitialStep.h"
#include "screens/round/RoundUi.h"
#include "shell/SceneLobby.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

namespace Ingame = Controller::Ingame;

std::string TurnText(int32_t turn) {
    return Log::Format(TranslateManager::Instance().GetTranslateText("Classic03"), {std::to_string(turn)});
}

}  // namespace

void UIPopupClassicResult::StartNewRound() {
    const auto high = static_cast<uint64_t>(Random::Range(0, 1 << 30));
    const auto low = static_cast<uint64_t>(Random::Range(0, 1 << 30));
    // Two draws become one 64-bit seed: high moves up 30 bits and low fills the bits below. With
    // high = 1 and low = 5 the seed is 1073741824 + 5 = 1073741829. It is set before InitData and
    // the scene load, so both run with the new seed in place.
    Ingame::SetClassic(high << 30 | low);
    Ingame::InitData();
    UIManager::Instance().SetScene<SceneGame>(true);
}

void UIPopupClassicResult::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    const Controller::Classic::ClassicResult& result = Controller::Classic::LastResult();
    RoundUi::Play(result.isNewBest ? SOUND_EFFECT_TYPE::complete : SOUND_EFFECT_TYPE::failed);
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    // Hidden on opening even for a new best; ShowNewBest reveals it later. Without this, a popup
    // enabled again would still show the line from an earlier result.
    RoundUi::SetActive(m_objNewBest, false);
    RoundUi::SetActive(m_objGem, result.gems > 0);
    m_closeType = kLobby;
    RefreshTexts();
}

void UIPopupClassicResult::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    // ShowNewBest may still be in its delay when the popup goes away; stopping it keeps the sound
    // and sparks from coming late.
    StopRoutine(m_coroutineNewBest);
}

// Runs on opening and again on a language change. It reads the stored result afresh, so a repeat
// call changes the wording but not the figures.
void UIPopupClassicResult::RefreshTexts() {
    const Controller::Classic::ClassicResult& result = Controller::Classic::LastResult();
    UIStyle::SetKeyText(m_textTitle, "Classic01");
    UIStyle::SetPlainText(m_textTurn, TurnText(result.turn));
    UIStyle::SetKeyText(m_textNewBest, "Classic06");
    UIStyle::SetKeyText(m_textScoreTitle, "Classic04");
    UIStyle::SetPlainText(m_textScore, std::to_string(result.score));
    UIStyle::SetKeyText(m_textBestTitle, "Classic05");
    UIStyle::SetPlainText(m_textBest, std::to_string(result.bestTurn));
    UIStyle::SetPlainText(m_textGem, "+" + std::to_string(result.gems));
    UIStyle::SetKeyText(m_textLobby, "Normal06");
    UIStyle::SetKeyText(m_textRetry, "Classic09");
}

void UIPopupClassicResult::OnCompleteOpenAniamtion() {
    PopupBaseAnimation::OnCompleteOpenAniamtion();
    // Ends a reveal still pending from an earlier opening, so two can't overlap.
    StopRoutine(m_coroutineNewBest);
    if (Controller::Classic::LastResult().isNewBest) m_coroutineNewBest = StartRoutine(ShowNewBest());
}

Routine UIPopupClassicResult::ShowNewBest() {
    co_await WaitSeconds(kNewBestDelay);
    RoundUi::SetActive(m_objNewBest, true);
    // The burst replays each time its node is shown.
    if (m_newBestBurst) {
        // Off and then on gives the burst a fresh showing even when its node was already active.
        m_newBestBurst->node()->SetActive(false);
        m_newBestBurst->node()->SetActive(true);
    }
    RoundUi::Play(SOUND_EFFECT_TYPE::starPoint);
    // The routine drops its own handle as it ends, so a later StopRoutine has no finished run to
    // act on.
    m_coroutineNewBest.reset();
}

void UIPopupClassicResult::AddButtonEvent() {
    m_btnLobby->onClick.Subscribe(this, [this] { CloseAs(kLobby); });
    m_btnRetry->onClick.Subscribe(this, [this] { CloseAs(kRetry); });
}

void UIPopupClassicResult::RemoveButtonEvent() {
    for (ui::Button* button : {m_btnLobby, m_btnRetry})
        if (button) button->onClick.Unsubscribe(this);
}

void UIPopupClassicResult::OnAndroidBackKey() {
    CloseAs(kLobby);
}

void UIPopupClassicResult::CloseAs(int32_t closeType) {
    // A press counts when the popup stands fully open. During the open or close animation it is
    // ignored, so a second tap can't change m_closeType once closing has begun.
    if (popupState != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    m_closeType = closeType;
    Close();
}

void UIPopupClassicResult::OnCompleteCloseAniamtion() {
    PopupBaseAnimation::OnCompleteCloseAniamtion();
    GameManager::RequestState(GAME_STATE::Release);
    if (m_closeType == kRetry) {
        // StartNewRound is handed over as the follow-up of the interstitial step, so the new seed
        // is drawn when that step calls it, not here. The return below keeps the lobby from
        // loading as well.
        InterstitialStep::Run({}, StartNewRound);
        return;
    }
    UIManager::Instance().SetScene<SceneLobby>(true);
}
