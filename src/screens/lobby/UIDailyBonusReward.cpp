/*
 * One day's cell in the daily bonus. BuildTemplate creates the parts for every state and reward
 * kind at once, and SetData later switches on those that suit the day, so it can be called again
 * with other data without rebuilding the cell. The look follows from comparing the day's index
 * with nextReward, and the last day gets a wider shape. SetData keeps its arguments in members and
 * ends with SetText, which writes the words from them.
 */
#include "screens/lobby/UIDailyBonusReward.h"

#include <algorithm>
#include <string>

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIStarEffect.h"
#include "shell/SpriteManager.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

constexpr float kHeight = 200;
constexpr float kTodayHeight = 210;
constexpr float kLabelY = 70;
// Gem piles for days 1-3, 4-6 and 7 on: the pack picture and its size.
constexpr std::pair<int, float> kGemPiles[] = {{1, 76}, {3, 90}, {5, 104}};

// The width of 160 is only a start, as SetData sets it for each day. Pads don't take part in
// raycasts, so they don't catch touches meant for what lies behind.
ui::RectTransform* MakePad(Node* parent, std::string_view name, std::string_view sprite, float height) {
    ui::Image* pad = ui::MakeSliced(parent, name, sprite, 40, {160, height});
    pad->SetRaycastTarget(false);
    return pad->rectTransform();
}

}  // namespace

Node* UIDailyBonusReward::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {160, kHeight});
    auto* day = root->AddBehaviour<UIDailyBonusReward>();

    // The three state nodes share the root's centre and overlap; SetData leaves exactly one of
    // them active.
    day->m_objNotToday = ui::MakeRect("m_objNotToday", root, {160, kHeight});
    day->m_rectNotTodayPad = MakePad(day->m_objNotToday, "m_rectNotTodayPad", "ui/list_cell", kHeight);

    day->m_objComplete = ui::MakeRect("m_objComplete", root, {160, kHeight});
    day->m_rectCompletePad = MakePad(day->m_objComplete, "m_rectCompletePad", "ui/panel_inset", kHeight);
    ui::Image* check = ui::MakeImage(day->m_objComplete, "Check", "ui/icon_check", {84, 84}, {0, -12});
    check->SetRaycastTarget(false);
    check->SetColor(UIStyle::kCyan);

    day->m_objToday = ui::MakeRect("m_objToday", root, {200, kTodayHeight});
    day->m_rectTodayPad = MakePad(day->m_objToday, "m_rectTodayPad", "ui/list_cell_selected", kTodayHeight);
    day->m_textToday = UIStyle::MakeLabel(day->m_objToday, "m_textToday", 30, {180, 44}, {0, kLabelY + 2});
    day->m_textToday->SetColor(UIStyle::kYellow);
    // A long translation shrinks, down to 16, rather than wrapping out of the label's single line.
    day->m_textToday->SetBestFit(true, 16);
    day->m_textToday->SetWrap(false);
    day->m_objStars = UIStarEffect::Build(day->m_objToday, 180, kTodayHeight)->node();

    // Sits on the root and not in a state node, because completed and later days both use it.
    // Today's cell hides it and shows m_textToday in nearly the same place.
    day->m_textDay = UIStyle::MakeLabel(root, "m_textDay", 28, {150, 40}, {0, kLabelY});
    day->m_textDay->SetColor(UIStyle::kDimText);
    day->m_textDay->SetBestFit(true, 16);
    day->m_textDay->SetWrap(false);

    int i = 0;
    // All piles are made up front on the same spot, and SetData shows at most one.
    for (auto [pack, size] : kGemPiles) {
        ui::Image* gem = ui::MakeImage(root, "Gem" + std::to_string(i++),
                                       SpriteManager::GetCoinIconPath(pack), {size, size}, {0, 12});
        gem->SetRaycastTarget(false);
        day->m_arrayGems.push_back(gem);
    }
    // The picture depends on the reward, so it is set in SetData, which also replaces this size
    // with the picture's own.
    day->m_imgItemIcon = ui::MakeImage(root, "m_imgItemIcon", "", {80, 80}, {0, 12});
    day->m_imgItemIcon->SetRaycastTarget(false);
    day->m_textRewardCount = UIStyle::MakeLabel(root, "m_textRewardCount", 32, {150, 44}, {0, -40});
    day->m_textRewardCount->SetWrap(false);
    return root;
}

void UIDailyBonusReward::SetData(const DailyBonusRewardData& rewardData, int nextReward, bool isLast) {
    m_rewardData = rewardData;
    m_nextReward = nextReward;
    m_isLast = isLast;
    const int day = rewardData.index;
    // Both values count from 0. With nextReward 2, days 0 and 1 are complete, day 2 is today and
    // day 3 onwards is still to come.
    const bool isComplete = day < nextReward;
    const bool isToday = day == nextReward;

    const float shortWidth = isLast ? m_longWidth : m_shortWidth;
    const float todayWidth = isLast ? m_longTodayWidth : m_shortTodayWidth;
    m_objComplete->SetActive(isComplete);
    m_rectCompletePad->SetWidth(shortWidth);
    m_objNotToday->SetActive(day > nextReward);
    m_rectNotTodayPad->SetWidth(shortWidth);
    m_objToday->SetActive(isToday);
    m_rectTodayPad->SetWidth(todayWidth);
    // The cell's own width follows the pad that is showing, so today's cell can differ in width
    // from its neighbours.
    if (auto* rect = ui::RectTransform::Of(node())) rect->SetWidth(isToday ? todayWidth : shortWidth);
    m_textDay->node()->SetActive(!isToday);

    // The reward sits left of its count on the wide last day.
    const Vec2 picture = isLast ? Vec2{-60, -5} : Vec2{0, 12};
    // Days 0 to 2 give pile 0, days 3 to 5 pile 1 and day 6 pile 2. A later day such as 9 would
    // give 3, which the min below holds at the last pile. With no piles the loop doesn't run, so
    // size() - 1 can't wrap round.
    const size_t pile = static_cast<size_t>(day / 3);
    for (size_t k = 0; k < m_arrayGems.size(); ++k) {
        const bool shown =
            rewardData.type == REWARD_TYPE::GEM && !isComplete && k == std::min(pile, m_arrayGems.size() - 1);
        m_arrayGems[k]->node()->SetActive(shown);
        m_arrayGems[k]->rectTransform()->SetAnchoredPosition(picture);
    }
    // Gems and start items exclude each other, and a completed day shows neither, leaving its
    // check mark alone. A reward of another type shows just its count.
    const bool isStartItem = rewardData.type == REWARD_TYPE::STARTITEM && !isComplete;
    m_imgItemIcon->node()->SetActive(isStartItem);
    if (isStartItem) {
        LobbyLayout::SetPicture(m_imgItemIcon, SpriteManager::GetStartItem(rewardData.rewardIndex));
        m_imgItemIcon->rectTransform()->SetAnchoredPosition(picture);
    }

    m_textRewardCount->node()->SetActive(!isComplete);
    // Size, colour and position are set on both branches, so a cell that was today returns to the
    // plain look when it is set again.
    m_textRewardCount->SetFontSize(isToday ? 36 : 32);
    m_textRewardCount->SetColor(isToday ? UIStyle::kYellow : UIStyle::kText);
    m_textRewardCount->rectTransform()->SetAnchoredPosition(isLast ? Vec2{95, -15} : Vec2{0, -40});
    SetText();
}

// Reads only the stored reward, so SetData must have stored it first.
void UIDailyBonusReward::SetText() {
    // The index counts from 0 and the label from 1: with a format such as "Day {0}", index 0 reads
    // "Day 1".
    UIStyle::SetPlainText(m_textDay,
                          LobbyLayout::FormatKey("Normal28", {std::to_string(m_rewardData.index + 1)}));
    UIStyle::SetKeyText(m_textToday, "Normal146");
    UIStyle::SetPlainText(m_textRewardCount, std::to_string(m_rewardData.count));
}
