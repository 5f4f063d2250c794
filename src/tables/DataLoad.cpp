/*
 * Joins table rows with their save records into the runtime records the game works with. The list
 * builders go through BuildRows with one lambda per table and, where progress is kept, store the
 * address of the matching save record; the single-record builders only wrap such an address.
 * Building has side effects: the level, ball and play-time builders also adjust states in the save
 * holders. The result reflects the tables and save holders as they are at the call.
 */
#include "tables/DataLoad.h"

#include "save/SaveHolders.h"
#include "tables/Table.h"

namespace {

// One entry per row, in row order.
template <class Row, class Entry, class Make>
std::vector<Entry> BuildRows(const std::vector<Row>& rows, Make make) {
    // make runs once per row, in order, so its side effects on the save holders follow the table
    // order too. An empty table gives an empty list.
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows) entries.push_back(make(row));
    return entries;
}

// The level list has no lookup in the save holder; the level builder finds its records here.
SaveLevel& GetSaveLevel(int32_t level) {
    // Scans the list anew for each table row. A level without a record gets one with no stars and
    // CLOSE, which DataLoadLevel may then open.
    auto& levels = Save::Level().levels;
    for (auto& record : levels)
        if (record.level == level) return record;
    return levels.emplace_back(SaveLevel{.level = level, .star = 0, .state = LOCK_STATE::CLOSE});
}

// Size 1 gives 10 and size 3 gives 12; size 2 and any other value give 11, so an unknown size
// still yields a radius.
float BallRadius(int32_t size) {
    constexpr float kSmall = 10.0f, kMedium = 11.0f, kLarge = 12.0f;
    if (size == 1) return kSmall;
    if (size == 3) return kLarge;
    return kMedium;
}

}  // namespace

std::vector<AchievementGameServiceData> DataLoadAchievementGameService::GetValue() const {
    return BuildRows<TableAchievementGameService, AchievementGameServiceData>(
        Table::Achievement().tableAchievementGameServices, [](const TableAchievementGameService& row) {
            return AchievementGameServiceData{
                .index = row.index, .ios_id = row.ios_id, .aos_id = row.aos_id, .level = row.level};
        });
}

std::vector<BallData> DataLoadBall::GetValue() const {
    auto balls = BuildRows<TableBall, BallData>(Table::Ball().tableBalls, [](const TableBall& row) {
        return BallData{.index = row.index,
                        .price = row.require_gemstone,
                        .size = row.size,
                        .radius = BallRadius(row.size),
                        .addBallCount = row.optionball_count,
                        .saveData = &Save::Ball().GetSaveBall(row.index)};
    });
    // The first ball of the table is never left CLOSE: that state becomes GET, other states stay.
    // saveData points into the save holder, so this changes the save record, not just the list.
    // The empty check comes first because front() needs an element.
    if (!balls.empty() && balls.front().saveData->state == BALL_STATE::CLOSE)
        balls.front().saveData->state = BALL_STATE::GET;
    return balls;
}

std::vector<CoinPigLevelData> DataLoadCoinPigLevel::GetValue() const {
    return BuildRows<TableCoinPig, CoinPigLevelData>(
        Table::CoinPig().tableCoinPigs, [](const TableCoinPig& row) {
            // The bonus stays a percentage, without division: 30 becomes 30.0, not 0.3.
            return CoinPigLevelData{.index = row.index,
                                    .level = row.level,
                                    .target_01 = row.minCount,
                                    .target_02 = row.maxCount,
                                    .bonus = static_cast<float>(row.bonus_percent)};
        });
}

CoinPigData DataLoadCoinPig::GetValue() const {
    // Holds the address, not a copy, so edits go straight to the save record. The other
    // single-record builders work the same way.
    return CoinPigData{.m_saveData = &Save::CoinPig().saveCoinPig};
}

DailyBonusData DataLoadDailyBonus::GetValue() const {
    return DailyBonusData{.saveData = &Save::DailyBonus().saveDailyBonus};
}

std::vector<DailyBonusRewardData> DataLoadDailyBonusReward::GetValue() const {
    return BuildRows<TableDailyBonus, DailyBonusRewardData>(
        Table::DailyBonus().dailyBonus, [](const TableDailyBonus& row) {
            return DailyBonusRewardData{.index = row.index,
                                        .type = row.type,
                                        .rewardIndex = row.item_index,
                                        .count = row.reward_count};
        });
}

DailyFreeData DataLoadDailyFree::GetValue() const {
    return DailyFreeData{.saveData = &Save::DailyFree().saveDailyFree};
}

std::vector<DailyFreeRewardData> DataLoadDailyFreeReward::GetValue() const {
    return BuildRows<TableDailyFreeReward, DailyFreeRewardData>(
        Table::Reward().tableDailyFreeRewards, [](const TableDailyFreeReward& row) {
            return DailyFreeRewardData{.index = row.index, .rewardCount = row.reward_count};
        });
}

std::vector<HelpData> DataLoadHelp::GetValue() const {
    return BuildRows<TableHelp, HelpData>(Table::Help().tableHelps, [](const TableHelp& row) {
        // name and explain carry the row's keys, not the text to show.
        return HelpData{.index = row.index, .name = row.name_key, .explain = row.game_guide_key};
    });
}

std::vector<ItemData> DataLoadItem::GetValue() const {
    return BuildRows<TableItem, ItemData>(Table::Item().tableItems, [](const TableItem& row) {
        // The type is the row's index cast without a check, so the table's indexes have to match
        // the values of ITEM_TYPE. The row's count goes to the save lookup, not into the record.
        return ItemData{.index = row.index,
                        .type = static_cast<ITEM_TYPE>(row.index),
                        .price = row.price,
                        .name = row.name,
                        .explain = row.explain,
                        .openLevel = row.openLevel,
                        .isUseInfiniteInGuide = row.infiniteGuide,
                        .saveData = &Save::Item().GetSaveItem(row.index, row.count)};
    });
}

std::vector<StartItemData> DataLoadStartItem::GetValue() const {
    return BuildRows<TableStartItem, StartItemData>(
        Table::Item().tableStartItems, [](const TableStartItem& row) {
            // As with the items, the index doubles as the enum value, so renumbering rows changes
            // which START_ITEM_TYPE they stand for.
            return StartItemData{.index = row.index,
                                 .type = static_cast<START_ITEM_TYPE>(row.index),
                                 .price = row.price,
                                 .name = row.name,
                                 .explain = row.explain,
                                 .openLevel = row.openLevel,
                                 .saveData = &Save::Item().GetSaveStartItem(row.index, row.count)};
        });
}

std::vector<LevelData> DataLoadLevel::GetValue() const {
    auto levels = BuildRows<TableLevel, LevelData>(Table::Level().tableLevels, [](const TableLevel& row) {
        // Only hard == 1 marks a hard level; any other number does not.
        return LevelData{.level = row.lv, .isHard = row.hard == 1, .saveData = &GetSaveLevel(row.lv)};
    });
    // The first level not yet cleared is reachable, also when the tables gained levels after
    // the last clear was saved.
    for (auto& level : levels) {
        // Skips cleared levels, handles the first other one and stops. COMPLETE, COMPLETE, CLOSE,
        // CLOSE becomes COMPLETE, COMPLETE, OPEN, CLOSE; if that level is already OPEN, or all are
        // COMPLETE, nothing changes.
        if (level.saveData->state == LOCK_STATE::COMPLETE) continue;
        if (level.saveData->state == LOCK_STATE::CLOSE) level.saveData->state = LOCK_STATE::OPEN;
        break;
    }
    return levels;
}

std::vector<MusicData> DataLoadMusic::GetValue() const {
    return BuildRows<TableMusic, MusicData>(Table::Music().tableMusics, [](const TableMusic& row) {
        // required_level serves twice: as openLevel and as an argument of the save lookup.
        return MusicData{.index = row.index,
                         .openLevel = row.required_level,
                         .openGem = row.required_gems,
                         .bgm = row.bgm_name,
                         .saveData = &Save::Music().GetSaveMusic(row.index, row.required_level)};
    });
}

std::vector<PassData> DataLoadPass::GetValue() const {
    return BuildRows<TablePass, PassData>(Table::Pass().tablePasses, [](const TablePass& row) {
        return PassData{
            .index = row.index, .level = row.level, .saveData = &Save::Pass().GetSavePass(row.index)};
    });
}

std::vector<PlayTimeData> DataLoadPlayTime::GetValue() const {
    auto rows = BuildRows<TablePlayTime, PlayTimeData>(
        Table::PlayTime().tablePlayTimes, [](const TablePlayTime& row) {
            return PlayTimeData{.index = row.index,
                                .completeTime = row.complete_time,
                                .reward = row.reward,
                                .saveData = &Save::PlayTime().GetSavePlayTime(row.index)};
        });
    // ENABLE_REWARD falls back to WAIT on every load; other states stay. The loop runs over the
    // save list rather than the rows, so records whose table row is gone are covered too, and the
    // rows see the change through their pointers.
    for (auto& record : Save::PlayTime().savePlayTimes)
        if (record.state == REWARD_STATE::ENABLE_REWARD) record.state = REWARD_STATE::WAIT;
    return rows;
}

SettingData DataLoadSetting::GetValue() const {
    return SettingData{.saveData = &Save::Setting().saveSetting};
}

UserData DataLoadUser::GetValue() const {
    // Both pointers lead into the same save holder, to two separate records, so a change has to go
    // through the right one.
    return UserData{.saveData = &Save::UserData().userSave, .saveLocalData = &Save::UserData().localUserData};
}
