// The ready popup: the map miniature, the start items (selection, the shop for one the player
// lacks, the guide for a new one, a bomb map's lock), the close path and a language change.
#include "ScreensFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/round/UIPopupReady.h"
#include "screens/round/UIPopupStartItems.h"
#include "screens/round/UIReadyItem.h"
#include "screens/round/UIReadyScrollBlocks.h"
#include "tables/TileData.h"

namespace screenstest {
namespace {

constexpr const char* kLaser = "UIPopupReady/Body/m_arrayReadyItems_0/m_btnClick";

class ReadyScreensTest : public ScreensTest {
protected:
    static UIPopupReady* Ready() { return static_cast<UIPopupReady*>(Open("UIPopupReady")); }
    static StartItemData& Laser() { return *Data::Item().GetStartItemData(START_ITEM_TYPE::LASER); }
    static bool Chosen(START_ITEM_TYPE type) {
        const auto& list = Data::Ingame().m_listEnableStartItem;
        return std::find(list.begin(), list.end(), type) != list.end();
    }
};

TEST_F(ReadyScreensTest, TheMiniatureShowsTheMapAboveItsFirstThreeRowsHighestFirst) {
    OpenReady(7);  // 11 columns, 19 rows: taller than the list's view
    UIPopupReady* ready = Ready();
    ASSERT_TRUE(ready->isRoundReady());
    ASSERT_EQ(ready->m_lineCount, 16);
    EXPECT_FLOAT_EQ(ready->GetCellViewSize(*ready->scroller, 0), 50);
    // Column 5 holds bricks on map rows 4 and 17: miniature rows 1 and 14; row 0 is map row 3.
    for (int i = 0; i < ready->m_lineCount; ++i) {
        const auto& tile = ready->m_tileData[static_cast<size_t>(i)][5];
        EXPECT_EQ(tile != nullptr, i == 1 || i == 14) << "miniature row " << i;
    }
    // The list starts at its end: the lowest rows, nearest the launch line, are in view.
    Frames(3);
    EXPECT_GT(ready->scroller->ScrollSize(), 0);
    EXPECT_NEAR(ready->scroller->ScrollPosition(), ready->scroller->ScrollSize(), 0.01f);
    int lowestShown = -1;
    for (auto* cell : ready->scroller->activeCells()) lowestShown = std::max(lowestShown, cell->dataIndex);
    EXPECT_EQ(lowestShown, ready->m_lineCount - 1);
}

TEST_F(ReadyScreensTest, ANarrowBombMapScalesItsRowsAndLocksEveryStartItem) {
    Laser().saveData->state = LOCK_STATE::COMPLETE;
    Laser().saveData->count = 3;
    OpenReady(6);  // 9 columns with a bomb brick, a big brick, a gem brick and an add-ball tile
    UIPopupReady* ready = Ready();
    EXPECT_TRUE(Data::Ingame().isBombMap);
    EXPECT_NEAR(ready->GetCellViewSize(*ready->scroller, 0), 61.11f, 0.01f);
    Frames(3);
    ASSERT_FALSE(ready->scroller->activeCells().empty());
    auto* row = static_cast<UIReadyScrollBlocks*>(ready->scroller->activeCells().front());
    EXPECT_NEAR(row->m_transRootSize->localScale().x, 11.f / 9.f, 1e-5f);

    // Every kind of tile in its miniature cell: map rows 4 to 7 are miniature rows 1 to 4.
    Node* cell = ui::MakeRect("Probe", nullptr, {64, 64});
    UIReadyBlock& block = *cell->AddBehaviour<UIReadyBlock>();
    block.m_imgBlock = ui::MakeImage(cell, "Block", "", {63, 63});
    block.m_imgETC = ui::MakeImage(cell, "Etc", "", {63, 63});
    ui::RectTransform* brick = block.m_imgBlock->rectTransform();
    auto tileAt = [&](int x, int mapRow) {
        return ready->m_tileData[static_cast<size_t>(mapRow - 3)][static_cast<size_t>(x)];
    };
    block.SetData(tileAt(4, 7));  // bomb
    EXPECT_EQ(brick->size(), (Vec2{128, 139}));
    EXPECT_FALSE(block.m_imgETC->node()->activeSelf());
    block.SetData(tileAt(5, 4));  // 2 x 2 big brick, drawn from its origin up and right
    EXPECT_NEAR(brick->size().x, 2 * 63 + 1.28f, 1e-4f);
    EXPECT_EQ(brick->anchoredPosition(), (Vec2{32, 32}));
    block.SetData(tileAt(6, 5));  // a big brick's other cell: nothing of its own
    EXPECT_FALSE(block.m_imgBlock->node()->activeSelf());
    block.SetData(tileAt(0, 5));  // gem brick: its event over it
    EXPECT_TRUE(block.m_imgBlock->node()->activeSelf());
    EXPECT_TRUE(block.m_imgETC->node()->activeSelf());
    block.SetData(tileAt(2, 6));  // add-ball tile: the overlay only
    EXPECT_FALSE(block.m_imgBlock->node()->activeSelf());
    EXPECT_TRUE(block.m_imgETC->node()->activeSelf());
    cell->Destroy();

    UIReadyItem* laser = ready->m_arrayReadyItems[0];
    EXPECT_TRUE(laser->m_objLock->activeSelf());
    EXPECT_FALSE(laser->m_imgIcon->node()->activeSelf());
    EXPECT_FALSE(laser->m_textCount->node()->activeSelf());
    Press(kLaser);
    EXPECT_FALSE(Chosen(START_ITEM_TYPE::LASER)) << "a bomb map takes no start items";
}

TEST_F(ReadyScreensTest, AStartItemTheShopSuppliesIsChosenAndClosingTheReadyPopupDropsItForTheLobby) {
    Laser().saveData->state = LOCK_STATE::COMPLETE;
    Laser().saveData->count = 0;
    User().gem = 100;
    OpenReady(2);
    UIReadyItem* laser = Ready()->m_arrayReadyItems[0];
    EXPECT_TRUE(laser->m_objPlus->activeSelf());
    Press(kLaser);
    ASSERT_TRUE(RunUntilOpen("UIPopupShopStartItem"));
    EXPECT_FALSE(Chosen(START_ITEM_TYPE::LASER));
    Press("UIPopupShopStartItem/Body/m_btnBuyGem");
    EXPECT_EQ(Laser().saveData->count, 1);
    EXPECT_EQ(User().gem, 100 - Laser().price);
    Press("UIPopupShopStartItem/Body/m_btnClose");
    EXPECT_TRUE(Chosen(START_ITEM_TYPE::LASER)) << "closing the shop with one in hand chooses it";
    ASSERT_TRUE(RunUntilClosed("UIPopupShopStartItem"));
    EXPECT_TRUE(laser->m_objCheck->activeSelf());
    EXPECT_TRUE(laser->m_textCount->node()->activeSelf());

    Press(kLaser);  // held now: the tap toggles it
    EXPECT_FALSE(Chosen(START_ITEM_TYPE::LASER));
    Press(kLaser);
    EXPECT_TRUE(Chosen(START_ITEM_TYPE::LASER));

    // Opened outside the lobby, the close button leads there and the choice is dropped.
    Press("UIPopupReady/Body/m_btnClose");
    EXPECT_TRUE(Data::Ingame().m_listEnableStartItem.empty());
    ASSERT_TRUE(RunUntilScene("SceneLobby"));
    EXPECT_EQ(Open("UIPopupReady"), nullptr);
}

TEST_F(ReadyScreensTest, ANewStartItemGetsItsGuideOnceAndTheGuidesPlayStartsTheLevel) {
    Laser().saveData->state = LOCK_STATE::OPEN;
    Laser().saveData->count = 1;
    OpenReady(2);
    ASSERT_TRUE(RunUntilOpen("UIPopupGuideStartItem"));
    EXPECT_EQ(Laser().saveData->state, LOCK_STATE::COMPLETE);
    auto* guide = static_cast<UIPopupGuideStartItem*>(Open("UIPopupGuideStartItem"));
    EXPECT_FALSE(guide->m_btnPlay->node()->activeSelf());
    EXPECT_TRUE(guide->m_arrayReadyItems[0]->node()->activeSelf());
    EXPECT_FALSE(guide->m_arrayReadyItems[1]->node()->activeSelf());
    UIManager::Instance().AndroidBackKey();
    Frame();
    EXPECT_TRUE(FullyOpen("UIPopupGuideStartItem")) << "the guide ignores the back key";

    Press("UIPopupGuideStartItem/Body/m_arrayReadyItems_0/m_btnClick");
    EXPECT_TRUE(Chosen(START_ITEM_TYPE::LASER));
    EXPECT_TRUE(guide->m_btnPlay->node()->activeSelf());
    EXPECT_FALSE(guide->m_arrayReadyItems[0]->node()->activeSelf());
    Press("UIPopupGuideStartItem/Body/m_btnPlay");
    ASSERT_TRUE(RunUntilScene("SceneGame"));
    EXPECT_TRUE(RunUntil([] { return OpenNames().empty(); }, 1));
}

TEST_F(ReadyScreensTest, ALanguageChangeRetranslatesTheOpenPopups) {
    Laser().saveData->state = LOCK_STATE::COMPLETE;
    Laser().saveData->count = 0;
    OpenReady(2);
    Press(kLaser);  // none in hand: the start-item shop opens over the ready popup
    ASSERT_TRUE(RunUntilOpen("UIPopupShopStartItem"));
    auto* shop = static_cast<UIPopupShopStartItem*>(Open("UIPopupShopStartItem"));
    ui::Text* title = Ready()->m_textTitle;
    const std::string english = title->text();
    const std::string englishShop = shop->m_textTitle->text();
    Controller::Setting::ChangeLanguage();
    TranslateManager& translate = TranslateManager::Instance();
    EXPECT_NE(title->text(), english);
    EXPECT_EQ(title->text(), translate.GetTranslateText("Normal23") + " 2");
    EXPECT_NE(shop->m_textTitle->text(), englishShop);
    EXPECT_EQ(shop->m_textTitle->text(), translate.GetTranslateText(Laser().name));
    EXPECT_EQ(shop->m_textFree->text(), translate.GetTranslateText("Normal20"));
}

// The Arabic title is drawn smaller than its preferred width (its lines are taller than the
// ribbon allows); the note beside it stays next to the words, not where the full width would end.
TEST_F(ReadyScreensTest, TheTitleNoteStandsBesideATitleShrunkToFit) {
    OpenReady(2);
    while (TranslateManager::Instance().current() != LANGUAGE_TYPE::AR) Controller::Setting::ChangeLanguage();
    Frames(2);
    const ui::Text* title = Ready()->m_textTitle;
    const float box = ui::RectTransform::Of(title->node())->size().x;
    const float drawn = title->RenderedSize().x;
    ASSERT_LT(drawn + 20, std::min(title->preferredWidth(), box));  // the case this guards
    const ui::RectTransform* note = Ready()->m_rectTitleNote;
    EXPECT_FLOAT_EQ(note->anchoredPosition().x, -20 - (drawn * 0.5f + note->size().x * 0.5f));
}

}  // namespace
}  // namespace screenstest
