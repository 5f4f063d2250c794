/*
 * Builds one play-time milestone and shows its state. BuildTemplate stacks three cards on one
 * button, SetData binds the record and the tap callback, and Refresh picks the card from the saved
 * reward state, colours the tick and rewrites the texts. The object does not watch its record, so
 * whoever changes the saved state has to call Refresh. Collecting is left to the callback.
 */
#include "screens/lobby/UIPlayTimeReward.h"

#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/LobbyLayout.h"
#include "shell/UIStyle.h"
#include "tables/RuntimeRecords.h"

using namespace platform;

namespace {

constexpr Vec2 kCardSize{100, 128};
constexpr float kCardY = 104;
constexpr std::string_view kPulseClip = "PlayTimeReady";

struct GemLine {
    ui::RectTransform* icon;
    ui::Text* text;
};

// The gem icon over its count, on a pad.
GemLine MakeGemCard(Node* parent, std::string_view name, std::string_view pad, Node** out) {
    Node* card = ui::MakeRect(name, parent, kCardSize);
    ui::Image* image = ui::MakeSliced(card, "Pad", pad, 40, kCardSize);
    // Pad and icon let taps through to the button that holds the card.
    image->SetRaycastTarget(false);
    ui::Image* icon = ui::MakeImage(card, "GemIcon", "ui/icon_gem", {52, 52}, {0, 18});
    icon->SetRaycastTarget(false);
    ui::Text* text = UIStyle::MakeLabel(card, "Reward", 30, {92, 40}, {0, -34});
    text->SetColor(UIStyle::kYellow);
    text->SetWrap(false);
    text->SetBestFit(true, 16);
    *out = card;
    return {icon->rectTransform(), text};
}

}  // namespace

Node* UIPlayTimeReward::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {kCardSize.x, 300});
    auto* milestone = root->AddBehaviour<UIPlayTimeReward>();

    // The tick stands at the root's centre, with the time below at -52 and the cards above at 104.
    milestone->m_imgBar = ui::MakeImage(root, "m_imgBar", "", {6, 44});
    milestone->m_imgBar->SetRaycastTarget(false);
    milestone->m_textTime = UIStyle::MakeLabel(root, "m_textTime", 26, {110, 40}, {0, -52});
    milestone->m_textTime->SetColor(UIStyle::kDimText);
    milestone->m_textTime->SetWrap(false);
    milestone->m_textTime->SetBestFit(true, 14);

    milestone->m_btnPlayTime = ui::MakeButton(root, "m_btnPlayTime", {}, kCardSize, {0, kCardY});
    // The button's own image is made fully transparent: the cards give the look, while the image
    // stays as the touch area.
    if (auto* touch = milestone->m_btnPlayTime->node()->GetBehaviour<ui::Image>())
        touch->SetColor({1, 1, 1, 0});
    Node* button = milestone->m_btnPlayTime->node();

    GemLine wait = MakeGemCard(button, "m_objWait", "ui/panel_inset", &milestone->m_objWait);
    milestone->m_rectWaitGemIcon = wait.icon;
    milestone->m_textWaitRerward = wait.text;
    // Replaces the yellow that MakeGemCard gives, so yellow marks the gems ready to collect.
    milestone->m_textWaitRerward->SetColor(UIStyle::kText);

    GemLine enable = MakeGemCard(button, "m_objEnable", "ui/list_cell_selected", &milestone->m_objEnable);
    milestone->m_rectEnableGemIcon = enable.icon;
    milestone->m_textEnableRerward = enable.text;
    // A collectable milestone breathes, so the eye finds it.
    ui::AnimationClip pulse(std::string(kPulseClip), 0.9f, true);
    // Grows from 1 to 1.08 at 0.45 s and back to 1 at 0.9 s; equal ends keep the loop smooth. The
    // player sits on the enable card, so the other two stay still.
    pulse.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 1}, {0.45f, 1.08f}, {0.9f, 1}});
    auto* anim = milestone->m_objEnable->AddBehaviour<ui::AnimationPlayer>();
    // Real time keeps the pulse going when game time is paused.
    anim->SetUpdateMode(ui::AnimationUpdateMode::RealTime);
    anim->AddClip(std::move(pulse));

    Node* complete = ui::MakeRect("m_objComplete", button, kCardSize);
    ui::Image* pad = ui::MakeSliced(complete, "Pad", "ui/panel_inset", 32, kCardSize);
    pad->SetColor({1, 1, 1, 0.6f});
    pad->SetRaycastTarget(false);
    ui::Image* check = ui::MakeImage(complete, "Check", "ui/icon_check", {64, 64});
    check->SetColor(UIStyle::kCyan);
    check->SetRaycastTarget(false);
    milestone->m_objComplete = complete;
    return root;
}

// The callback is stored before Refresh, and a later call simply replaces record and callback,
// with no new subscription.
void UIPlayTimeReward::SetData(PlayTimeData* playTimeData, bool isLast,
                               std::function<void(PlayTimeData*)> actionClick) {
    m_playTimeData = playTimeData;
    m_isLast = isLast;
    m_actionClickPlayTime = std::move(actionClick);
    Refresh();
}

void UIPlayTimeReward::OnEnable() {
    // A tap is passed on in whatever state the milestone is, waiting and collected included, so
    // the callback has to check the state itself.
    m_btnPlayTime->onClick.Subscribe(this, [this] {
        if (m_actionClickPlayTime) m_actionClickPlayTime(m_playTimeData);
    });
}

void UIPlayTimeReward::OnDisable() {
    m_btnPlayTime->onClick.Unsubscribe(this);
}

// Shows the one card that fits the state. Without a record or its save data it returns early and
// changes nothing, texts included.
void UIPlayTimeReward::Refresh() {
    if (!m_playTimeData || !m_playTimeData->saveData) return;
    const REWARD_STATE state = m_playTimeData->saveData->state;
    m_objWait->SetActive(state == REWARD_STATE::WAIT);
    m_objEnable->SetActive(state == REWARD_STATE::ENABLE_REWARD);
    // Started after the card is switched on, and again on each refresh that finds the reward
    // ready.
    if (state == REWARD_STATE::ENABLE_REWARD)
        if (auto* anim = m_objEnable->GetBehaviour<ui::AnimationPlayer>()) anim->Play(kPulseClip);
    m_objComplete->SetActive(state == REWARD_STATE::COMPLETE);
    // Both the ready and the collected state count as reached and give a white tick.
    m_imgBar->SetColor(state == REWARD_STATE::WAIT ? m_waitBarColor : Color::White());
    SetText();
}

// Needs the record but not its save data, so it also works alone, for example after a language
// change. Both cards get the amount whatever the state, so switching between them needs no new
// text.
void UIPlayTimeReward::SetText() {
    if (!m_playTimeData) return;
    const std::string reward = std::to_string(m_playTimeData->reward);
    UIStyle::SetPlainText(m_textWaitRerward, reward);
    UIStyle::SetPlainText(m_textEnableRerward, reward);
    UIStyle::SetPlainText(m_textTime,
                          LobbyLayout::FormatKey("Normal80", {std::to_string(m_playTimeData->completeTime)}));
}
