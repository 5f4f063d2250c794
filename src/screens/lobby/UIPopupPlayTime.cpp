/*
 * Shows the play-time milestones over a gauge and lets the player collect those that are ready.
 * OnEnable makes one milestone per table row when it has none yet, then binds them to the records
 * on every opening. Refresh redraws them and derives the gauge from their saved states, and it
 * runs again on each play-time event. A tap goes through OnClickPlayTime, which has the controller
 * collect the reward and then opens the reward popup. Milestone positions and gauge width share
 * one spacing formula, so the two must change together.
 */
#include "screens/lobby/UIPopupPlayTime.h"

#include <algorithm>
#include <string>

#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIPlayTimeReward.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {
constexpr Vec2 kBodySize{680, 580};
constexpr float kGaugeY = -30;
constexpr float kMilestoneGap = 10;  // the milestones share the gauge width plus this

// For a width of 552 and five milestones each share is 562 / 5 = 112.4. A count of zero gives 0
// instead of a division by zero.
float MilestoneWidth(float maxWidth, int count) {
    return count > 0 ? (maxWidth + kMilestoneGap) / count : 0;
}
}  // namespace

float UIPopupPlayTime::GaugeWidth(int reached, int count, float maxWidth) {
    // Nothing reached gives a negative width, which Refresh takes as the sign to hide the fill.
    if (count <= 0 || reached < 0) return -2;
    // The last milestone fills the whole gauge rather than stopping at its own centre; with a
    // single milestone, reaching it fills the gauge at once.
    if (reached >= count - 1) return maxWidth;
    const float w = MilestoneWidth(maxWidth, count);
    // Ends the fill 2 units short of the milestone's centre. With five over 552, the first gives
    // 56.2 - 2 = 54.2 and the second 168.6 - 2 = 166.6.
    return w * 0.5f + w * static_cast<float>(reached) - 2;
}

Node* UIPopupPlayTime::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupPlayTime>();
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    ui::Image* clock =
        ui::MakeImage(popup->m_textTitle->node()->parent(), "Clock", "ui/icon_clock", {76, 76}, {-205, 22});
    clock->SetRaycastTarget(false);
    popup->m_rectClock = clock->rectTransform();

    // The frame is sized here from the field, while OnEnable and Refresh read the field again
    // later; changing it after the build would move the milestones and the fill but not the frame.
    const float max = popup->m_maxTimeBonusGaugeValue;
    ui::Image* frame =
        ui::MakeSliced(shell.body, "GaugeFrame", "ui/gauge_frame", 24, {max + 10, 40}, {0, kGaugeY});
    frame->SetRaycastTarget(false);
    // The frame is 10 larger than the full fill in both directions, so the inset of 5 leaves an
    // even border when the gauge is full.
    ui::Image* fill = ui::MakeSliced(frame->node(), "m_rectTimeBonusGauge", "ui/gauge_fill", 24, {max, 30},
                                     {5, 0}, ui::kLeft);
    fill->SetColor(UIStyle::kCyan);
    fill->SetRaycastTarget(false);
    popup->m_rectTimeBonusGauge = fill->rectTransform();
    // The milestones count from the gauge's left end.
    popup->m_transRootPlayBonus =
        ui::MakeRect("m_transRootPlayBonus", shell.body, {10, 10}, {-max * 0.5f, kGaugeY});

    auto ok = UIStyle::MakeButton(shell.body, "m_btnOK", UIStyle::ButtonColor::Green, {260, 96}, {0, -205});
    popup->m_btnOK = ok.button;
    popup->m_textOK = ok.label;
    return shell.root;
}

void UIPopupPlayTime::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::PlayTime::m_eventChangePlayTime.Subscribe(this, [this] { Refresh(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    auto& rows = Data::PlayTime().playTimeDatas;
    // Milestones are made once and reused at later openings; if none could be made, the next
    // opening tries again.
    if (m_arrayPlaytimeRewards.empty()) {
        if (!Templates::Has(UIPlayTimeReward::kTemplateName))
            Templates::Register(UIPlayTimeReward::kTemplateName, &UIPlayTimeReward::BuildTemplate);
        const int count = static_cast<int>(rows.size());
        const float w = MilestoneWidth(m_maxTimeBonusGaugeValue, count);
        for (int i = 0; i < count; ++i) {
            Node* made = Templates::Instantiate(UIPlayTimeReward::kTemplateName, m_transRootPlayBonus);
            auto* milestone = made ? made->GetBehaviour<UIPlayTimeReward>() : nullptr;
            // A failed instance ends the row here, so the array holds no null entries and the
            // loops over it need no check.
            if (!milestone) break;
            if (auto* rect = ui::RectTransform::Of(made))
                rect->SetAnchoredPosition({w * 0.5f + w * static_cast<float>(i), 0});
            m_arrayPlaytimeRewards.push_back(milestone);
        }
    }
    // Bound again at each opening because the milestones keep pointers to the records. The loop
    // stops at the shorter of the two lists, and the second argument is true just for the table's
    // final row.
    for (size_t i = 0; i < m_arrayPlaytimeRewards.size() && i < rows.size(); ++i)
        m_arrayPlaytimeRewards[i]->SetData(&rows[i], i + 1 == rows.size(),
                                           [this](PlayTimeData* data) { OnClickPlayTime(data); });
    // Has to come after the binding, since it reads each milestone's m_playTimeData.
    Refresh();
    SetText();
}

void UIPopupPlayTime::OnDisable() {
    Controller::PlayTime::m_eventChangePlayTime.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    PopupBaseAnimation::OnDisable();
}

void UIPopupPlayTime::Refresh() {
    int reached = -1;
    for (size_t i = 0; i < m_arrayPlaytimeRewards.size(); ++i) {
        UIPlayTimeReward* milestone = m_arrayPlaytimeRewards[i];
        milestone->Refresh();
        const PlayTimeData* data = milestone->m_playTimeData;
        // The highest index not in WAIT wins, whether or not it was collected already. With states
        // collected, ready, WAIT, WAIT the result is 1; a milestone without data or save data
        // counts as not reached.
        if (data && data->saveData && data->saveData->state != REWARD_STATE::WAIT)
            reached = static_cast<int>(i);
    }
    const float width =
        GaugeWidth(reached, static_cast<int>(m_arrayPlaytimeRewards.size()), m_maxTimeBonusGaugeValue);
    // The clamp keeps a negative width from reaching the rectangle, while the unclamped value
    // decides below whether the fill is shown.
    m_rectTimeBonusGauge->SetWidth(std::max(0.f, width));
    m_rectTimeBonusGauge->node()->SetActive(width > 0);
}

void UIPopupPlayTime::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal31");
    UIStyle::SetKeyText(m_textOK, "Normal09");
    for (UIPlayTimeReward* milestone : m_arrayPlaytimeRewards) milestone->SetText();
    // The clock's place depends on the title, so each new text replaces any pending placement. A
    // routine is started only while the popup is active and enabled.
    StopRoutine(m_coroutineClock);
    if (isActiveAndEnabled()) m_coroutineClock = StartRoutine(PlaceClock());
}

Routine UIPopupPlayTime::PlaceClock() {
    // The position is worked out one frame after the title text was set; it replaces the x of -205
    // given in the template and keeps the height of 22.
    co_await NextFrame();
    m_rectClock->SetAnchoredPosition(
        {LobbyLayout::TitleDecorationX(m_textTitle, m_rectClock->size().x, 6), 22});
}

void UIPopupPlayTime::OnClickPlayTime(PlayTimeData* playTimeData) {
    // The milestones act only while the popup is fully open, as its other buttons do.
    if (popupState != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // Only a milestone that is ready passes, so one still waiting or already collected gives just
    // the sound.
    if (!playTimeData || !playTimeData->saveData ||
        playTimeData->saveData->state != REWARD_STATE::ENABLE_REWARD)
        return;
    // Read before the controller changes anything, so the reward popup shows the amount the record
    // held when it was tapped.
    const int reward = playTimeData->reward;
    Controller::PlayTime::GetPlayTimeReward(playTimeData->index);
    // The reward is collected before this popup is tried, so a failure to open it skips the
    // display but not the collection.
    if (auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>())
        popup->SetData(REWARD_TYPE::GEM, reward, "playtime_" + std::to_string(reward), true, 0, 2, {});
    // Asked after the collection, so the milestone just taken no longer counts; with another one
    // ready the popup stays open for the next tap.
    if (!Controller::PlayTime::IsAnyEnableReward()) Close();
}

void UIPopupPlayTime::AddButtonEvent() {
    m_btnOK->onClick.Subscribe(this, [this] { OnClickOK(); });
}

void UIPopupPlayTime::RemoveButtonEvent() {
    m_btnOK->onClick.Unsubscribe(this);
}

void UIPopupPlayTime::OnClickOK() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

void UIPopupPlayTime::OnAndroidBackKey() {
    OnClickOK();
}
