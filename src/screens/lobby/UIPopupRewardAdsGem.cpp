/*
 * Offers a fixed number of gems for watching an advert and reports the offer, the click and the
 * completed reward to analytics. A click only starts the advert; the payout happens in
 * OnAdsRewarded, which adds the gems to the pending balance and then opens the reward popup to
 * show them. This popup stays open underneath until the player receives the reward there, and that
 * callback closes it.
 */
#include "screens/lobby/UIPopupRewardAdsGem.h"

#include <string>

#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UIShopGem.h"
#include "services/AnalyticsManager.h"
#include "shell/SoundFacade.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {
constexpr Vec2 kBodySize{600, 640};
constexpr AnalyticsManager::POPUP_TYPE kPopup = AnalyticsManager::POPUP_TYPE::Free;
}  // namespace

Node* UIPopupRewardAdsGem::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupRewardAdsGem>();
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    popup->m_textExplain = UIStyle::MakeLabel(shell.body, "m_textExplain", 30, {520, 110}, {0, 170});
    popup->m_textExplain->SetBestFit(true, 18);

    ui::Image* light = ui::MakeImage(shell.body, "Light", "effects/blast_flash", {320, 320}, {-40, 15});
    light->SetColor({1, 0.45f, 0.95f, 0.5f});
    light->SetRaycastTarget(false);
    ui::Image* gems = ui::MakeImage(shell.body, "Gems", "gems/gem2", {180, 180}, {-40, 15});
    gems->SetRaycastTarget(false);
    popup->m_textGemCount = UIStyle::MakeLabel(shell.body, "m_textGemCount", 60, {200, 80}, {120, -20});
    popup->m_textGemCount->SetColor(UIStyle::kYellow);
    popup->m_textGemCount->SetWrap(false);

    auto ads =
        UIStyle::MakeButton(shell.body, "m_btnShowAds", UIStyle::ButtonColor::Green, {340, 104}, {0, -205});
    popup->m_btnShowAds = ads.button;
    popup->m_textShowAds = ads.label;
    // Narrower than the 340 wide button, which leaves room beside the words for the 56 wide advert
    // icon.
    if (auto* rect = ui::RectTransform::Of(ads.label->node())) rect->SetSize({220, 80});
    ui::Image* icon = ui::MakeImage(ads.button->node(), "m_rectAdsIcon", "ui/icon_ad", {56, 56});
    icon->SetRaycastTarget(false);
    popup->m_rectAdsIcon = icon->rectTransform();
    // A child of the advert icon, so the mark moves along when the icon is placed beside the text.
    ui::Image* noAds = ui::MakeImage(icon->node(), "m_objNoAds", "ui/icon_no_ad", {56, 56});
    noAds->SetRaycastTarget(false);
    popup->m_objNoAds = noAds->node();
    return shell.root;
}

// Used for the analytics calls only. It falls back to level 1 when no open level is found.
int UIPopupRewardAdsGem::CurrentLevel() {
    LevelData* level = Data::Level().GetLastOpenLevelData();
    return level ? level->level : 1;
}

void UIPopupRewardAdsGem::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    // Followed under this popup as the key; OnDisable stops it with the same key.
    LobbyAds::FollowNoAdsMark(this, m_objNoAds);
    UIStyle::SetPlainText(m_textGemCount, "x" + std::to_string(UIShopGem::kAdsGemCount));
    AnalyticsManager::Instance().OpenPopup(kPopup, CurrentLevel());
    SetText();
}

void UIPopupRewardAdsGem::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    LobbyAds::StopFollowing(this);
    // Done here and not in the click handlers, so closing by button, by back key or after the
    // reward all restore it. The scale is set to a fixed 1, not to whatever it was before opening.
    Time::SetTimeScale(1);
    PopupBaseAnimation::OnDisable();
}

void UIPopupRewardAdsGem::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal250");
    UIStyle::SetKeyText(m_textExplain, "Normal105");
    UIStyle::SetKeyText(m_textShowAds, "Normal20");
    // A language change may come while the last placement is still waiting for its frame; only the
    // newest one may run. None is started while the popup is inactive.
    StopRoutine(m_coroutinePlaceText);
    if (isActiveAndEnabled())
        m_coroutinePlaceText =
            StartRoutine(LobbyLayout::PlaceIconAndTextNextFrame(m_rectAdsIcon, m_textShowAds, 15, 15));
}

void UIPopupRewardAdsGem::AddButtonEvent() {
    m_btnShowAds->onClick.Subscribe(this, [this] { OnClickShowAds(); });
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
}

void UIPopupRewardAdsGem::RemoveButtonEvent() {
    m_btnShowAds->onClick.Unsubscribe(this);
    m_btnClose->onClick.Unsubscribe(this);
}

// The click is reported before the advert is shown, so it counts even when no reward follows;
// BuyCompletePopup marks the ones that do.
void UIPopupRewardAdsGem::OnClickShowAds() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    AnalyticsManager::Instance().ClickBuyPopup(kPopup, CurrentLevel());
    LobbyAds::ShowReward({}, [this] { OnAdsRewarded(); });
}

// The gems must be in the pending balance before the reward popup opens, because its fly-in moves
// them from there into the real one.
void UIPopupRewardAdsGem::OnAdsRewarded() {
    Controller::User::AddPrevGem(UIShopGem::kAdsGemCount);
    Controller::Shop::ShowPopupAdsReward();
    AnalyticsManager::Instance().BuyCompletePopup(kPopup, CurrentLevel());
    // The multiple of 0 means no second advert is offered on top of this one. If the reward popup
    // cannot be opened, its callback does not exist and this popup stays open.
    if (auto* reward = UIManager::Instance().OpenPopup<UIPopupRewardEffect>())
        reward->SetData(REWARD_TYPE::GEM, UIShopGem::kAdsGemCount, "afterShop", false, 0, 0,
                        [this] { Close(); });
}

void UIPopupRewardAdsGem::OnClickClose() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

// Closes without the click sound that the close button plays.
void UIPopupRewardAdsGem::OnAndroidBackKey() {
    Close();
}
