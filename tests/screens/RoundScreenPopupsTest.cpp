// The round's screens in the game scene as the app installs them: each popup the round asks for
// opens with the data it takes - the lent item's tutorial, the item shop on the item that ran out,
// the exclamation's icon for the combo, the announcement of a track the clear opened before the
// result.
#include "ScreensFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/lobby/UIPopupItemShop.h"
#include "screens/lobby/UIPopupOpenMusic.h"
#include "screens/round/RoundScreenPopups.h"
#include "screens/round/UIIngameBottom.h"
#include "screens/round/UIIngameItem.h"
#include "screens/round/UIPopupTutorials.h"
#include "shell/UIPopupExclamation.h"

namespace screenstest {
namespace {

class RoundScreenPopupsTest : public ScreensTest {};

// "SceneGame/UIIngame/..." for a node of the loaded scene.
std::string PathOf(const Node* node) {
    std::string path = node->name();
    for (const Node* p = node->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

TEST_F(RoundScreenPopupsTest, TheGameSceneRoundOpensItsScreensThroughTheInstalledPopups) {
    EnterLevel(5);
    EXPECT_EQ(&RoundScreens::Get(), &RoundScreenPopups::Instance());
    EXPECT_NE(World::Get().FindRoot("SceneGame")->Find("UIIngame"), nullptr) << "the HUD is composed in";
}

TEST_F(RoundScreenPopupsTest, ALevelThatLendsAnItemOpensTheTutorialOfThatItem) {
    LevelSave(7).state = LOCK_STATE::OPEN;
    EnterLevel(7);  // the level the hit-point item opens on lends it
    ASSERT_TRUE(RunUntilOpen("UIPopupTutorialItem"));
    auto* tutorial = static_cast<UIPopupTutorialItem*>(Open("UIPopupTutorialItem"));
    ASSERT_NE(tutorial->m_itemData, nullptr);
    EXPECT_EQ(tutorial->m_itemData->type, ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(tutorial->m_textTitle->text(),
              TranslateManager::Instance().GetTranslateText("item_name_reduce_hp"));
}

TEST_F(RoundScreenPopupsTest, AnItemThatRanOutOpensTheItemShopOnThatItem) {
    // The shop was last shown for another item: the round's opening must name its own.
    ASSERT_NE(UIPopupItemShop::Open(ITEM_TYPE::REDUCE_HP), nullptr);
    UIManager::Instance().CloseAllPopup();
    ASSERT_TRUE(RunUntilClosed("UIPopupItemShop"));

    for (auto& item : Data::Item().items) {
        item.saveData->state = LOCK_STATE::COMPLETE;
        item.saveData->count = 0;
    }
    EnterLevel(5);
    auto* bottom = World::Get().FindRoot("SceneGame")->GetBehaviourInChildren<UIIngameBottom>();
    ASSERT_NE(bottom, nullptr);
    UIIngameItem* addBall = bottom->m_arrayBtnItems[0];  // the first to unlock, at level 4
    ASSERT_EQ(addBall->m_itemData->type, ITEM_TYPE::ADD_BALL);
    Press(PathOf(addBall->m_btnClick->node()));
    ASSERT_TRUE(RunUntilOpen("UIPopupItemShop"));
    EXPECT_EQ(static_cast<UIPopupItemShop*>(Open("UIPopupItemShop"))->m_type, ITEM_TYPE::ADD_BALL);
}

TEST_F(RoundScreenPopupsTest, TheExclamationShowsTheIconOfTheTurnsCombo) {
    EnterLevel(5);
    const struct {
        int combo;
        size_t icon;
    } cases[] = {{22, 0}, {26, 1}, {31, 2}, {40, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        Data::Ingame().brickCombo = c.combo;
        ASSERT_TRUE(RoundScreens::Get().OpenPopup("UIPopupExclamation", {0, false, true}));
        auto* popup = static_cast<UIPopupExclamation*>(Open("UIPopupExclamation"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_imgIcon->sprite(), popup->m_arraySpriteExclamation[c.icon]);
        RoundScreens::Get().ClosePopup("UIPopupExclamation");
    }
}

TEST_F(RoundScreenPopupsTest, ATrackTheClearOpensIsAnnouncedAndItsOkLeadsToTheResult) {
    LevelSave(20).state = LOCK_STATE::OPEN;  // the level that opens the second track
    EnterLevel(20);
    ShootUp();  // three one-hit bricks straight above
    ASSERT_TRUE(RunUntilOpen("UIPopupOpenMusic", 40));
    auto* announcement = static_cast<UIPopupOpenMusic*>(Open("UIPopupOpenMusic"));
    ASSERT_NE(announcement->m_musicData, nullptr);
    EXPECT_EQ(announcement->m_musicData->index, 1);
    EXPECT_EQ(Open("UIPopupResult"), nullptr) << "the result waits for the announcement";

    Press("UIPopupOpenMusic/Body/m_btnOK");
    ASSERT_TRUE(RunUntilOpen("UIPopupResult"));
    EXPECT_EQ(Open("UIPopupOpenMusic"), nullptr);
}

}  // namespace
}  // namespace screenstest
