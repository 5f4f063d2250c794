/*
 * Fills the settings popup and passes its switches on to the settings controller. A click on
 * sound, music, push, reduced motion or language only asks the controller for the change; the
 * controller's event then refreshes the icon or the texts from the saved data. The advert switch
 * has no such event, so it writes its preference and redraws its icon itself. OnEnable subscribes
 * and then draws everything once, because changes made while the popup was closed were not heard.
 */
#include "screens/lobby/UIPopupSetting.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/BuildInfo.h"
#include "screens/lobby/LobbyLayout.h"
#include "services/CloudSaveFile.h"
#include "services/GameServiceManager.h"
#include "services/ServiceOptions.h"
#include "services/ShareManager.h"
#include "services/StoreLinks.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

void PlayButtonSound() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

// Can be null. The icon setters test it on each call and show the switch as off when there is no
// save data.
const SaveSetting* Setting() {
    return Data::Setting().settingData.saveData;
}

}  // namespace

void UIPopupSetting::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeBGM.Subscribe(this, [this] { SetBGMIcon(); });
    Controller::Setting::m_eventChangeSFX.Subscribe(this, [this] { SetSFXIcon(); });
    Controller::Setting::m_eventChangePush.Subscribe(this, [this] { SetPushIcon(); });
    Controller::Setting::m_eventChangeReduceMotion.Subscribe(this, [this] { SetReduceMotionIcon(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    // The state handed over is ignored; SetCloudLine asks the manager for the current one, so it
    // works the same from SetText.
    GameServiceManager::Instance().AddEventChangeSaveFile(
        this, [this](IGameService::SaveDataValid) { SetCloudLine(); });
    // Attached once and kept when the popup is opened again.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    SetBGMIcon();
    SetSFXIcon();
    SetPushIcon();
    SetAdsIcon();
    SetReduceMotionIcon();
    SetText();
    SetVersionText();
}

// Mirrors OnEnable: a subscription added there needs its removal here, or its callback could still
// reach a closed popup.
void UIPopupSetting::OnDisable() {
    Controller::Setting::m_eventChangeBGM.Unsubscribe(this);
    Controller::Setting::m_eventChangeSFX.Unsubscribe(this);
    Controller::Setting::m_eventChangePush.Unsubscribe(this);
    Controller::Setting::m_eventChangeReduceMotion.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    GameServiceManager::Instance().RemoveEventChangeSaveFile(this);
    PopupBaseAnimation::OnDisable();
}

// The labels whose font follows the language. A new translated label belongs both here and in
// SetText, which gives it its words.
std::vector<ui::Text*> UIPopupSetting::TranslatedTexts() const {
    return {m_textTitle, m_textSFX,   m_textBGM,    m_textPush,     m_textSave, m_textLastSaveTime,
            m_textLoad,  m_textShare, m_textReview, m_textLanguage, m_textAds,  m_textReduceMotion};
}

// The order matters: words first, then the font, then the sizes, since the fitting depends on
// both. Runs on opening and on each language change.
void UIPopupSetting::SetText() {
    TranslateManager& translate = TranslateManager::Instance();
    auto set = [&translate](ui::Text* text, std::string_view key) {
        text->SetText(translate.GetTranslateText(key));
    };
    set(m_textTitle, "Normal85");
    set(m_textSFX, "Normal04");
    set(m_textBGM, "Normal03");
    set(m_textPush, "Normal99");
    set(m_textSave, "Normal66");
    set(m_textLoad, "Normal67");
    set(m_textShare, "Normal68");
    set(m_textReview, "Normal70");
    set(m_textLanguage, "Normal69");
    set(m_textAds, "Riff20");
    set(m_textReduceMotion, "Riff40");
    SetCloudLine();
    // The version line is not a translation and keeps its font.
    for (ui::Text* text : TranslatedTexts()) translate.ChangeFont(*text);
    // Beside their icons: shrunk to its minimum a long label ran under the icon.
    for (ui::Text* text : {m_textShare, m_textReview, m_textSave, m_textLoad}) {
        // Back to the full size before fitting. Otherwise a label shrunk for a long language would
        // stay small after changing to a shorter one.
        text->SetFontSize(m_wideLabelFontSize);
        LobbyLayout::FitOnOneOrTwoLines(*text, kOneLineShare);
    }
    // The buttons of a row read as a pair: both labels at the size the tighter one needs.
    LobbyLayout::ShareSmallestSize({m_textShare, m_textReview});
    // Save and load are matched apart from share and review, so a long label in one row does not
    // shrink the other.
    LobbyLayout::ShareSmallestSize({m_textSave, m_textLoad});
}

// Set once per opening and not on a language change, as it is made from the build information and
// the platform name.
void UIPopupSetting::SetVersionText() {
    m_textVersion->SetText(BuildInfo::Load().VersionText(RunningPlatformName()));
}

// Shows when the cloud save was made, or hides the line when there is no valid one. Called by
// SetText and also alone, when the save file changes.
void UIPopupSetting::SetCloudLine() {
    const IGameService::SaveDataValid state = GameServiceManager::Instance().GetSaveDataValid();
    m_textLastSaveTime->node()->SetActive(state.isValid);
    // Without a valid save there is no time to describe.
    if (!state.isValid) return;
    TranslateManager& translate = TranslateManager::Instance();
    m_textLastSaveTime->SetText(Log::Format(
        "{0} : {1}",
        {translate.GetTranslateText("Normal89"), services::CloudSaveFile::DescribeTime(state.dateTime)}));
    // SetText sets this font too, but a save event comes here without passing through SetText.
    translate.ChangeFont(*m_textLastSaveTime);
}

void UIPopupSetting::SetBGMIcon() {
    const bool on = Setting() && Setting()->EnableBGM;
    m_imgBGMIcon->SetSprite(on ? m_spriteEnableBGM : m_spriteDisableBGM);
    // Taken after the change of sprite, so the icon gets the size of the picture it now shows.
    m_imgBGMIcon->SetNativeSize();
}

void UIPopupSetting::SetSFXIcon() {
    const bool on = Setting() && Setting()->EnableSFX;
    m_imgSFXIcon->SetSprite(on ? m_spriteEnableSFX : m_spriteDisableSFX);
    m_imgSFXIcon->SetNativeSize();
}

// Push, adverts and reduced motion share one pair of on and off pictures and keep the size they
// were laid out with.
void UIPopupSetting::SetPushIcon() {
    const bool on = Setting() && Setting()->EnablePush;
    m_imgPushIcon->SetSprite(on ? m_spriteEnablePush : m_spriteDisablePush);
}

// Reads the service options rather than the save data.
void UIPopupSetting::SetAdsIcon() {
    m_imgAdsIcon->SetSprite(services::Options::IsAdsFillEnabled() ? m_spriteEnablePush : m_spriteDisablePush);
}

void UIPopupSetting::SetReduceMotionIcon() {
    const bool on = Setting() && Setting()->EnableReduceMotion;
    m_imgReduceMotionIcon->SetSprite(on ? m_spriteEnablePush : m_spriteDisablePush);
}

// The helper subscribes a member function under this popup as owner, which lets RemoveButtonEvent
// unsubscribe by owner alone.
void UIPopupSetting::AddButtonEvent() {
    auto wire = [this](ui::Button* button, void (UIPopupSetting::*action)()) {
        button->onClick.Subscribe(this, [this, action] { (this->*action)(); });
    };
    wire(m_btnClose, &UIPopupSetting::OnClickClose);
    wire(m_btnSFX, &UIPopupSetting::OnClickSFX);
    wire(m_btnBGM, &UIPopupSetting::OnClickBGM);
    wire(m_btnPush, &UIPopupSetting::OnClickPush);
    wire(m_btnAds, &UIPopupSetting::OnClickAds);
    wire(m_btnReduceMotion, &UIPopupSetting::OnClickReduceMotion);
    wire(m_btnLanguage, &UIPopupSetting::OnClickLanguage);
    wire(m_btnShare, &UIPopupSetting::OnClickShare);
    wire(m_btnReview, &UIPopupSetting::OnClickReview);
    wire(m_btnSave, &UIPopupSetting::OnClickSave);
    wire(m_btnLoad, &UIPopupSetting::OnClickLoad);
}

// Must list the same buttons as AddButtonEvent. One left out would stay subscribed and run its
// action twice per click after the next wiring.
void UIPopupSetting::RemoveButtonEvent() {
    for (ui::Button* button : {m_btnClose, m_btnSFX, m_btnBGM, m_btnPush, m_btnAds, m_btnReduceMotion,
                               m_btnLanguage, m_btnShare, m_btnReview, m_btnSave, m_btnLoad})
        button->onClick.Unsubscribe(this);
}

void UIPopupSetting::OnClickClose() {
    PlayButtonSound();
    Close();
}

// Closes like the close button, but without the click sound.
void UIPopupSetting::OnAndroidBackKey() {
    Close();
}

void UIPopupSetting::OnClickSFX() {
    // Switched first, so switching the effects on is heard and switching them off is not.
    Controller::Setting::ChangeSFX();
    PlayButtonSound();
}

void UIPopupSetting::OnClickBGM() {
    PlayButtonSound();
    Controller::Setting::ChangeBGM();
}

// The icon is not touched here; it follows through the push event subscribed in OnEnable.
void UIPopupSetting::OnClickPush() {
    PlayButtonSound();
    Controller::Setting::ChangePush();
}

void UIPopupSetting::OnClickAds() {
    PlayButtonSound();
    // The preference is stored the other way round, as "no fill": while adverts are on, a click
    // writes 1, and while they are off, it writes 0.
    PrefStore::SetInt(services::Options::kPrefAdsNoFill, services::Options::IsAdsFillEnabled() ? 1 : 0);
    // Comes after the write, so that the icon is drawn from the new state.
    SetAdsIcon();
}

void UIPopupSetting::OnClickReduceMotion() {
    PlayButtonSound();
    Controller::Setting::ChangeReduceMotion();
}

// All labels, with their fonts and sizes, are redone by SetText when the language event arrives.
void UIPopupSetting::OnClickLanguage() {
    PlayButtonSound();
    Controller::Setting::ChangeLanguage();
}

void UIPopupSetting::OnClickShare() {
    PlayButtonSound();
    ShareManager::ShareText("", services::StoreLinks::ShareLink());
}

// Like OnClickShare, this leaves the popup open.
void UIPopupSetting::OnClickReview() {
    PlayButtonSound();
    services::StoreLinks::OpenGameStorePage();
}
