/*
 * Shows a calendar of daily rewards and hands out the current one. BuildTemplate makes the fixed
 * frame, while the day cells are created on the first OnEnable from the reward table and only
 * refilled afterwards. The saved nextReward index drives both the look of the cells and the reward
 * that Receive presents. The button and the back key both end in Receive, which opens the reward
 * popup, books the bonus and sees that the calendar gets closed.
 */
#include "screens/lobby/UIPopupDailyBonus.h"

#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerDailyBonus.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIDailyBonusReward.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {
constexpr Vec2 kBodySize{640, 920};
constexpr float kRewardRootY = 250;
}  // namespace

// Columns are 190 apart and rows 215 apart, going down. The integer division must happen before
// the cast to give whole rows. With 7 days, index 4 is row 1, column 1, so {0, -215}; index 6 is
// the last day, so it keeps its row at y -430 but is centred at x 0 instead of taking the left
// column at -190.
Vec2 UIPopupDailyBonus::DayPosition(int index, int days) {
    const float y = static_cast<float>(index / 3) * -215.f;
    if (index == days - 1) return {0, y};
    return {static_cast<float>(index % 3) * 190.f - 190.f, y};
}

Node* UIPopupDailyBonus::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupDailyBonus>();
    popup->m_transRootGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    // The light and the present are children of the title's ribbon, so that PlaceTitlePresent can
    // set them with an x measured from the title.
    Node* ribbon = popup->m_textTitle->node()->parent();
    ui::Image* light =
        ui::MakeImage(ribbon, "m_transPresentLight", "effects/blast_flash", {150, 150}, {0, 25});
    light->SetColor({1, 0.8f, 0.5f, 0.8f});
    light->SetRaycastTarget(false);
    popup->m_transPresentLight = light->rectTransform();
    ui::Image* present = ui::MakeImage(ribbon, "m_rectTitlePresent", "ui/icon_gift", {92, 92}, {0, 25});
    present->SetRaycastTarget(false);
    popup->m_rectTitlePresent = present->rectTransform();

    popup->m_transRootReward = ui::MakeRect("m_transRootReward", shell.body, {10, 10}, {0, kRewardRootY});
    auto receive =
        UIStyle::MakeButton(shell.body, "m_btnReceive", UIStyle::ButtonColor::Green, {300, 96}, {0, -370});
    popup->m_btnReceive = receive.button;
    popup->m_textReceive = receive.label;
    return shell.root;
}

void UIPopupDailyBonus::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    auto& rows = Data::DailyBonus().dailyBonusRewardDatas;
    // Cells survive hiding the popup, so they are made once and later openings skip this block.
    // The template is registered on first need.
    if (m_arrayDailyReward.empty()) {
        if (!Templates::Has(UIDailyBonusReward::kTemplateName))
            Templates::Register(UIDailyBonusReward::kTemplateName, &UIDailyBonusReward::BuildTemplate);
        const int days = static_cast<int>(rows.size());
        for (int i = 0; i < days; ++i) {
            Node* made = Templates::Instantiate(UIDailyBonusReward::kTemplateName, m_transRootReward);
            auto* day = made ? made->GetBehaviour<UIDailyBonusReward>() : nullptr;
            // A cell that cannot be made ends the building; the cells already made stay in use.
            if (!day) break;
            if (auto* rect = ui::RectTransform::Of(made)) rect->SetAnchoredPosition(DayPosition(i, days));
            m_arrayDailyReward.push_back(day);
        }
    }
    const auto* save = Data::DailyBonus().dailyBonusData.saveData;
    // Without save data the calendar is drawn as if the first reward were next.
    const int nextReward = save ? save->nextReward : 0;
    // Bounded by both sizes, since fewer cells than rows may have been made. The last argument
    // marks the final row of the table, the same day DayPosition centres.
    for (size_t i = 0; i < m_arrayDailyReward.size() && i < rows.size(); ++i)
        m_arrayDailyReward[i]->SetData(rows[i], nextReward, i + 1 == rows.size());
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootGem, true);
    SetText();
}

void UIPopupDailyBonus::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    PopupBaseAnimation::OnDisable();
}

void UIPopupDailyBonus::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal83");
    UIStyle::SetKeyText(m_textReceive, "Normal09");
    for (UIDailyBonusReward* day : m_arrayDailyReward) day->SetText();
    // A language change can arrive while an earlier placement is still waiting for its frame;
    // stopping it leaves one placement, the one for the newest title. Nothing is started while the
    // popup is inactive.
    StopRoutine(m_coroutineTitle);
    if (isActiveAndEnabled()) m_coroutineTitle = StartRoutine(PlaceTitlePresent());
}

Routine UIPopupDailyBonus::PlaceTitlePresent() {
    // The title was set in this same call, so its width is measured a frame later.
    co_await NextFrame();
    const float x = LobbyLayout::TitleDecorationX(m_textTitle, m_rectTitlePresent->size().x, 10);
    m_rectTitlePresent->SetAnchoredPosition({x, 25});
    m_transPresentLight->SetAnchoredPosition({x, 25});
}

void UIPopupDailyBonus::AddButtonEvent() {
    m_btnReceive->onClick.Subscribe(this, [this] { OnClickReceive(); });
}

void UIPopupDailyBonus::RemoveButtonEvent() {
    m_btnReceive->onClick.Unsubscribe(this);
}

void UIPopupDailyBonus::OnClickReceive() {
    Receive();
}

void UIPopupDailyBonus::OnAndroidBackKey() {
    // The back key collects the reward as the button does; it is not a way to leave without it.
    Receive();
}

void UIPopupDailyBonus::Receive() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    auto& holder = Data::DailyBonus();
    auto* save = holder.dailyBonusData.saveData;
    // Today's bonus is booked once; a popup left open after booking only closes.
    if (!save || !save->enableReward) {
        Close();
        return;
    }
    // Looked up before the booking below, so it is the row nextReward pointed to when the button
    // was pressed.
    const DailyBonusRewardData* reward = holder.GetDailyBonusReward(save->nextReward);
    // Handed to the reward popup, which closes the calendar through it; the calendar therefore
    // stays open behind the reward.
    auto closeThis = [this] { Close(); };
    bool shown = false;
    if (reward && (reward->type == REWARD_TYPE::STARTITEM || reward->type == REWARD_TYPE::GEM)) {
        if (auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>()) {
            if (reward->type == REWARD_TYPE::STARTITEM)
                popup->SetData(REWARD_TYPE::STARTITEM, reward->count, "dailybonus", false,
                               reward->rewardIndex, 0, closeThis);
            else
                popup->SetData(REWARD_TYPE::GEM, reward->count, "dailybonus", false, 0, 2, closeThis);
            shown = true;
        }
    }
    // Booking does not depend on the reward popup: it also happens when that popup could not be
    // opened, or when the row is missing or of another type.
    Controller::DailyBonus::GetReard();
    // Without a reward popup nothing else would close the calendar.
    if (!shown) Close();
}
