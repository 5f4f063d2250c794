/*
 * Gives out a limited number of daily rewards in return for adverts. The saved reward count is the
 * one source of the popup's state: Refresh turns it into checked slots, gauge width, the choice
 * between two buttons and the (n/3) label. A press on the advert button goes to LobbyAds, whose
 * callback OnAdsRewarded books the reward, compares the count before and after, and shows the
 * reward popup when something was booked. Every change of the count has to be followed by Refresh,
 * which ends in SetText and a delayed placement of icons and texts.
 */
#include "screens/lobby/UIPopupDailyFree.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIDailyFreeReward.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UITimer.h"
#include "services/AnalyticsManager.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{640, 820};
constexpr Vec2 kAdsButtonSize{440, 104};
constexpr float kAdsButtonY = -290;
constexpr float kGaugeY = -120;
constexpr Vec2 kTimerSize{190, 40};
constexpr float kTimerY = -188;  // between the gauge and the button

struct AdsButton {
    ui::Button* button;
    ui::RectTransform* icon;
    ui::Text* label;
};

// Used for both the active and the spent button. They share size and position, so switching one
// off and the other on looks like one button changing. The label is narrowed to 340 of the 440
// width to leave room for the icon.
AdsButton MakeAdsButton(Node* body, std::string_view name, UIStyle::ButtonColor color) {
    auto made = UIStyle::MakeButton(body, name, color, kAdsButtonSize, {0, kAdsButtonY});
    if (auto* rect = ui::RectTransform::Of(made.label->node())) rect->SetSize({340, 80});
    ui::Image* icon = ui::MakeImage(made.button->node(), "AdsIcon", "ui/icon_ad", {56, 56});
    icon->SetRaycastTarget(false);
    return {made.button, icon->rectTransform(), made.label};
}

}  // namespace

Node* UIPopupDailyFree::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupDailyFree>();
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    Node* ribbon = popup->m_textTitle->node()->parent();
    ui::Image* light =
        ui::MakeImage(ribbon, "m_rectTitlePresentLight", "effects/blast_flash", {150, 150}, {0, 25});
    light->SetColor({1, 0.8f, 0.5f, 0.8f});
    light->SetRaycastTarget(false);
    popup->m_rectTitlePresentLight = light->rectTransform();
    ui::Image* present = ui::MakeImage(ribbon, "m_rectTitlePresent", "ui/icon_gift", {92, 92}, {0, 25});
    present->SetRaycastTarget(false);
    popup->m_rectTitlePresent = present->rectTransform();
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);

    popup->m_textExplain = UIStyle::MakeLabel(shell.body, "m_textExplain", 30, {540, 120}, {0, 240});
    popup->m_textExplain->SetBestFit(true, 18);
    popup->m_textExplain->SetLineSpacing(1.1f);

    // The slots stand at x = i * 175 - 100 under a root shifted so the three are centred.
    popup->m_transRootReward = ui::MakeRect("m_transRootReward", shell.body, {10, 10}, {-75, 50});

    // The frame is 10 wider than the full gauge. The fill starts at width 0, attached to the left
    // with an offset of 5, so at its full 530 it leaves 5 free on each side of the 540 frame.
    ui::Image* frame = ui::MakeSliced(shell.body, "GaugeFrame", "ui/gauge_frame", 24,
                                      {popup->m_gaugeWidth + 10, 40}, {0, kGaugeY});
    frame->SetRaycastTarget(false);
    popup->m_imgGauge =
        ui::MakeSliced(frame->node(), "m_imgGauge", "ui/gauge_fill", 24, {0, 30}, {5, 0}, ui::kLeft);
    popup->m_imgGauge->SetRaycastTarget(false);
    popup->m_imgGauge->SetColor(UIStyle::kMagenta);
    popup->m_uiTimer = UITimer::Build(shell.body, kTimerSize, {0, kTimerY});

    AdsButton ads = MakeAdsButton(shell.body, "m_btnShowAds", UIStyle::ButtonColor::Green);
    popup->m_btnShowAds = ads.button;
    popup->m_rectAdsIcon = ads.icon;
    popup->m_textAds = ads.label;
    // A child of the advert icon, so it moves along when PlaceTexts shifts that icon.
    ui::Image* noAds = ui::MakeImage(ads.icon->node(), "m_objNoAds", "ui/icon_no_ad", {56, 56});
    noAds->SetRaycastTarget(false);
    popup->m_objNoAds = noAds->node();

    AdsButton spent = MakeAdsButton(shell.body, "m_btnNoreward", UIStyle::ButtonColor::Blue);
    spent.button->SetInteractable(false);  // shows the spent look; every reward of the day is taken
    popup->m_btnNoreward = spent.button;
    popup->m_rectNoRewardAdsIcon = spent.icon;
    popup->m_textNorewardAds = spent.label;
    return shell.root;
}

// Read from the save each time rather than cached, so a booking or a new day shows at the next
// call. Missing save data counts as nothing collected.
int UIPopupDailyFree::CollectedCount() const {
    const auto* save = Data::DailyFree().dailyFreeData.saveData;
    return save ? save->rewardCount : 0;
}

void UIPopupDailyFree::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    LobbyAds::FollowNoAdsMark(this, m_objNoAds);
    // The day check comes before the Refresh at the end, so the slots are not filled from a count
    // that this check is about to replace.
    Controller::User::CheckNewDate();
    // Midnight passing while the popup is open (its countdown runs the day check) brings the
    // day's rewards back on screen.
    Controller::DailyFree::m_eventChangeDailyFree.Subscribe(this, [this] {
        // The event can fire before the slots below have been made; the Refresh at the end of
        // OnEnable covers that case.
        if (!m_arrayReward.empty()) Refresh();
    });
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    // The slots are made on the first opening and reused later. If one cannot be made, the popup
    // goes on with those it has.
    if (m_arrayReward.empty()) {
        if (!Templates::Has(UIDailyFreeReward::kTemplateName))
            Templates::Register(UIDailyFreeReward::kTemplateName, &UIDailyFreeReward::BuildTemplate);
        for (int i = 0; i < kRewardSlots; ++i) {
            Node* made = Templates::Instantiate(UIDailyFreeReward::kTemplateName, m_transRootReward);
            auto* slot = made ? made->GetBehaviour<UIDailyFreeReward>() : nullptr;
            if (!slot) break;
            if (auto* rect = ui::RectTransform::Of(made))
                rect->SetAnchoredPosition({static_cast<float>(i) * 175.f - 100.f, 0});
            m_arrayReward.push_back(slot);
        }
    }
    Refresh();
}

void UIPopupDailyFree::OnDisable() {
    Controller::DailyFree::m_eventChangeDailyFree.Unsubscribe(this);
    Controller::DailyFree::SetDailyFreeAlert(false);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    LobbyAds::StopFollowing(this);
    PopupBaseAnimation::OnDisable();
    if (m_actionClose) {
        // The listener is moved out and the member cleared before the call. It therefore runs once
        // per SetCloseEvent, and a new listener set from inside the call is not wiped afterwards.
        std::function<void()> action = std::move(m_actionClose);
        m_actionClose = nullptr;
        action();
    }
}

void UIPopupDailyFree::Refresh() {
    const int collected = CollectedCount();
    auto& holder = Data::DailyFree();
    for (size_t i = 0; i < m_arrayReward.size(); ++i) {
        // A missing table row shows an amount of 0. Rewards are taken in slot order, so with 2
        // collected, slots 0 and 1 are checked and slot 2 is not.
        const DailyFreeRewardData* row = holder.GetDailyFreeRewardData(static_cast<int32_t>(i));
        m_arrayReward[i]->SetData(row ? row->rewardCount : 0, static_cast<int>(i) < collected);
    }
    // The cast to float comes before the division, which keeps the thirds: 1 of 3 gives about
    // 176.7 of 530, 2 of 3 about 353.3. The clamp keeps the fill inside its frame whatever count
    // is saved.
    const float width =
        m_gaugeWidth * static_cast<float>(std::clamp(collected, 0, kRewardSlots)) / kRewardSlots;
    m_imgGauge->rectTransform()->SetWidth(width);
    // With nothing collected the fill is switched off, not just drawn at zero width.
    m_imgGauge->node()->SetActive(width > 0);
    // The two conditions are exact opposites for whole numbers (below 3, above 2), so one of the
    // two buttons is showing at any count.
    m_btnShowAds->node()->SetActive(collected < kRewardSlots);
    m_btnNoreward->node()->SetActive(collected > kRewardSlots - 1);
    SetText();
}

void UIPopupDailyFree::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal160");
    UIStyle::SetPlainText(
        m_textExplain,
        LobbyLayout::FormatKey("Normal249", {std::to_string(Data::DailyFree().GetTotalDailyFreeReward())}));
    // Gives the translated word followed by, for example, (1/3). Both buttons get it, including
    // the hidden one, so the text is already right when they switch.
    const std::string ads =
        Log::Format("{0}({1}/{2})", {TranslateManager::Instance().GetTranslateText("Normal73"),
                                     std::to_string(CollectedCount()), std::to_string(kRewardSlots)});
    UIStyle::SetPlainText(m_textAds, ads);
    UIStyle::SetPlainText(m_textNorewardAds, ads);
    // Drops a placement still waiting for its frame, so quick successive refreshes end in a single
    // one.
    StopRoutine(m_coroutinePlaceText);
    if (isActiveAndEnabled()) m_coroutinePlaceText = StartRoutine(PlaceTexts());
}

Routine UIPopupDailyFree::PlaceTexts() {
    // The labels and the title have just been given new text; their widths are measured a frame
    // later.
    co_await NextFrame();
    LobbyLayout::PlaceIconAndText(m_rectAdsIcon, m_textAds, 3, 3);
    LobbyLayout::PlaceIconAndText(m_rectNoRewardAdsIcon, m_textNorewardAds, 3, 3);
    const float x = LobbyLayout::TitleDecorationX(m_textTitle, m_rectTitlePresent->size().x, 10);
    m_rectTitlePresent->SetAnchoredPosition({x, 25});
    m_rectTitlePresentLight->SetAnchoredPosition({x, 25});
}

void UIPopupDailyFree::AddButtonEvent() {
    m_btnShowAds->onClick.Subscribe(this, [this] { OnClickShowAds(); });
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
}

void UIPopupDailyFree::RemoveButtonEvent() {
    m_btnShowAds->onClick.Unsubscribe(this);
    m_btnClose->onClick.Unsubscribe(this);
}

void UIPopupDailyFree::OnClickShowAds() {
    // Checked again at the press, so no advert is started for a reward that could not be booked.
    if (CollectedCount() >= kRewardSlots) return;
    LobbyAds::ShowReward({}, [this] { OnAdsRewarded(); });
}

void UIPopupDailyFree::OnAdsRewarded() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // The count is taken on both sides of GetReward, because a difference is how this method
    // learns that a reward was really booked.
    const int before = CollectedCount();
    Controller::DailyFree::GetReward();
    // Nothing was booked (every reward of the day already taken): nothing to show.
    if (CollectedCount() == before) {
        Refresh();
        return;
    }
    // Read after the booking. An amount of 10 would be reported as freereward_10 and passed to the
    // reward popup as dailyreward_10.
    const std::string reward = std::to_string(Data::DailyFree().currentReward);
    AnalyticsManager::Instance().ShowRewardAds("freereward_" + reward, reward);
    if (auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>())
        popup->SetData(REWARD_TYPE::GEM, Data::DailyFree().currentReward, "dailyreward_" + reward, true, 0, 0,
                       {});
    Refresh();
}

void UIPopupDailyFree::OnClickClose() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

// Closes without the button sound that OnClickClose plays.
void UIPopupDailyFree::OnAndroidBackKey() {
    Close();
}
