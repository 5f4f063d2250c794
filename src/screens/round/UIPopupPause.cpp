/*
 * Freezes the round while its menu is open and carries out the player's choice after the menu has
 * closed. OnEnable hides the banner and starts the routine that sets the time scale to 0;
 * OnDisable undoes both. Closing is split in two: m_closeType holds the choice while the close
 * animation plays, and OnCompleteCloseAniamtion acts on it. Restart and lobby both request Release
 * and then leave through LeaveTo, whereas resuming needs no further step.
 */
#include "screens/round/UIPopupPause.h"

#include <memory>

#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerSetting.h"
#include "round/GameManager.h"
#include "round/SceneGame.h"
#include "screens/round/InterstitialStep.h"
#include "screens/round/RoundUi.h"
#include "services/AdManager.h"
#include "shell/PopupByName.h"
#include "shell/SceneLobby.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "shell/UIPopupNotice.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

namespace Ingame = Controller::Ingame;

// Without loaded save data this reports off, so the icon shows the disabled state instead of
// reading through a null pointer.
bool IsEnableBGM() {
    const SaveSetting* setting = Data::Setting().settingData.saveData;
    return setting && setting->EnableBGM;
}

bool IsEnableSFX() {
    const SaveSetting* setting = Data::Setting().settingData.saveData;
    return setting && setting->EnableSFX;
}

void SetIcon(ui::Image* image, const std::shared_ptr<const Sprite>& sprite) {
    RoundUi::SetNativeSprite(image, sprite);
}

// Leaves through the waiting fade: once the screen is black the interstitial step runs, the new
// scene loads when it has finished, and every popup closes.
template <class Scene>
void LeaveTo(InterstitialStep::Options options) {
    // The flag lives on the heap and is shared by the lambdas, because they run after this
    // function has returned. The first lambda is the condition the scene change waits on; the
    // second starts the step whose end sets the flag.
    auto done = std::make_shared<bool>(false);
    UIManager::Instance().SetScene<Scene>([done] { return *done; },
                                          [done, options] {
                                              InterstitialStep::Run(options, [done] { *done = true; });
                                              UIManager::Instance().CloseAllPopup();
                                          });
}

}  // namespace

void UIPopupPause::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // Resume is the default, so a popup reopened after an earlier choice doesn't start out with a
    // restart or lobby exit.
    m_closeType = kResume;
    AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    Controller::Setting::m_eventChangeBGM.Subscribe(this, [this] { RefreshBGM(); });
    Controller::Setting::m_eventChangeSFX.Subscribe(this, [this] { RefreshSFX(); });
    RefreshTexts();
    RefreshBGM();
    RefreshSFX();
    // A freeze still pending from an earlier opening is dropped before a new one starts.
    StopRoutine(m_coroutineTime);
    m_coroutineTime = StartRoutine(StopTime());
}

Routine UIPopupPause::StopTime() {
    // The freeze comes one frame after enabling, so the rest of OnEnable and that frame still run
    // at the normal time scale.
    co_await NextFrame();
    Time::SetTimeScale(0);
}

void UIPopupPause::OnDisable() {
    PopupBaseAnimation::OnDisable();
    // Whether the banner returns depends on the screen's aspect, by the same SceneGame rule on
    // each close; otherwise it is explicitly kept hidden.
    if (SceneGame::IsShowBanner(Screen::aspect()))
        AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    else
        AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    // Restored here and not in the button handlers, so game time runs again however the popup
    // comes to be disabled. The scale goes to a fixed 1, not to a value remembered from before the
    // pause.
    Time::SetTimeScale(1);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    Controller::Setting::m_eventChangeBGM.Unsubscribe(this);
    Controller::Setting::m_eventChangeSFX.Unsubscribe(this);
}

void UIPopupPause::RefreshTexts() {
    UIStyle::SetKeyText(m_textTitle, "Normal02");
    UIStyle::SetKeyText(m_textContinue, "Normal07");
}

void UIPopupPause::RefreshBGM() {
    // The icon is chosen from the saved setting, not from the press. The button handler just calls
    // ChangeBGM, and the change event brings control back here. RefreshSFX works the same way.
    SetIcon(m_imgBGM, IsEnableBGM() ? m_spriteEnableBGM : m_spriteDisableBGM);
}

void UIPopupPause::RefreshSFX() {
    SetIcon(m_imgSFX, IsEnableSFX() ? m_spriteEnableSFX : m_spriteDisableSFX);
}

void UIPopupPause::AddButtonEvent() {
    // Wraps an action so that the click sound plays before it. The action is copied into the
    // returned lambda, since the wrapper outlives this call. The back key calls CloseAs directly
    // and so makes no click.
    auto play = [](auto fn) {
        return [fn] {
            RoundUi::Play(SOUND_EFFECT_TYPE::button);
            fn();
        };
    };
    m_btnContinue->onClick.Subscribe(this, play([this] { CloseAs(kResume); }));
    m_btnClose->onClick.Subscribe(this, play([this] { CloseAs(kResume); }));
    m_btnBGM->onClick.Subscribe(this, play([] { Controller::Setting::ChangeBGM(); }));
    m_btnSFX->onClick.Subscribe(this, play([] { Controller::Setting::ChangeSFX(); }));
    m_btnRestart->onClick.Subscribe(this, play([this] { CloseAs(kRestart); }));
    // Help opens without closing the pause popup, so m_closeType is untouched and OnDisable's
    // restoring of time isn't triggered by this handler.
    m_btnHelp->onClick.Subscribe(this, play([] { PopupByName::Open("UIPopupHelp"); }));
    m_btnLobby->onClick.Subscribe(this, play([this] { OnClickLobby(); }));
}

void UIPopupPause::RemoveButtonEvent() {
    for (ui::Button* button :
         {m_btnContinue, m_btnClose, m_btnBGM, m_btnSFX, m_btnRestart, m_btnHelp, m_btnLobby})
        if (button) button->onClick.Unsubscribe(this);
}

void UIPopupPause::OnAndroidBackKey() {
    CloseAs(kResume);
}

void UIPopupPause::CloseAs(int32_t closeType) {
    // Stored before Close, because OnCompleteCloseAniamtion decides by this value alone.
    m_closeType = closeType;
    Close();
}

void UIPopupPause::OnClickLobby() {
    // Set before the question is answered. If the player declines and then resumes,
    // CloseAs(kResume) overwrites it, so the early value doesn't lead to the lobby.
    m_closeType = kLobby;
    TranslateManager& t = TranslateManager::Instance();
    Ref<UIPopupPause> self(this);
    // The question asks whether to leave the level. The notice's Yes slot is labelled "No" and
    // only closes the notice; its No slot is labelled "Yes" and, once the notice has closed,
    // closes the pause popup for the lobby.
    UIPopupNotice::ShowQuestion(
        "Normal99", "Normal162", {},
        [self] {
            // The answer comes later, so the popup is looked up again through the Ref. It must
            // also still be fully open; if it is already closing, the earlier choice stands.
            UIPopupPause* pause = self.get();
            if (pause && pause->popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE) pause->CloseAs(kLobby);
        },
        t.GetTranslateText("Normal12"), t.GetTranslateText("Normal11"));
}

void UIPopupPause::OnCompleteCloseAniamtion() {
    PopupBaseAnimation::OnCompleteCloseAniamtion();
    switch (m_closeType) {
        case kResume:
            break;
        case kRestart:
            GameManager::RequestState(GAME_STATE::Release);
            // The round data is reset after Release is requested and before the game scene loads,
            // so the restarted scene begins from fresh data. The lobby exit below has no such
            // reset.
            Ingame::InitData();
            LeaveTo<SceneGame>({.consultInterval = true, .reportBeforeShow = false});
            break;
        case kLobby:
            GameManager::RequestState(GAME_STATE::Release);
            // The options are the reverse of the restart's: consultInterval is off and
            // reportBeforeShow is on, so the two exits can't share one setting.
            LeaveTo<SceneLobby>({.consultInterval = false, .reportBeforeShow = true});
            break;
        default:
            break;
    }
}
