/*
 * Turns the flat level table into rows for a recycling list and scrolls that list to the player's
 * last open level. OnEnable empties the list, rebuilds the rows and starts ShowList, which a frame
 * later makes the popup the data source, reloads and jumps. The list then asks GetCellView for
 * each row it shows, and a tap on a level comes back through the cell's callback to OnClickLevel.
 * The rows hold bare pointers into Data::Level().levelDatas, so they are valid only while that
 * vector is not rebuilt.
 */
#include "screens/lobby/UIPopupLevelList.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/LobbyListView.h"
#include "shell/PopupByName.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{700, 1120};
constexpr float kBodyY = -40;
// Placed at y -10 in a body 1120 high, the list runs from 510 down to -530, leaving 50 free above
// it and 30 below.
constexpr Vec2 kListSize{660, 1040};

void PlayButtonSound() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

}  // namespace

Node* UIPopupLevelList::BuildTemplate(Node* parent) {
    // Registered under the name GetCellView asks for; a second build of the popup finds the
    // template already there and skips this.
    if (!Templates::Has(UILevelScrollItem::kTemplateName))
        Templates::Register(UILevelScrollItem::kTemplateName, &UILevelScrollItem::BuildTemplate);
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupLevelList>();
    ui::RectTransform::Of(shell.body)->SetAnchoredPosition({0, kBodyY});
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->scroller = LobbyListView::Make(shell.body, "scroller", kListSize, {0, -10});
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    return shell.root;
}

std::vector<UIPopupLevelList::Row> UIPopupLevelList::BuildRows(std::vector<LevelData>& levels) {
    const int count = static_cast<int>(levels.size());
    std::vector<Row> rows;
    // Without this return no levels would still give one row of nullptrs, since (0 - 1) / 5 + 1 is
    // 1 in integer division.
    if (count == 0) return rows;
    const int rowCount = (count - 1) / UILevelScrollItem::kLevelsPerRow + 1;
    const int lastNumber = rowCount * UILevelScrollItem::kLevelsPerRow;
    // The first record of each number, as a lookup by number would find it.
    std::vector<LevelData*> byNumber(static_cast<size_t>(lastNumber) + 1, nullptr);
    // Slot 0 stays unused because numbers start at 1. A number above lastNumber, possible when the
    // table has gaps, gets no place in the rows.
    for (LevelData& level : levels)
        if (level.level >= 1 && level.level <= lastNumber && !byNumber[static_cast<size_t>(level.level)])
            byNumber[static_cast<size_t>(level.level)] = &level;
    rows.resize(static_cast<size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r) {
        // Rows run downwards in number, places within a row upwards. With 12 levels there are 3
        // rows and lastNumber is 15: row 0 starts at 11 and has nullptr for 13 to 15, row 2 starts
        // at 1. The 4 and 5 here must change together with kLevelsPerRow.
        const int first = lastNumber - 4 - 5 * r;
        for (int k = 0; k < UILevelScrollItem::kLevelsPerRow; ++k)
            rows[static_cast<size_t>(r)][static_cast<size_t>(k)] = byNumber[static_cast<size_t>(first + k)];
    }
    return rows;
}

int UIPopupLevelList::JumpRow(int levelCount, int lastOpenLevel, float listHeight) {
    // Example: 100 levels, level 42 last open, a view five rows high. The level's row is 19 - 8 =
    // 11, halfView is 2.5 rounded to 3, and the list opens on row 8.
    const int halfView = static_cast<int>(std::lround(listHeight / UILevelScrollItem::kRowHeight * 0.5f));
    return std::max(0, (levelCount - 1) / 5 - (lastOpenLevel - 1) / 5 - halfView);
}

void UIPopupLevelList::OnEnable() {
    // The cells of the last opening point at records that may have been rebuilt since (a cloud
    // copy applied): they are put away until the list fills again.
    scroller->SetDataSource(nullptr);
    scroller->ReloadData();
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    // Rebuilt at each opening and before ShowList starts, as the list reads its cell count and
    // records from here.
    m_arrayLevelDatas = BuildRows(Data::Level().levelDatas);
    StopRoutine(m_coroutineShowList);
    m_coroutineShowList = StartRoutine(ShowList());
}

void UIPopupLevelList::OnDisable() {
    m_btnClose->onClick.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    StopRoutine(m_coroutineShowList);
}

Routine UIPopupLevelList::ShowList() {
    co_await NextFrame();
    scroller->SetDataSource(this, this);
    scroller->ReloadData();
    // With no open level the jump falls back to level 1, which is in the bottom row.
    const LevelData* lastOpen = Data::Level().GetLastOpenLevelData();
    const int levelCount = static_cast<int>(Data::Level().levelDatas.size());
    scroller->JumpToDataIndex(
        JumpRow(levelCount, lastOpen ? lastOpen->level : 1, scroller->ViewportLength()));
}

void UIPopupLevelList::SetText() {
    // The cast holds because GetCellView hands the list nothing but UILevelScrollItem cells.
    for (platform::ui::ListCellView* cell : scroller->activeCells())
        static_cast<UILevelScrollItem*>(cell)->SetText();
}

int UIPopupLevelList::GetNumberOfCells(platform::ui::ListView&) {
    return static_cast<int>(m_arrayLevelDatas.size());
}

float UIPopupLevelList::GetCellViewSize(platform::ui::ListView&, int) {
    return UILevelScrollItem::kRowHeight;
}

platform::ui::ListCellView* UIPopupLevelList::GetCellView(platform::ui::ListView& list, int dataIndex, int) {
    auto* row = static_cast<UILevelScrollItem*>(list.GetCellView(UILevelScrollItem::kTemplateName));
    if (!row) return nullptr;
    row->SetData(dataIndex, m_arrayLevelDatas[static_cast<size_t>(dataIndex)],
                 [this](LevelData* level) { OnClickLevel(level); });
    return row;
}

void UIPopupLevelList::OnClickClose() {
    PlayButtonSound();
    UIManager::Instance().ClosePopup(this);
}

void UIPopupLevelList::AndroidBackKey() {
    OnClickClose();
}

void UIPopupLevelList::OnClickLevel(LevelData* levelData) {
    PlayButtonSound();
    // Empty places in a row arrive here as nullptr. They and locked levels make the button sound
    // but start nothing.
    if (!levelData || !levelData->saveData || levelData->saveData->state == LOCK_STATE::CLOSE) return;
    // The level is set before the ready popup opens, so that the popup finds the chosen level in
    // place.
    Controller::Ingame::SetLevel(levelData->level);
    // The ready popup belongs to the round's screens; it closes this list when it starts the level.
    PopupByName::Open("UIPopupReady");
}
