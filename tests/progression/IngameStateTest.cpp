// The round state: preparing a round from its map, stars, free items, splash energy, start
// items, continues and ball bonuses.
#include "platform/Log.h"
#include "progression/ControllerIngame.h"
#include "progression/ProgressionFixture.h"

namespace progressiontest {
namespace {

namespace Ingame = Controller::Ingame;

class IngameStateTest : public ProgressionTest {
protected:
    void SetUp() override {
        // The base must run first: Controller::Init works on the tables and runtime data it loads.
        ProgressionTest::SetUp();
        Controller::Init();
    }
    static Data::IngameData& Round() { return Data::Ingame(); }
    // Returns an index for Notified, not the count itself. The listener holds its own shared_ptr
    // to the counter, so a late notification is harmless even after the vector has been cleared.
    static int Count(platform::ListenerList<>& list) {
        auto counter = std::make_shared<int>(0);
        list.Subscribe([counter] { ++*counter; });
        s_counters.push_back(counter);
        return static_cast<int>(s_counters.size()) - 1;
    }
    static int Notified(int counter) { return *s_counters[static_cast<size_t>(counter)]; }
    // The vector is static and outlives the test object, so it is emptied here to make the next
    // test's indexes start at 0 again.
    void TearDown() override {
        s_counters.clear();
        ProgressionTest::TearDown();
    }

private:
    static inline std::vector<std::shared_ptr<int>> s_counters;
};

TEST_F(IngameStateTest, InitDataBuildsTheRoundFromTheLevelMap) {
    // Level 1: 11 columns, 4 map rows, 20 square bricks, two unbreakable ones, one buff tile.
    Ingame::SetLevel(1);
    // Every field gets a value that differs from its fresh one, so that both a missing reset and
    // an unwanted reset show up below. The fields fall into two groups: those InitData must clear
    // and those it must leave alone.
    Round().roundGem = 4;
    Round().prevSplashEnergyCount = 3;
    Round().m_listEnableStartItem = {START_ITEM_TYPE::ROCKET};
    Round().m_state = GAME_STATE::CLEAR;
    Round().random90 = 12.f;
    Round().score = 999;
    Round().addBallWithBuff = 7;
    Round().enableAddBallWithAds = true;
    Round().enableSplash = true;
    Round().splashEnergyCount = 5;
    Round().gemCount = 9;
    Round().continueGemCount = 3;
    Round().brickCombo = 6;
    // The counters are attached after the seeding, directly before InitData, so they count that
    // call's notifications alone.
    const int score = Count(Ingame::m_eventChangeScore);
    const int splash = Count(Ingame::m_eventChangeSplash);
    const int guard = Count(Ingame::m_eventChangeGuardBrick);
    const int gems = Count(Ingame::m_eventChangeGemCount);

    ASSERT_TRUE(Ingame::InitData());

    EXPECT_EQ(Round().mapX, 11);
    EXPECT_EQ(Round().mapY, 13);
    // Both arrays are indexed by column first. The line tiles hold the 4 rows of the map, while
    // m_arrayTiles spans the full field height of 13.
    ASSERT_EQ(Round().m_arrayLineTiles.size(), 11u);
    EXPECT_EQ(Round().m_arrayLineTiles[0].arrayTiles.size(), 4u);
    EXPECT_NE(Round().m_arrayLineTiles[0].arrayTiles[0], nullptr) << "the buff tile";
    ASSERT_EQ(Round().m_arrayTiles.size(), 11u);
    EXPECT_EQ(Round().m_arrayTiles[0].size(), 13u);
    EXPECT_EQ(Round().m_listMissionBrick.size(), 20u);
    EXPECT_EQ(Round().maxStarScore, 210);
    EXPECT_EQ(Round().secondStarScore, 105);
    EXPECT_TRUE(Round().isFirstClearMap);
    EXPECT_FALSE(Round().freeItemInfo.has_value());
    EXPECT_EQ(Round().score, 0);
    EXPECT_EQ(Round().brickCombo, 0);
    EXPECT_EQ(Round().addBallWithBuff, 0);
    EXPECT_FALSE(Round().enableAddBallWithAds);
    EXPECT_FALSE(Round().enableSplash);
    EXPECT_EQ(Round().splashEnergyCount, 0);
    EXPECT_EQ(Round().gemCount, 0);
    EXPECT_EQ(Round().continueGemCount, 0);
    EXPECT_TRUE(Round().isEnableContinueAds);
    EXPECT_EQ(Notified(score), 1);
    EXPECT_GE(Notified(splash), 1);
    EXPECT_EQ(Notified(guard), 1);
    EXPECT_EQ(Notified(gems), 1);
    // Left as they were.
    EXPECT_EQ(Round().roundGem, 4);
    EXPECT_EQ(Round().prevSplashEnergyCount, 3);
    EXPECT_EQ(Round().m_listEnableStartItem, std::vector<START_ITEM_TYPE>{START_ITEM_TYPE::ROCKET});
    EXPECT_EQ(Round().m_state, GAME_STATE::CLEAR);
    EXPECT_EQ(Round().random90, 12.f);
    EXPECT_EQ(Round().level, 1);

    // The flag is worked out from the level's save state on each InitData, so the same level
    // changes from first clear to replay once it is COMPLETE.
    LevelSave(1).state = LOCK_STATE::COMPLETE;
    ASSERT_TRUE(Ingame::InitData());
    EXPECT_FALSE(Round().isFirstClearMap) << "a replay";
}

// The thresholds are shares of the points the countable bricks can give, so a field without such
// bricks gets 0 and 0. Level 2 shows the rounding: 5 % of 10 is 0.5, which becomes 0, and 10 % is
// 1.
TEST_F(IngameStateTest, FieldSizeAndStarThresholdsFollowTheMap) {
    struct Case {
        int level, mapX, mapY, second, max;
        bool bombMap;
    };
    const Case cases[] = {
        {1, 11, 13, 105, 210, false},  // 20 bricks: 2100 points, 5 % and 10 %
        {2, 9, 10, 0, 1, false},       // one brick: 10 points; 0.5 rounds to the even 0
        {3, 11, 13, 0, 0, false},      // only unbreakable bricks
        {4, 11, 13, 2, 3, true},       // a bomb brick: items are refused on this level
    };
    for (const Case& c : cases) {
        Ingame::SetLevel(c.level);
        ASSERT_TRUE(Ingame::InitData()) << c.level;
        EXPECT_EQ(Round().mapX, c.mapX) << c.level;
        EXPECT_EQ(Round().mapY, c.mapY) << c.level;
        EXPECT_EQ(Round().secondStarScore, c.second) << c.level;
        EXPECT_EQ(Round().maxStarScore, c.max) << c.level;
        EXPECT_EQ(Round().isBombMap, c.bombMap) << c.level;
    }
}

// InitData has to fail before it writes to the round. The score of 77 and the 20 mission bricks
// from level 1 prove that nothing was cleared halfway.
TEST_F(IngameStateTest, ALevelWithoutAMapStartsNoRound) {
    Ingame::SetLevel(1);
    ASSERT_TRUE(Ingame::InitData());
    Round().score = 77;
    // Captures the log from here on, so the failure message can be checked for the level number.
    platform::Log::Capture capture;
    Ingame::SetLevel(6);  // in the level table, but no map file
    EXPECT_FALSE(Ingame::InitData());
    EXPECT_TRUE(capture.Contains("6"));
    EXPECT_EQ(Round().score, 77);
    EXPECT_EQ(Round().m_listMissionBrick.size(), 20u) << "the previous round's field is untouched";
}

// Only the upper end is limited: 150 becomes 100, while 0 is kept as it is and not raised to 1.
TEST_F(IngameStateTest, SetLevelClampsToTheLastTableLevelOnly) {
    struct Case {
        int asked, kept;
    };
    for (const Case& c : {Case{150, 100}, Case{100, 100}, Case{42, 42}, Case{0, 0}}) {
        Ingame::SetLevel(c.asked);
        EXPECT_EQ(Round().level, c.kept);
    }
}

TEST_F(IngameStateTest, TheLevelThatIntroducesAnItemLendsIt) {
    // REDUCE_HP opens at 5 (one free use), ADD_BALL at 12 (free for the whole round).
    const int freeItem = Count(Ingame::m_eventChangeFreeItem);
    Ingame::SetLevel(5);
    ASSERT_TRUE(Ingame::InitData());
    ASSERT_TRUE(Round().freeItemInfo.has_value());
    EXPECT_EQ(Round().freeItemInfo->type, ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(Round().freeItemInfo->state, FREE_ITEM_STATE::ENABLE_FREE);
    EXPECT_EQ(Round().freeItemInfo->count, 1);
    // Using another item must neither spend the loan nor notify.
    Ingame::UseFreeItem(ITEM_TYPE::ADD_BALL);  // not the lent item
    EXPECT_EQ(Round().freeItemInfo->state, FREE_ITEM_STATE::ENABLE_FREE);
    Ingame::UseFreeItem(ITEM_TYPE::REDUCE_HP);
    // The second use finds the loan already spent and changes nothing, which is why the counter
    // below stays at 1.
    Ingame::UseFreeItem(ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(Round().freeItemInfo->state, FREE_ITEM_STATE::NOT_FREE);
    EXPECT_EQ(Notified(freeItem), 1);

    Ingame::SetLevel(12);
    ASSERT_TRUE(Ingame::InitData());
    EXPECT_EQ(Round().freeItemInfo->state, FREE_ITEM_STATE::INFINITE_FREE);
    // An endless loan has a count of 0, so the state and not the count tells whether the item is
    // free.
    EXPECT_EQ(Round().freeItemInfo->count, 0);
    Ingame::UseFreeItem(ITEM_TYPE::ADD_BALL);
    EXPECT_EQ(Round().freeItemInfo->state, FREE_ITEM_STATE::INFINITE_FREE);
    // Still 1 from level 5: neither preparing level 12 nor using its endless item raises this
    // event.
    EXPECT_EQ(Notified(freeItem), 1);
}

// The second argument of SetSplash says that an advert pays. Without it the call needs all five
// energy points and spends them; with it the energy is not looked at, but the level's advert offer
// is used up.
TEST_F(IngameStateTest, SplashNeedsFullEnergyOrAnAdvert) {
    Ingame::SetLevel(3);
    LevelSave(3).enableAdsSplash = true;
    const int splash = Count(Ingame::m_eventChangeSplash);

    for (int i = 0; i < 4; ++i) Ingame::AddSplashEnergy();
    EXPECT_FALSE(LevelSave(3).enableAdsSplash) << "earning energy ends the advert offer";
    Ingame::SetSplash(true, false);
    EXPECT_FALSE(Round().enableSplash) << "four points are not enough";
    EXPECT_EQ(Round().splashEnergyCount, 4);

    Ingame::AddSplashEnergy();
    Ingame::AddSplashEnergy();
    EXPECT_EQ(Round().splashEnergyCount, 5) << "never above five";
    // Four additions, the refused SetSplash and two more additions make seven, so listeners must
    // cope with a notification that brings no change.
    EXPECT_EQ(Notified(splash), 7) << "notified even when full";

    Ingame::SetSplash(true, false);
    EXPECT_TRUE(Round().enableSplash);
    EXPECT_EQ(Round().splashEnergyCount, 0);
    EXPECT_EQ(Round().prevSplashEnergyCount, 0);

    // Switches the splash off first, so that the next check proves the advert turned it on. The
    // energy is 0 at this point, and the offer has to be restored because earning energy withdrew
    // it.
    Ingame::SetSplash(false, false);
    LevelSave(3).enableAdsSplash = true;
    Ingame::SetSplash(true, true);
    EXPECT_TRUE(Round().enableSplash);
    EXPECT_FALSE(LevelSave(3).enableAdsSplash);
}

// Choosing an item only puts it on the round's list; the inventory pays later, in UseStartItem.
// That call takes one of each listed item (LASER 2 to 1, SPLASH 1 to 0) and empties the list, so a
// second call would find nothing to take.
TEST_F(IngameStateTest, StartItemsAreChosenOnceAndTakenFromTheInventory) {
    Ingame::SetLevel(3);
    Data::Item().GetStartItemData(START_ITEM_TYPE::LASER)->saveData->count = 2;
    Data::Item().GetStartItemData(START_ITEM_TYPE::SPLASH)->saveData->count = 1;
    const int startItem = Count(Ingame::m_eventChangeStartItem);

    Ingame::SetFirstUseItem(START_ITEM_TYPE::LASER, true);
    // A repeated choice adds no second entry and no second analytics line, yet it still notifies.
    // Deselecting ROCKET, which was not chosen, does the same, so four calls give four
    // notifications but two EquipStartItem lines.
    Ingame::SetFirstUseItem(START_ITEM_TYPE::LASER, true);
    Ingame::SetFirstUseItem(START_ITEM_TYPE::SPLASH, true);
    Ingame::SetFirstUseItem(START_ITEM_TYPE::ROCKET, false);
    EXPECT_EQ(Round().m_listEnableStartItem,
              (std::vector<START_ITEM_TYPE>{START_ITEM_TYPE::LASER, START_ITEM_TYPE::SPLASH}));
    EXPECT_EQ(Notified(startItem), 4);

    Ingame::UseStartItem();
    EXPECT_TRUE(Round().m_listEnableStartItem.empty());
    EXPECT_EQ(Data::Item().GetStartItemData(START_ITEM_TYPE::LASER)->saveData->count, 1);
    EXPECT_EQ(Data::Item().GetStartItemData(START_ITEM_TYPE::SPLASH)->saveData->count, 0);
    // The first number is the level and the rest are item types. Both items of the round go into a
    // single UseStartItem line, in the order they were chosen.
    EXPECT_EQ(events,
              (std::vector<std::string>{"EquipStartItem 3 0", "EquipStartItem 3 2", "UseStartItem 3 0 2"}));
}

// The two kinds of continue are counted apart. Five paid ones use up the price list but leave the
// advert one open, and the round refuses only when both are gone.
TEST_F(IngameStateTest, ARoundAllowsOneAdvertContinueAndFiveBoughtWithGems) {
    Ingame::InitContinueCount();
    std::vector<int> prices;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Ingame::IsEnableContinue());
        // The price is read before Continue, because each paid continue moves on to the next
        // price.
        prices.push_back(Ingame::GetContinueGemPrice());
        Ingame::Continue(false);
    }
    EXPECT_EQ(prices, (std::vector<int>{200, 300, 400, 500, 1000}));
    EXPECT_TRUE(Ingame::IsEnableContinue()) << "the advert continue is still there";
    Ingame::Continue(true);
    EXPECT_FALSE(Ingame::IsEnableContinue()) << "the next loss goes to the result";
    // With the price list used up the price is 0, which does not mean a free continue;
    // IsEnableContinue has to be asked first.
    EXPECT_EQ(Ingame::GetContinueGemPrice(), 0);
}

// Whole fifteens count: 29 / 15 gives 1, 30 / 15 gives 2 and 100 / 15 gives 6.
TEST_F(IngameStateTest, OneExtraBallPerFifteenClearedLevels) {
    struct Case {
        int cleared, balls;
    };
    for (const Case& c : {Case{0, 0}, Case{14, 0}, Case{29, 1}, Case{30, 2}, Case{100, 6}}) {
        CompleteLevelsUpTo(c.cleared);
        EXPECT_EQ(Ingame::GetAddballCountByClearLevel(), c.balls) << c.cleared;
    }
}

}  // namespace
}  // namespace progressiontest
