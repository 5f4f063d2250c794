// The level list: its rows and winding path, the jump to the last open level, starting a level
// through the ready popup, and locked levels.
#include <set>

#include "Lobby2Fixture.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "round/SceneGame.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UILevelItem.h"
#include "screens/lobby/UIPopupLevelList.h"
#include "screens/round/UIPopupReady.h"

namespace lobby2test {
namespace {

class LevelListTest : public LobbyMenuTest {
protected:
    // The shown item of a level, or nullptr when its row is not in view.
    static UILevelItem* ItemOf(UIPopupLevelList* list, int level) {
        for (ui::ListCellView* cell : list->scroller->activeCells())
            for (UILevelItem* item : static_cast<UILevelScrollItem*>(cell)->m_arrayLevelItem)
                if (item->node()->activeSelf() && item->m_levelData && item->m_levelData->level == level)
                    return item;
        return nullptr;
    }
    static std::set<int> RowsInView(UIPopupLevelList* list) {
        std::set<int> rows;
        for (ui::ListCellView* cell : list->scroller->activeCells()) rows.insert(cell->dataIndex);
        return rows;
    }
};

TEST_F(LevelListTest, RowsRunFromTheHighestLevelsDownAndWindLikeOnePath) {
    auto rows = UIPopupLevelList::BuildRows(Data::Level().levelDatas);
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(rows.front()[0]->level, 996);
    EXPECT_EQ(rows.front()[4]->level, 1000);
    EXPECT_EQ(rows.back()[0]->level, 1);
    EXPECT_EQ(rows.back()[4]->level, 5);
    // The bottom row (199, odd) runs left to right, the one above it right to left.
    EXPECT_EQ(UILevelScrollItem::PlaceOf(199, 0), 0);
    EXPECT_EQ(UILevelScrollItem::PlaceOf(198, 0), 4);

    // Seven levels: two rows, the top one holding 6 and 7 with three empty places.
    std::vector<LevelData> few(7);
    for (int i = 0; i < 7; ++i) few[static_cast<size_t>(i)].level = i + 1;
    auto short_ = UIPopupLevelList::BuildRows(few);
    ASSERT_EQ(short_.size(), 2u);
    EXPECT_EQ(short_[0][0]->level, 6);
    EXPECT_EQ(short_[0][1]->level, 7);
    EXPECT_EQ(short_[0][2], nullptr);
    EXPECT_EQ(short_[1][0]->level, 1);
}

TEST_F(LevelListTest, JumpBringsTheLastOpenLevelsRowToTheMiddleWithinTheList) {
    struct Case {
        int lastOpen;
        int row;
    };
    // A view of 1040 units shows 8 rows: the jump goes 4 rows before the level's row.
    for (Case c : {Case{1, 195}, Case{12, 193}, Case{500, 96}, Case{980, 0}, Case{1000, 0}})
        EXPECT_EQ(UIPopupLevelList::JumpRow(1000, c.lastOpen, 1040), c.row) << "last open " << c.lastOpen;
}

TEST_F(LevelListTest, OpensOnTheLastOpenLevelAndStartsItThroughTheReadyPopup) {
    CompleteLevelsUpTo(7);
    auto* list = OpenAndWait<UIPopupLevelList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->scroller->NumberOfCells(), 200);
    // Only the rows in view exist: the list recycles its cells.
    EXPECT_LE(list->scroller->activeCells().size(), 10u);
    EXPECT_TRUE(RowsInView(list).count(198)) << "the row of levels 6-10";

    UILevelItem* open = ItemOf(list, 8);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(Shown(open->m_objOpen));
    EXPECT_FALSE(Shown(open->m_objStarPad));
    UILevelItem* cleared = ItemOf(list, 7);
    ASSERT_NE(cleared, nullptr);
    EXPECT_TRUE(Shown(cleared->m_objComplete));
    EXPECT_EQ(cleared->m_imgPad->sprite(), cleared->m_spritePadComplete);
    UILevelItem* fifth = ItemOf(list, 10);
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(Shown(fifth->m_imgEventMapIcon->node()));
    EXPECT_FALSE(Shown(fifth->m_textLevel->node()));

    sound.effects.clear();
    Tap(open->m_btnLevel);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::button), 1);
    EXPECT_EQ(Data::Ingame().level, 8);
    auto* ready = Open<UIPopupReady>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), ready) << "the ready popup opens over the list";
    WaitOpen(ready);
    Tap(ready->m_btnPlay);
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().IsCurrentScene<SceneGame>(); }, 600));
    EXPECT_TRUE(WaitClosed<UIPopupLevelList>());
    EXPECT_EQ(Data::Ingame().level, 8);
}

// The list's body is 700 wide; its close button keeps the margin the narrower popups keep instead
// of touching the screen's edge.
TEST_F(LevelListTest, TheCloseButtonKeepsClearOfTheScreenEdge) {
    Screen::SetSize(720, 1280);
    auto* list = OpenAndWait<UIPopupLevelList>();
    ui::Canvas::UpdateAll();
    const DrawRect close = ui::RectTransform::Of(list->m_btnClose->node())->ScreenBounds();
    EXPECT_LE(close.max.x, 720 - LobbyLayout::kCloseButtonMargin + 0.5f);
    EXPECT_GT(close.min.x, 360) << "still at the body's right";
}

TEST_F(LevelListTest, ALockedLevelOnlyPlaysTheButtonSound) {
    CompleteLevelsUpTo(7);
    Controller::Ingame::SetLevel(3);
    auto* list = OpenAndWait<UIPopupLevelList>();
    UILevelItem* locked = ItemOf(list, 9);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->m_textLevel->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    sound.effects.clear();
    Tap(locked->m_btnLevel);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::button), 1);
    EXPECT_EQ(Data::Ingame().level, 3);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), list);

    // The close button and the back key close it at once; reopened after the runtime records
    // were rebuilt, its levels are the new records.
    Tap(list->m_btnClose);
    EXPECT_EQ(Open<UIPopupLevelList>(), nullptr);
    Data::LoadData();
    OpenAndWait<UIPopupLevelList>();
    ASSERT_NE(ItemOf(list, 9), nullptr);
    EXPECT_EQ(ItemOf(list, 9)->m_levelData, Data::Level().GetLevelData(9));
    EXPECT_TRUE(UIManager::Instance().AndroidBackKey());
    EXPECT_EQ(Open<UIPopupLevelList>(), nullptr);
}

}  // namespace
}  // namespace lobby2test
