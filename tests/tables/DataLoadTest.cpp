// Building the runtime data from the tables and the save holders.
#include <algorithm>
#include <set>

#include "TablesTestSupport.h"
#include "platform/Random.h"
#include "save/SaveHolders.h"
#include "tables/DataLoad.h"

namespace {

// Lets a test decide exactly which rows and saved records Data::LoadData joins. The order matters:
// tables and saves first, then the build, because the build appends missing save records and keeps
// pointers to the records in the save holders. Resizing or replacing a save list afterwards can
// leave those pointers dangling until the next build.
class DataLoadTest : public GameDataTest {
protected:
    static void LoadSmallTables() {
        UseFixtureRoot("tables/small");
        Table::LoadData();
    }
    // Levels 1..count in the level table, with the given saved states (missing ones have no
    // save record).
    static void SetLevels(int count, const std::vector<LOCK_STATE>& saved) {
        Table::Level().tableLevels.clear();
        for (int lv = 1; lv <= count; ++lv) Table::Level().tableLevels.push_back({.lv = lv});
        // The position in the list gives the level: {D, O} saves level 1 as cleared and level 2 as
        // open. Records are appended, while the table rows above are replaced.
        for (size_t i = 0; i < saved.size(); ++i)
            Save::Level().levels.push_back({.level = static_cast<int32_t>(i) + 1, .state = saved[i]});
    }
    // Reads the states through the runtime records, in their order, so it also shows that each
    // level was joined to a save record. Call it only after a build, when the pointers are set.
    static std::vector<LOCK_STATE> LevelStates() {
        std::vector<LOCK_STATE> states;
        for (const auto& level : Data::Level().levelDatas) states.push_back(level.saveData->state);
        return states;
    }
};

// One-letter states keep the lists below readable: {D, O, C} means level 1 cleared, level 2 open,
// level 3 closed.
constexpr auto C = LOCK_STATE::CLOSE;
constexpr auto O = LOCK_STATE::OPEN;
constexpr auto D = LOCK_STATE::COMPLETE;

TEST_F(DataLoadTest, ANewPlayerGetsASaveRecordForEveryRowWithItsStartingState) {
    LoadSmallTables();
    Data::LoadData();

    ASSERT_EQ(Save::Ball().saveBalls.size(), 3u);
    EXPECT_EQ(Save::Ball().saveBalls[0].state, BALL_STATE::GET) << "the first ball is always owned";
    EXPECT_EQ(Save::Ball().saveBalls[1].state, BALL_STATE::CLOSE);
    // Owning the first ball does not select it, so a new player has no selected ball after the
    // build.
    EXPECT_FALSE(Save::Ball().saveBalls[0].isSelect);

    ASSERT_EQ(Save::Item().itemSaves.size(), 2u);
    EXPECT_EQ(Save::Item().itemSaves[0].count, 2) << "a new item starts with the table's count";
    EXPECT_EQ(Save::Item().itemSaves[0].state, LOCK_STATE::CLOSE);
    ASSERT_EQ(Save::Item().saveStartItems.size(), 2u);
    EXPECT_EQ(Save::Item().saveStartItems[1].index, 2);
    EXPECT_EQ(Save::Item().saveStartItems[1].count, 1);

    EXPECT_EQ(LevelStates(), (std::vector<LOCK_STATE>{O, C, C, C, C, C, C, C, C, C}));
    EXPECT_EQ(Save::Level().levels[0].star, 0);

    ASSERT_EQ(Save::Music().saveMusics.size(), 3u);
    EXPECT_EQ(Save::Music().saveMusics[0].state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(Save::Music().saveMusics[1].state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(Save::Music().saveMusics[2].state, LOCK_STATE::CLOSE);
    EXPECT_EQ(Save::Pass().savePasses.size(), 2u);
    EXPECT_EQ(Save::PlayTime().savePlayTimes.size(), 3u);

    // The runtime records carry the table values and point at the save records, not copies.
    const BallData& large = Data::Ball().ballDatas[2];
    EXPECT_EQ(large.price, 300);
    EXPECT_EQ(large.addBallCount, 5);
    EXPECT_FLOAT_EQ(large.radius, 12.0f);
    // Compares addresses, so a copy with equal contents would fail.
    EXPECT_EQ(large.saveData, &Save::Ball().saveBalls[2]);
    ItemData* addBall = Data::Item().GetItemData(ITEM_TYPE::ADD_BALL);
    ASSERT_NE(addBall, nullptr);
    EXPECT_TRUE(addBall->isUseInfiniteInGuide);
    EXPECT_EQ(addBall->openLevel, 8);
    // Written through the runtime record and read back from the save holder: the count starts at
    // 1, and 1 + 4 = 5.
    addBall->saveData->count += 4;
    EXPECT_EQ(Save::Item().itemSaves[1].count, 5);
    EXPECT_TRUE(Data::Level().levelDatas[4].isHard);
    EXPECT_EQ(Data::Music().GetMusicData(2)->bgm, SOUND_BGM_TYPE::guitar_bgm3);
    EXPECT_FLOAT_EQ(Data::CoinPig().m_arrayCoinPigLevels[1].bonus, 15.0f);
    EXPECT_EQ(Data::CoinPig().m_arrayCoinPigLevels[1].target_02, 500);
    EXPECT_EQ(Data::DailyBonus().GetDailyBonusReward(1)->rewardIndex, 2);
    EXPECT_EQ(Data::DailyBonus().GetDailyBonusReward(1)->type, REWARD_TYPE::STARTITEM);
    EXPECT_EQ(Data::Help().helpDatas[0].explain, "help_guide_square");
    EXPECT_EQ(Data::Achievement().achievementGameServiceDatas[1].GetID(), "ios.clear50");

    // The single-record wrappers point at the save holders' records.
    EXPECT_EQ(Data::User().userData.saveData, &Save::UserData().userSave);
    EXPECT_EQ(Data::User().userData.saveLocalData, &Save::UserData().localUserData);
    EXPECT_EQ(Data::Setting().settingData.saveData, &Save::Setting().saveSetting);
    EXPECT_EQ(Data::CoinPig().coinPigData.m_saveData, &Save::CoinPig().saveCoinPig);
    EXPECT_EQ(Data::DailyBonus().dailyBonusData.saveData, &Save::DailyBonus().saveDailyBonus);
    EXPECT_EQ(Data::DailyFree().dailyFreeData.saveData, &Save::DailyFree().saveDailyFree);
}

TEST_F(DataLoadTest, ExistingSaveRecordsAreJoinedAndRecordsOfRemovedRowsKept) {
    // Row 1 finds its record at position 1. Row 0 has none and gets a new one at the end, position
    // 2, while record 9 matches no row. That makes three records, and the second build must not
    // add a fourth.
    Table::Ball().tableBalls = {{.index = 0}, {.index = 1}};
    Save::Ball().saveBalls = {{.index = 9, .state = BALL_STATE::GET},
                              {.index = 1, .state = BALL_STATE::OPEN, .isSelect = true}};
    Data::LoadData();
    Data::LoadData();  // a second build finds the records the first one appended

    ASSERT_EQ(Save::Ball().saveBalls.size(), 3u);
    EXPECT_EQ(Save::Ball().saveBalls[0].index, 9) << "a record without table row stays";
    EXPECT_EQ(Data::Ball().ballDatas[1].saveData, &Save::Ball().saveBalls[1]);
    EXPECT_EQ(Data::Ball().ballDatas[0].saveData, &Save::Ball().saveBalls[2]);
    EXPECT_EQ(Save::Ball().saveBalls[2].state, BALL_STATE::GET);
    EXPECT_EQ(Data::Ball().GetSelectBall(), &Data::Ball().ballDatas[1]);
    EXPECT_EQ(Data::Ball().GetBallData(1)->saveData->state, BALL_STATE::OPEN)
        << "only a CLOSE first ball changes";

    // After the save holders are replaced (a cloud copy), a new build points at the new records.
    Save::Ball().saveBalls = {{.index = 0, .state = BALL_STATE::GET}, {.index = 1}};
    Data::LoadData();
    EXPECT_EQ(Data::Ball().ballDatas[1].saveData, &Save::Ball().saveBalls[1]);
    // The new records carry no selection, and the lookup returns null instead of falling back to
    // the first ball.
    EXPECT_EQ(Data::Ball().GetSelectBall(), nullptr);
}

TEST_F(DataLoadTest, TheFirstLevelNotClearedIsOpened) {
    struct Case {
        const char* what;
        std::vector<LOCK_STATE> saved;
        std::vector<LOCK_STATE> expected;
    };
    // Saved lists may be shorter than the ten rows; missing records are created closed. The first
    // level that is not cleared ends up open and the others keep their state. With {D, D, D},
    // levels 4 to 10 get new records, level 4 opens and 5 to 10 stay closed. With {C, D, D}, level
    // 1 opens, and level 4 stays closed although level 3 is cleared.
    const Case cases[] = {
        {"levels 1-5 cleared, 6 still closed", {D, D, D, D, D, C}, {D, D, D, D, D, O, C, C, C, C}},
        {"level 8 already open", {D, D, D, D, D, D, D, O, C}, {D, D, D, D, D, D, D, O, C, C}},
        {"rows added after the last cleared level", {D, D, D}, {D, D, D, O, C, C, C, C, C, C}},
        {"a later clear does not skip an uncleared level", {C, D, D}, {O, D, D, C, C, C, C, C, C, C}},
        {"every level cleared", {D, D, D, D, D, D, D, D, D, D}, {D, D, D, D, D, D, D, D, D, D}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the records of the previous case would stay in front of the new ones, since
        // SetLevels only appends to the save list.
        ResetAll();
        SetLevels(10, c.saved);
        Data::LoadData();
        EXPECT_EQ(LevelStates(), c.expected);
    }
}

TEST_F(DataLoadTest, LastOpenAndLastClearLevelLookups) {
    SetLevels(10, {});
    Data::LoadData();
    EXPECT_EQ(Data::Level().GetLastClearLevelData()->level, 1) << "nothing cleared: the first level";
    EXPECT_EQ(Data::Level().GetLastOpenLevelData()->level, 1);

    ResetAll();
    SetLevels(10, {D, D, D, D, D, D, D, D, D, D});
    Data::LoadData();
    EXPECT_EQ(Data::Level().GetLastOpenLevelData()->level, 10) << "none open: the last cleared";
    EXPECT_EQ(Data::Level().GetLastClearLevelData()->level, 10);

    ResetAll();
    // "Last" means the highest level in that state, not the end of an unbroken run: level 7 counts
    // as the last cleared one although 6 is closed. Level 5 is the first uncleared level and
    // already open, so the build changes nothing.
    SetLevels(10, {D, D, D, D, O, C, D});  // a replayed save with a gap
    Data::LoadData();
    EXPECT_EQ(Data::Level().GetLastOpenLevelData()->level, 5);
    EXPECT_EQ(Data::Level().GetLastClearLevelData()->level, 7);
    EXPECT_EQ(Data::Level().GetLevelData(11), nullptr);

    ResetAll();
    // With no rows there is no level to fall back to, so callers must be ready for null.
    Data::LoadData();
    EXPECT_EQ(Data::Level().GetLastOpenLevelData(), nullptr) << "an empty level table";
}

TEST_F(DataLoadTest, EarnedButUncollectedPlayTimeRewardsGoBackToWait) {
    Table::PlayTime().tablePlayTimes = {{.index = 0, .complete_time = 5}, {.index = 1}, {.index = 2}};
    // Record 7 has no table row, yet it goes back to WAIT as well: the reset covers the saved
    // list, not just the records that were joined. Record 0 is COMPLETE and must stay so, or its
    // reward could be collected twice.
    Save::PlayTime().savePlayTimes = {{.index = 0, .state = REWARD_STATE::COMPLETE},
                                      {.index = 1, .state = REWARD_STATE::ENABLE_REWARD},
                                      {.index = 7, .state = REWARD_STATE::ENABLE_REWARD}};
    Data::LoadData();
    const auto& saved = Save::PlayTime().savePlayTimes;
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0].state, REWARD_STATE::COMPLETE);
    EXPECT_EQ(saved[1].state, REWARD_STATE::WAIT);
    EXPECT_EQ(saved[2].state, REWARD_STATE::WAIT);
    EXPECT_EQ(saved[3].state, REWARD_STATE::WAIT) << "row 2 gets a new record";
    EXPECT_EQ(Data::PlayTime().GetPlayTimeData(0)->completeTime, 5);
}

TEST_F(DataLoadTest, BallRadiusFollowsTheSize) {
    // Sizes 1 to 3 give 10, 11 and 12. Sizes outside that range, here 0, 4 and -1, get the 11 of
    // size 2.
    const std::pair<int32_t, float> cases[] = {{1, 10.0f}, {2, 11.0f}, {3, 12.0f},
                                               {0, 11.0f}, {4, 11.0f}, {-1, 11.0f}};
    for (const auto& [size, radius] : cases)
        Table::Ball().tableBalls.push_back({.index = size, .size = size});
    // Calls the loader directly, without a full build. The result keeps the row order, so entry i
    // belongs to case i.
    auto balls = DataLoadBall().GetValue();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(balls[i].radius, cases[i].second) << "size " << cases[i].first;
}

TEST_F(DataLoadTest, OutlinesHaveOneEntryPerShapeAndRotationWithTheFixedCircleLast) {
    // The circle, three rotating shapes and two fixed ones: 3 * 4 + 2 + 1 outlines.
    Table::Brick().tableBricks = {{.index = 0},
                                  {.index = 1, .rotation = true},
                                  {.index = 2, .rotation = true},
                                  {.index = 3, .rotation = true},
                                  {.index = 4},
                                  {.index = 6}};
    // The two triangle vertices are kept apart by a square row on purpose: the loader has to
    // gather them by shape and rotation, not rely on neighbouring rows.
    Table::Brick().tableBrickShape = {
        {.type = BRICK_SHAPE::triangle, .rotation = BRICK_ROTATION_TYPE::ROTATION_90, .x = 1, .y = 2},
        {.type = BRICK_SHAPE::square, .x = 5, .y = 6},
        {.type = BRICK_SHAPE::triangle, .rotation = BRICK_ROTATION_TYPE::ROTATION_90, .x = 3, .y = 4},
        {.type = BRICK_SHAPE::circle, .x = 9, .y = 9},  // never read: the circle's outline is fixed
    };
    Table::Brick().tableBrickHpPosi = {
        {.type = BRICK_SHAPE::diamond, .rotation = BRICK_ROTATION_TYPE::ROTATION_180, .x = 0.1f, .y = 0.2f}};
    Data::LoadData();
    const auto& outlines = Data::Brick().brickShape;
    ASSERT_EQ(outlines.size(), 15u);

    std::vector<std::pair<BRICK_SHAPE, int>> order;
    for (const auto& o : outlines) order.emplace_back(o.type, static_cast<int>(o.rotation));
    using S = BRICK_SHAPE;
    // A rotating shape has its four rotations side by side, a fixed one only rotation 0. The
    // circle comes last, even behind the unbreakable brick of the last table row.
    const std::vector<std::pair<BRICK_SHAPE, int>> expected = {
        {S::square, 0},           {S::triangle, 0},         {S::triangle, 1},
        {S::triangle, 2},         {S::triangle, 3},         {S::regular_triangle, 0},
        {S::regular_triangle, 1}, {S::regular_triangle, 2}, {S::regular_triangle, 3},
        {S::diamond, 0},          {S::diamond, 1},          {S::diamond, 2},
        {S::diamond, 3},          {S::unbreakable, 0},      {S::circle, 0}};
    EXPECT_EQ(order, expected);

    auto* turned = Data::Brick().GetBrickShapeData(S::triangle, BRICK_ROTATION_TYPE::ROTATION_90);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->arrayPoints, (std::vector<platform::Vec2>{{1, 2}, {3, 4}})) << "vertices in row order";
    // An outline without vertex rows still gets its entry, so the lookup returns a record with no
    // points, not null.
    EXPECT_TRUE(
        Data::Brick().GetBrickShapeData(S::diamond, BRICK_ROTATION_TYPE::ROTATION_0)->arrayPoints.empty());
    // A regular hexagon with its corners 0.32 from the centre: 0.32 * cos 30° = 0.277 and 0.32 *
    // sin 30° = 0.16. It starts at the top and, with y up, runs clockwise.
    const std::vector<platform::Vec2> hexagon{{0, 0.32f},  {0.277f, 0.16f},   {0.277f, -0.16f},
                                              {0, -0.32f}, {-0.277f, -0.16f}, {-0.277f, 0.16f}};
    EXPECT_EQ(outlines.back().arrayPoints, hexagon);

    auto* label = Data::Brick().GetBrickHpPosiData(S::diamond, BRICK_ROTATION_TYPE::ROTATION_180);
    ASSERT_NE(label, nullptr);
    // The table row gives only x and y; the depth of -4 is added by the build.
    EXPECT_EQ(label->posi, (platform::Vec3{0.1f, 0.2f, -4.0f}));
    // Unlike outlines, label positions are not filled in for missing rotations, so null has to be
    // handled here.
    EXPECT_EQ(Data::Brick().GetBrickHpPosiData(S::diamond, BRICK_ROTATION_TYPE::ROTATION_0), nullptr);

    const BrickData* steel = Data::Brick().GetBrickData(S::unbreakable);
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(steel->index, 6);
    EXPECT_FALSE(steel->enableBreak);
    EXPECT_TRUE(Data::Brick().GetBrickData(S::triangle)->enableRotation);
}

TEST_F(DataLoadTest, LookupsReturnTheFirstMatchOrNothing) {
    LoadSmallTables();
    Table::Item().tableItems.push_back({.index = 3, .openLevel = 5});  // a second item opening on 5
    Data::LoadData();
    // The added row also opens on level 5, but it stands behind the fixture's own item, and the
    // earlier row wins.
    EXPECT_EQ(Data::Item().GetItemDataByOpenLevel(5)->type, ITEM_TYPE::REDUCE_HP);
    EXPECT_EQ(Data::Item().GetItemDataByOpenLevel(6), nullptr);
    EXPECT_EQ(Data::Item().GetStartItemDataByOpenLevel(9)->type, START_ITEM_TYPE::SPLASH);
    EXPECT_EQ(Data::Item().GetStartItemData(START_ITEM_TYPE::ROCKET), nullptr);
    EXPECT_EQ(Data::DailyFree().GetTotalDailyFreeReward(), 60);
    EXPECT_EQ(Data::DailyFree().GetDailyFreeRewardData(3), nullptr);
    // This lookup takes a level number, while GetPassData below takes a row index: row 1 is the
    // pass for level 7.
    EXPECT_TRUE(Data::Pass().isEnablePassLevel(7));
    EXPECT_FALSE(Data::Pass().isEnablePassLevel(5));
    EXPECT_EQ(Data::Pass().GetPassData(1)->level, 7);
    EXPECT_EQ(Data::CoinPig().GetCoinPigLevelData(2), nullptr);
}

TEST_F(DataLoadTest, RebuildingDropsOldRecordsButKeepsTheCounters) {
    LoadSmallTables();
    Data::LoadData();
    Data::User().playTime = 42.0f;
    Data::Level().levelClearCount = 2;
    // The list holds plain pointers into musicDatas. A rebuild replaces those records, so it has
    // to empty the list too or the entry would dangle.
    Data::Music().listOpenMusic.push_back(&Data::Music().musicDatas[2]);
    Data::LoadData();
    EXPECT_FLOAT_EQ(Data::User().playTime, 42.0f);
    EXPECT_EQ(Data::Level().levelClearCount, 2);
    EXPECT_TRUE(Data::Music().listOpenMusic.empty()) << "its entries pointed at the dropped records";

    // A reset goes further than a rebuild: the play time returns to 0 as well, but the user record
    // is linked to its save record again at once.
    Data::Reset();
    EXPECT_TRUE(Data::Level().levelDatas.empty());
    EXPECT_FLOAT_EQ(Data::User().playTime, 0.0f);
    EXPECT_EQ(Data::User().userData.saveData, &Save::UserData().userSave) << "usable before the first build";
}

TEST_F(DataLoadTest, RankingListIsOrderedAndUsesTheFlags) {
    // Ten levels in the table set the upper bound for the levels of the ranking rows checked
    // below.
    SetLevels(10, {});
    // The ranking is drawn at random during the build, so the seed must be set before it.
    platform::Random::Seed(7);
    Data::LoadData();
    const auto& flags = Data::Rank().arrayFlags;
    const std::set<std::string> flagSet(flags.begin(), flags.end());
    ASSERT_FALSE(flags.empty());
    // The set drops duplicates, so equal sizes mean that no flag is listed twice.
    EXPECT_EQ(flagSet.size(), flags.size());
    // A copy, not a reference: the second build below replaces the list, and its first name is
    // compared with this one.
    const auto rows = Data::Rank().rankDatas;
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rank, static_cast<int32_t>(i) + 1);
        EXPECT_TRUE(flagSet.count(rows[i].contry)) << rows[i].contry;
        EXPECT_FALSE(rows[i].name.empty());
        EXPECT_TRUE(rows[i].lv >= 1 && rows[i].lv <= 10) << rows[i].lv;
        // One to three stars for each level reached: a row at level 10 has between 10 and 30.
        EXPECT_TRUE(rows[i].star >= rows[i].lv && rows[i].star <= 3 * rows[i].lv);
        if (i > 0) {
            // Levels may be equal between neighbours but never rise, while the ranks above still
            // count on without ties.
            EXPECT_GE(rows[i - 1].lv, rows[i].lv);
        }
    }
    platform::Random::Seed(7);
    Data::LoadData();
    EXPECT_EQ(Data::Rank().rankDatas[0].name, rows[0].name) << "a seeded run repeats";
}

}  // namespace
