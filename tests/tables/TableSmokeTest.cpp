// The shipped tables and the first level maps go through the real loaders without a complaint.
#include "TablesTestSupport.h"
#include "platform/Log.h"
#include "save/SaveHolders.h"
#include "tables/BlockData.h"

namespace {

// Runs the tables and maps found under the default resource roots through loading and conversion,
// and expects no complaint. It sets no roots of its own, and content that is not there is skipped
// rather than failed.
class ShippedData : public GameDataTest {};

TEST_F(ShippedData, TablesLoadAndBuildForANewPlayer) {
    platform::Log::Capture capture;
    Table::LoadData();
    if (Table::Level().tableLevels.empty()) GTEST_SKIP() << "no tables shipped yet";
    // Comes after the tables, whose sizes are compared with the result below. SetUp has reset the
    // saves, which makes this a new player.
    Data::LoadData();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    EXPECT_EQ(Data::Level().levelDatas.size(), Save::Level().levels.size());
    EXPECT_EQ(Data::Level().GetLastOpenLevelData()->level, 1);
    EXPECT_EQ(Data::Ball().ballDatas.size(), Table::Ball().tableBalls.size());
    EXPECT_EQ(Save::Ball().saveBalls.front().state, BALL_STATE::GET);
    for (const auto& outline : Data::Brick().brickShape)
        EXPECT_GE(outline.arrayPoints.size(), 3u)
            << EnumText::Name(outline.type) << " " << EnumText::Name(outline.rotation);
}

TEST_F(ShippedData, FirstTenLevelMapsLoadAndConvert) {
    for (int level = 1; level <= 10; ++level) {
        if (!platform::Resources::Find(Table::Map::GetMapPath(level), {".json"}))
            continue;  // not shipped yet
        platform::Log::Capture capture;
        auto map = Table::Map::GetTableMap(level);
        ASSERT_TRUE(map.has_value()) << capture.Lines().front();
        IngameBlockData data;
        EXPECT_TRUE(Controller::Ingame::SetBlockData(*map, data)) << level;
        EXPECT_FALSE(data.m_listMissionBrick.empty()) << level;
    }
}

}  // namespace
