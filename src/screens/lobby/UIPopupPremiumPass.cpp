/*
 * Shows the pass milestones as rows with a free and a premium reward each, and collects a reward
 * when its button is tapped. OnEnable reads the last cleared level once into m_lastClearLevel; the
 * opening scroll position, the look of the rows and the check in Collect all use that one value.
 * ShowList connects and fills the list a frame later, and PlaceHeaders lines up the column heads,
 * also a frame after their texts are set. Both taps meet in Collect, which differs between the
 * tracks only by a flag.
 */
#include "screens/lobby/UIPopupPremiumPass.h"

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
#include "progression/ConstData.h"
#include "progression/ControllerPass.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/LobbyListView.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UIPremiumPassItem.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{660, 1000};
constexpr float kBodyY = -40;  // below the gem counter
// At y -92 the list's top edge is at 288, just under the column heads, which are 46 high around
// 316 and so end at 293.
constexpr Vec2 kListSize{620, 760};
constexpr float kHeaderY = 316;
constexpr float kHeaderGap = 6;  // between a column head's icon and its word
constexpr int kRowsAbove = 3;    // rows shown above the first milestone still ahead

void PlayButtonSound() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

// A column head over a track: its icon and word, centred together over the track's buttons.
ui::Text* MakeHeader(Node* body, std::string_view name, std::string_view icon, float x, Color color,
                     ui::RectTransform** iconRect) {
    // Icon and word are both created at the column's centre and overlap until PlaceHeaders sets
    // them side by side. Icon 40, gap 6 and word 120 make at most 166, which fits the column's
    // 190.
    Node* column = ui::MakeRect(name, body, {190, 46}, {x, kHeaderY});
    ui::Image* mark = ui::MakeImage(column, "Icon", icon, {40, 40});
    mark->SetRaycastTarget(false);
    *iconRect = mark->rectTransform();
    // At most 120 wide: with its icon the head stays clear of the next column's.
    ui::Text* text = UIStyle::MakeLabel(column, "Label", 28, {120, 46});
    text->SetWrap(false);
    text->SetBestFit(true, 16);
    text->SetColor(color);
    return text;
}

}  // namespace

Node* UIPopupPremiumPass::BuildTemplate(Node* parent) {
    if (!Templates::Has(UIPremiumPassItem::kTemplateName))
        Templates::Register(UIPremiumPassItem::kTemplateName, &UIPremiumPassItem::BuildTemplate);
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupPremiumPass>();
    ui::RectTransform::Of(shell.body)->SetAnchoredPosition({0, kBodyY});
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    ui::Image* ticket = ui::MakeImage(shell.body, "Ticket", "ui/icon_pass", {84, 84}, {-236, 402});
    ticket->SetRaycastTarget(false);
    popup->m_textExplain = UIStyle::MakeLabel(shell.body, "m_textExplain", 28, {440, 100}, {50, 402});
    popup->m_textExplain->SetBestFit(true, 16);
    popup->m_textExplain->SetLineSpacing(1.05f);
    popup->m_textFreeHeader = MakeHeader(shell.body, "FreeHeader", "ui/icon_gift", UIPremiumPassItem::kFreeX,
                                         UIStyle::kCyan, &popup->m_rectFreeHeaderIcon);
    popup->m_textPayHeader = MakeHeader(shell.body, "PayHeader", "ui/icon_crown", UIPremiumPassItem::kPayX,
                                        UIStyle::kMagenta, &popup->m_rectPayHeaderIcon);
    popup->scroller = LobbyListView::Make(shell.body, "scroller", kListSize, {0, -92});
    return shell.root;
}

int UIPopupPremiumPass::JumpRow(const std::vector<PassData>& rows, int lastClearLevel) {
    // Expects the rows in rising order of level. With milestones at 5, 10, 15, 20 and 25 and level
    // 20 cleared, the first one ahead is row 4 and the list opens on row 1. For the first rows the
    // result is held at 0.
    for (size_t k = 0; k < rows.size(); ++k)
        if (rows[k].level > lastClearLevel) return std::max(0, static_cast<int>(k) - kRowsAbove);
    // With each milestone reached, or no rows at all, the list opens at the top.
    return 0;
}

void UIPopupPremiumPass::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // The cells of the last opening point at records that may have been rebuilt since (a cloud
    // copy applied): they are put away until the list fills again.
    scroller->SetDataSource(nullptr);
    scroller->ReloadData();
    // Paired with ShowBanner in OnDisable, so the banner is away just as long as the popup is
    // enabled.
    AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    SetText();
    const LevelData* lastClear = Data::Level().GetLastClearLevelData();
    // Must be set before ShowList runs, which jumps by it and passes it to the cells. With nothing
    // cleared it is 0, so a milestone at level 1 or above counts as still ahead.
    m_lastClearLevel = lastClear ? lastClear->level : 0;
    StopRoutine(m_coroutineShowList);
    m_coroutineShowList = StartRoutine(ShowList());
}

void UIPopupPremiumPass::OnDisable() {
    AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    StopRoutine(m_coroutineShowList);
    // SetText starts this one, separately from the list's routine, so it needs its own stop.
    StopRoutine(m_coroutinePlaceHeaders);
    PopupBaseAnimation::OnDisable();
}

Routine UIPopupPremiumPass::ShowList() {
    co_await NextFrame();
    scroller->SetDataSource(this, this);
    scroller->ReloadData();
    // The jump comes after the reload, since the list has no rows to jump to before it.
    scroller->JumpToDataIndex(JumpRow(Data::Pass().passDatas, m_lastClearLevel));
}

void UIPopupPremiumPass::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Riff60");
    UIStyle::SetKeyText(m_textExplain, "Normal191");
    UIStyle::SetKeyText(m_textFreeHeader, "Normal20");
    UIStyle::SetKeyText(m_textPayHeader, "Normal189");
    // A language change may come while an earlier placing is still waiting; the old one is dropped
    // so that the heads are placed once, for the newest words.
    StopRoutine(m_coroutinePlaceHeaders);
    // SetText is public and may be called on a popup that is not active, where no routine should
    // be started; the next OnEnable calls it again.
    if (isActiveAndEnabled()) m_coroutinePlaceHeaders = StartRoutine(PlaceHeaders());
}

Routine UIPopupPremiumPass::PlaceHeaders() {
    // The placing depends on the width of the new words, so it waits a frame after the texts were
    // set.
    co_await NextFrame();
    LobbyLayout::PlaceIconAndText(m_rectFreeHeaderIcon, m_textFreeHeader, kHeaderGap, kHeaderGap);
    LobbyLayout::PlaceIconAndText(m_rectPayHeaderIcon, m_textPayHeader, kHeaderGap, kHeaderGap);
}

void UIPopupPremiumPass::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
}

void UIPopupPremiumPass::RemoveButtonEvent() {
    m_btnClose->onClick.Unsubscribe(this);
}

void UIPopupPremiumPass::OnClickClose() {
    PlayButtonSound();
    Close();
}

void UIPopupPremiumPass::OnAndroidBackKey() {
    OnClickClose();
}

void UIPopupPremiumPass::OnClickFree(PassData* passData) {
    Collect(passData, true);
}

void UIPopupPremiumPass::OnClickPremium(PassData* passData) {
    Collect(passData, false);
}

void UIPopupPremiumPass::Collect(PassData* passData, bool isFree) {
    // The rows act only once the popup is fully open, like its own buttons.
    if (popupState != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
    PlayButtonSound();
    if (!passData || !passData->saveData) return;
    // The two tracks are collected independently: taking the free reward of a milestone leaves its
    // premium one open.
    const bool collected = isFree ? passData->saveData->getFree : passData->saveData->getPremium;
    // A milestone counts as reached at its own level: with level 20 cleared, the one at 20 goes on
    // and the one at 25 stops here. JumpRow draws the same line.
    if (collected || m_lastClearLevel < passData->level) return;
    // The controller has the last word. When it refuses, neither the analytics event nor the
    // reward popup follows.
    if (!Controller::Pass::GetReward(*passData, isFree)) return;
    const std::string index = std::to_string(passData->index);
    // Milestone index 7 is reported as pass_7 with 7 as the second value, the same for both
    // tracks.
    AnalyticsManager::Instance().GetGem("pass_" + index, index);
    // The amount is the same for each milestone of a track; here it serves for the popup's
    // display.
    const int gems = isFree ? ConstData::passFreeGem : ConstData::passPayGem;
    // Should the popup not open, GetReward has already succeeded and just the display is left out.
    if (auto* reward = UIManager::Instance().OpenPopup<UIPopupRewardEffect>())
        reward->SetData(REWARD_TYPE::GEM, gems, "pass", false, 0, 0, {});
}

int UIPopupPremiumPass::GetNumberOfCells(ui::ListView&) {
    return static_cast<int>(Data::Pass().passDatas.size());
}

float UIPopupPremiumPass::GetCellViewSize(ui::ListView&, int) {
    return UIPremiumPassItem::kRowHeight;
}

ui::ListCellView* UIPopupPremiumPass::GetCellView(ui::ListView& list, int dataIndex, int) {
    auto* row = static_cast<UIPremiumPassItem*>(list.GetCellView(UIPremiumPassItem::kTemplateName));
    if (!row) return nullptr;
    // The row receives the table's own record, so the passDatas vector must not be rebuilt while
    // cells are showing; OnEnable detaches them for that reason. The separate callbacks tell
    // Collect which track was tapped.
    row->SetData(
        &Data::Pass().passDatas[static_cast<size_t>(dataIndex)], m_lastClearLevel,
        [this](PassData* pass) { OnClickFree(pass); }, [this](PassData* pass) { OnClickPremium(pass); });
    return row;
}
