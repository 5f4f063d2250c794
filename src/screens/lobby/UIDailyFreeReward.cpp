/*
 * Builds the node tree of one free reward slot and fills it in. BuildTemplate stacks a pad, a coin
 * and a count beneath a check overlay and stores the pointers that SetData later writes through
 * without testing them, so SetData needs a slot whose tree has been built.
 */
#include "screens/lobby/UIDailyFreeReward.h"

#include <string>

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shell/UIStyle.h"

using namespace platform;

Node* UIDailyFreeReward::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {160, 190});
    auto* slot = root->AddBehaviour<UIDailyFreeReward>();
    ui::Image* pad = ui::MakeSliced(root, "Pad", "ui/list_cell", 40, {160, 190});
    pad->SetRaycastTarget(false);
    ui::Image* coin = ui::MakeImage(root, "m_objCoin", "gems/gem2", {96, 96}, {0, 22});
    coin->SetRaycastTarget(false);
    slot->m_objCoin = coin->node();
    slot->m_textCount = UIStyle::MakeLabel(root, "m_textCount", 34, {150, 48}, {0, -58});
    slot->m_textCount->SetColor(UIStyle::kYellow);
    slot->m_textCount->SetWrap(false);
    // Built last so that it is drawn over the pad, coin and count. The veil and the mark share
    // this parent, so one SetActive in SetData shows or hides both.
    Node* check = ui::MakeRect("m_objCheck", root, {160, 190});
    ui::Image* veil = ui::MakeSliced(check, "Veil", "ui/panel_inset", 32, {160, 190});
    veil->SetColor({1, 1, 1, 0.72f});
    veil->SetRaycastTarget(false);
    ui::Image* mark = ui::MakeImage(check, "Check", "ui/icon_check", {96, 96}, {0, 10});
    mark->SetColor(UIStyle::kCyan);
    mark->SetRaycastTarget(false);
    slot->m_objCheck = check;
    return root;
}

void UIDailyFreeReward::SetData(int gems, bool isCollected) {
    UIStyle::SetPlainText(m_textCount, std::to_string(gems));
    m_objCheck->SetActive(isCollected);
}
