// Items, start items and balls: unlocks, counts, purchases, and the advert cool-downs.
#include "ProgressionFixture.h"
#include "platform/Log.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerUser.h"

namespace progressiontest {
namespace {

// Calls the item, shop and ball controllers directly, then reads back the save records, the gem
// balance, the notifications and the reported events. ItemSave and StartSave hand out references
// into the live save, so a test can set a count or state before a call and see the result through
// the same record. The cool-down tests also move a fixed clock by hand, starting at noon on the
// 10th. Tests that depend on start-up bookkeeping, such as the advert counts or the ball
// selection, run Controller::Init first.
class EconomyTest : public ProgressionTest {
protected:
    // The lookup result is dereferenced unchecked, so the type must have a row in the item table.
    static SaveItem& ItemSave(ITEM_TYPE type) { return *Data::Item().GetItemData(type)->saveData; }
    static SaveStartItem& StartSave(START_ITEM_TYPE type) {
        return *Data::Item().GetStartItemData(type)->saveData;
    }
};

TEST_F(EconomyTest, ItemUnlockStatesFollowTheFurthestOpenLevel) {
    // Items open at 5 (REDUCE_HP), 12 (ADD_BALL), 20 (REMOVE_LASTLINE) and 16 (GUADIAN_BRICK).
    CompleteLevelsUpTo(11);  // level 12 is the furthest open level
    // Without an argument the check uses the furthest open level, here 12. An item opening below
    // it is COMPLETE (5), one opening exactly at it is OPEN (12), and later ones stay CLOSE (16
    // and 20).
    Controller::Item::CheckOpenItem();
    EXPECT_EQ(ItemSave(ITEM_TYPE::REDUCE_HP).state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(ItemSave(ITEM_TYPE::ADD_BALL).state, LOCK_STATE::OPEN);
    EXPECT_EQ(ItemSave(ITEM_TYPE::REMOVE_LASTLINE).state, LOCK_STATE::CLOSE);
    EXPECT_EQ(ItemSave(ITEM_TYPE::GUADIAN_BRICK).state, LOCK_STATE::CLOSE);
    // Start items open at 3, 16 and 25.
    EXPECT_EQ(StartSave(START_ITEM_TYPE::LASER).state, LOCK_STATE::OPEN);
    EXPECT_EQ(StartSave(START_ITEM_TYPE::ROCKET).state, LOCK_STATE::CLOSE);

    // The argument takes the place of the furthest open level: 12 now lies below 13, so ADD_BALL
    // moves from OPEN to COMPLETE.
    Controller::Item::CheckOpenItem(13);  // level 12 cleared
    EXPECT_EQ(ItemSave(ITEM_TYPE::ADD_BALL).state, LOCK_STATE::COMPLETE);

    // A start item whose guide has been shown stays COMPLETE; an item never goes back.
    StartSave(START_ITEM_TYPE::LASER).state = LOCK_STATE::COMPLETE;
    // Level 30 is past all three start item levels, so SPLASH opens, while LASER must not drop
    // from COMPLETE back to OPEN.
    Controller::Item::CheckOpenStartItem(30);
    // Level 1 is below every item's opening level; a state computed afresh from it would close
    // them all again.
    Controller::Item::CheckOpenItem(1);
    EXPECT_EQ(StartSave(START_ITEM_TYPE::LASER).state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(StartSave(START_ITEM_TYPE::SPLASH).state, LOCK_STATE::OPEN);
    EXPECT_EQ(ItemSave(ITEM_TYPE::ADD_BALL).state, LOCK_STATE::COMPLETE);
}

TEST_F(EconomyTest, BuyingWithExactlyThePriceLeavesNoGems) {
    // The row is const, but its saveData points to a record that can change, so the counts read
    // after the purchases are the new ones.
    const ItemData& item = *Data::Item().GetItemData(ITEM_TYPE::REDUCE_HP);
    const StartItemData& start = *Data::Item().GetStartItemData(START_ITEM_TYPE::ROCKET);
    const int itemCount = item.saveData->count;
    const int startCount = start.saveData->count;
    // The sum puts both purchases on the boundary: the first leaves exactly start.price, and the
    // second spends that to zero.
    User().gem = item.price + start.price;

    Controller::Item::BuyItem(item);
    EXPECT_EQ(User().gem, start.price);
    Controller::Item::BuyItem(start);
    EXPECT_EQ(User().gem, 0);
    EXPECT_EQ(item.saveData->count, itemCount + 1);
    EXPECT_EQ(start.saveData->count, startCount + 1);
    // The whole list is compared, so the two purchases together may report just this pair, with
    // the spend before the gain.
    EXPECT_EQ(events, (std::vector<std::string>{"UseGem item_0", "GetItem 0 1"}));
}

TEST_F(EconomyTest, UsingItemsNeverGoesBelowZeroAndAlwaysNotifies) {
    int notified = 0;
    Controller::Item::m_eventChangeItemCount.Subscribe([&] { ++notified; });
    ItemSave(ITEM_TYPE::ADD_BALL).count = 1;
    StartSave(START_ITEM_TYPE::LASER).count = 0;

    // Three calls give three notifications but one report: the first takes the count from 1 to 0,
    // and the other two find nothing to use.
    Controller::Item::UseItem(ITEM_TYPE::ADD_BALL, 1);
    Controller::Item::UseItem(ITEM_TYPE::ADD_BALL, 1);
    Controller::Item::UseStartItem(START_ITEM_TYPE::LASER, 1);

    EXPECT_EQ(ItemSave(ITEM_TYPE::ADD_BALL).count, 0);
    EXPECT_EQ(StartSave(START_ITEM_TYPE::LASER).count, 0);
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"UseItem 1 1"})) << "only a real use is reported";
}

TEST_F(EconomyTest, IndicesWithoutATableRowAreIgnored) {
    int notified = 0;
    Controller::Item::m_eventChangeItemCount.Subscribe([&] { ++notified; });
    // An index past the table or below zero leaves before the notification, unlike using an item
    // whose count is zero, which still notifies.
    Controller::Item::AddItem(9, 5);
    Controller::Item::AddStartItem(-1, 5);
    Controller::Item::AddPreStartItem(7, 5);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(Save::Item().itemSaves.size(), Data::Item().items.size()) << "no record made up for them";
}

TEST_F(EconomyTest, ShopAdvertRewardsComeInThreesWithAnHourOfCoolDown) {
    Controller::Init();
    ASSERT_EQ(Data::User().shopAdsRewardCount, 3) << "a fresh save has no cool-down";
    int notified = 0;
    Controller::Shop::m_eventChangeShopAdsRewardCount.Subscribe([&] { ++notified; });

    Controller::Shop::ShowAdsReward();
    Controller::Shop::ShowAdsReward();
    EXPECT_EQ(Data::User().shopAdsRewardCount, 1);
    EXPECT_EQ(Local().shopAdsRewardTime, DateTime::MinValue()) << "only the last one starts the cool-down";
    // The minute separates the last reward from the first two. The stored end of 13:01 shows that
    // the hour runs from the third reward at 12:01, not from noon.
    services::Clock::AdvanceSeconds(60);
    Controller::Shop::ShowAdsReward();
    EXPECT_EQ(Data::User().shopAdsRewardCount, 0);
    EXPECT_EQ(Local().shopAdsRewardTime.ticks, At(10, 13, 1).ticks);
    Controller::Shop::ShowAdsReward();  // not offered any more: nothing to take
    EXPECT_EQ(Data::User().shopAdsRewardCount, 0);
    // Four calls but three notifications: the call made at zero changes nothing and tells nobody.
    EXPECT_EQ(notified, 3);

    // A restart during the cool-down does not refill the count.
    QuitAndRestart();
    // Start-up gives 3 when no cool-down is stored, so staying at 0 depends on the end time having
    // reached the save.
    EXPECT_EQ(Data::User().shopAdsRewardCount, 0);
    // The clock is set to the exact end, 13:01:00. The comparison is strict, so the refill comes
    // with the check at 13:01:01.
    services::Clock::SetFixedNow(At(10, 13, 1));
    Controller::Shop::CheckAdsRewardTime();
    EXPECT_EQ(Data::User().shopAdsRewardCount, 0) << "refilled only once the moment has passed";
    services::Clock::AdvanceSeconds(1);
    Controller::Shop::CheckAdsRewardTime();
    EXPECT_EQ(Data::User().shopAdsRewardCount, 3);
}

TEST_F(EconomyTest, PopupAdvertRewardsHaveTheirOwnCoolDown) {
    Controller::Init();
    for (int i = 0; i < 3; ++i) Controller::Shop::ShowPopupAdsReward();
    EXPECT_EQ(Data::User().shopPopupAdsRewardCount, 0);
    // Using up the popup rewards must leave the shop's own count untouched, since the two keep
    // separate counts and end times.
    EXPECT_EQ(Data::User().shopAdsRewardCount, 3);
    EXPECT_EQ(Local().shopPopupAdsRewardTime.ticks, At(10, 13).ticks);
    services::Clock::SetFixedNow(At(10, 13, 0, 1));
    Controller::Shop::CheckPopupAdsRewardTime();
    EXPECT_EQ(Data::User().shopPopupAdsRewardCount, 3);
}

TEST_F(EconomyTest, InRoundShopAdvertGivesOneItemAndTenMinutesOfCoolDown) {
    const int count = ItemSave(ITEM_TYPE::REMOVE_LASTLINE).count;
    Controller::Item::AddIngameAdsItem(ITEM_TYPE::REMOVE_LASTLINE);
    EXPECT_EQ(ItemSave(ITEM_TYPE::REMOVE_LASTLINE).count, count + 1);
    // Noon plus ten minutes, kept in a field apart from the two hour-long cool-downs.
    EXPECT_EQ(Local().ingameItemShopAdsTime.ticks, At(10, 12, 10).ticks);
}

TEST_F(EconomyTest, EveryBallIsOwnedAndExactlyOneIsSelected) {
    struct Case {
        std::vector<bool> selected;  // saved isSelect of balls 0, 1, 2
        int expected;                // the one selected after start-up
    };
    const Case cases[] = {
        {{false, false, false}, 0},  // a new player plays ball 0
        {{false, true, true}, 1},    // two marked: the first stays
        {{false, false, true}, 2},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.selected.size(); ++i) {
            Data::Ball().ballDatas[i].saveData->isSelect = c.selected[i];
            // Balls 1 and 2 are closed again for each row, because the Init of the row before has
            // already turned them to GET.
            Data::Ball().ballDatas[i].saveData->state = i == 0 ? BALL_STATE::GET : BALL_STATE::CLOSE;
        }
        Controller::Init();
        for (const BallData& ball : Data::Ball().ballDatas) {
            EXPECT_EQ(ball.saveData->state, BALL_STATE::GET);
            // Comparing the flag with the expected index checks both directions: the chosen ball
            // is marked and every other one is cleared.
            EXPECT_EQ(ball.saveData->isSelect, ball.index == c.expected) << "ball " << ball.index;
        }
    }
}

TEST_F(EconomyTest, SelectingAnUnknownBallKeepsTheCurrentOne) {
    Controller::Init();
    int notified = 0;
    Controller::Shop::m_eventChangeBall.Subscribe([&] { ++notified; });
    Controller::Shop::SelectBall(2);
    // Capturing starts after the valid selection, so the logged 42 comes from the refused call.
    // That call also leaves ball 2 selected and sends no second notification.
    platform::Log::Capture capture;
    Controller::Shop::SelectBall(42);
    EXPECT_TRUE(capture.Contains("42"));
    EXPECT_EQ(Data::Ball().GetSelectBall()->index, 2);
    EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace progressiontest
