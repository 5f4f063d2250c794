// The meta-game tables, written from the constants of Economy.h.
#include <cstdint>

#include "Economy.h"
#include "JsonWriter.h"
#include "Tables.h"

namespace tablegen {
namespace {
using namespace economy;

// The row index is the position in kBalls, so inserting a skin in the middle renumbers every skin
// after it; the 15 entries give 0 to 14.
std::vector<Row> Balls() {
    std::vector<Row> rows;
    for (size_t i = 0; i < kBalls.size(); ++i) {
        rows.push_back(Row()
                           .Int("index", int64_t(i))
                           .Int("size", kBalls[i].size)
                           .Int("optionball_count", kBalls[i].extraBalls)
                           .Int("require_gemstone", 0));  // every skin is owned; nothing is sold
    }
    return rows;
}

// The index comes from the enumeration value and not from the position, so reordering kItems moves
// rows but keeps each item's number. Only the text keys are written; the English texts go to the
// key list built in HelpTable.cpp.
std::vector<Row> Items() {
    std::vector<Row> rows;
    for (const auto& item : kItems) {
        rows.push_back(Row()
                           .Int("index", Num(item.type))
                           .Text("name", item.nameKey)
                           .Int("count", item.startCount)
                           .Int("price", item.price)
                           .Int("openLevel", item.openLevel)
                           .Bool("infiniteGuide", item.infiniteGuide)
                           .Text("explain", item.explainKey));
    }
    return rows;
}

// Numbered by enumeration value like Items(), but without an infiniteGuide column, since
// StartItemSpec has no such field.
std::vector<Row> StartItems() {
    std::vector<Row> rows;
    for (const auto& item : kStartItems) {
        rows.push_back(Row()
                           .Int("index", Num(item.type))
                           .Text("name", item.nameKey)
                           .Int("count", item.startCount)
                           .Int("price", item.price)
                           .Int("openLevel", item.openLevel)
                           .Text("explain", item.explainKey));
    }
    return rows;
}

// kMusic is sized by kBgmTrackCount, so raising that count without adding an entry compiles and
// yields a track with level 0 and 0 gems.
std::vector<Row> Music() {
    std::vector<Row> rows;
    for (size_t i = 0; i < kMusic.size(); ++i) {
        rows.push_back(Row()
                           .Int("index", int64_t(i))
                           .Int("required_level", kMusic[i].requiredLevel)
                           .Int("required_gems", kMusic[i].gems)
                           .Int("bgm_name", int64_t(i)));  // SOUND_BGM_TYPE guitar_bgm1 + i
    }
    return rows;
}

std::vector<Row> Pass() {
    std::vector<Row> rows;
    for (const auto& segment : kPassSegments) {
        for (int level = segment.first; level <= segment.last; level += segment.step) {
            // rows.size() is read before the row is added, so the index runs on across the
            // segments. Levels 5 to 100 take 0 to 19, 110 to 500 take 20 to 59, and 520 to 1000
            // take 60 to 84.
            rows.push_back(Row().Int("index", int64_t(rows.size())).Int("level", level));
        }
    }
    return rows;
}

std::vector<Row> PlayTime() {
    std::vector<Row> rows;
    for (size_t i = 0; i < kPlayTime.size(); ++i) {
        rows.push_back(Row()
                           .Int("index", int64_t(i))
                           .Int("complete_time", kPlayTime[i].minutes)
                           .Int("reward", kPlayTime[i].gems));
    }
    return rows;
}

// item_index has a meaning only together with type: 0 stands in the gem rows and is also the value
// of START_ITEM_TYPE::LASER.
std::vector<Row> DailyBonus() {
    std::vector<Row> rows;
    for (size_t i = 0; i < kDailyBonus.size(); ++i) {
        rows.push_back(Row()
                           .Int("index", int64_t(i))
                           .Int("type", Num(kDailyBonus[i].type))
                           .Int("item_index", kDailyBonus[i].itemIndex)
                           .Int("reward_count", kDailyBonus[i].count));
    }
    return rows;
}

std::vector<Row> DailyFree() {
    std::vector<Row> rows;
    for (size_t i = 0; i < kDailyFreeGems.size(); ++i) {
        rows.push_back(Row().Int("index", int64_t(i)).Int("reward_count", kDailyFreeGems[i]));
    }
    return rows;
}

std::vector<Row> PiggyBank() {
    std::vector<Row> rows;
    for (size_t i = 0; i < kPiggyBank.size(); ++i) {
        rows.push_back(Row()
                           .Int("index", int64_t(i))
                           .Int("level", int64_t(i) + 1)  // the tier shown to the player, from 1
                           .Int("minCount", kPiggyBank[i].minCount)
                           .Int("maxCount", kPiggyBank[i].maxCount)
                           .Int("bonus_percent", kPiggyBank[i].bonusPercent));
    }
    return rows;
}

// Pads with zeros to four digits: 10 becomes "0010" and 1000 stays as it is. The size test matters
// because 4 - digits.size() is unsigned and would wrap to a huge count for five digits or more.
std::string Padded(int level) {
    std::string digits = std::to_string(level);
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// Both ids carry the padded level while the level column holds the plain number, so level 25 gives
// "clear_level_0025" beside 25.
std::vector<Row> Achievements() {
    std::vector<Row> rows;
    for (size_t i = 0; i < kAchievementLevels.size(); ++i) {
        int level = kAchievementLevels[i];
        rows.push_back(Row()
                           .Int("index", int64_t(i))
                           .Text("ios_id", "riffbreak.clear_level_" + Padded(level))
                           .Text("aos_id", "clear_level_" + Padded(level))
                           .Int("level", level));
    }
    return rows;
}

// Writes one row for every level from 1 to kLevelCount, with the hard flag as 0 or 1 instead of a
// JSON boolean.
std::vector<Row> Levels() {
    std::vector<Row> rows;
    for (int level = 1; level <= kLevelCount; ++level) {
        rows.push_back(Row().Int("lv", level).Int("hard", IsHardLevel(level) ? 1 : 0));
    }
    return rows;
}

// A fixed integer hash, so the hard-level draw is the same on every machine and every run.
uint32_t Hash(uint32_t x) {
    // Unsigned arithmetic wraps by definition, so the multiplications overflow the same way
    // everywhere. Changing a shift or a constant redraws which middle levels are hard.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

// Levels below 10 are never hard and multiples of 10 always are. Levels ending in 5 above 100 are
// drawn by hash, so 95 is never hard and 105 is the first that may be.
bool IsHardLevel(int level) {
    if (level < kHardEvery) return false;
    if (level % kHardEvery == 0) return true;
    if (level > kHardMidFromLevel && level % kHardEvery == kHardEvery / 2) {
        int span = kLevelCount - kHardMidFromLevel;
        // The chance rises linearly in whole per cent. Multiplying before dividing keeps the
        // integer division from dropping the whole rise: level 555 gives 10 + 40 * 455 / 900 = 30,
        // and level 995 gives 49.
        int percent = kHardMidPercentAtStart +
                      (kHardMidPercentAtEnd - kHardMidPercentAtStart) * (level - kHardMidFromLevel) / span;
        // The remainder is 0 to 99, so exactly percent of the 100 possible values count as hard.
        return int(Hash(uint32_t(level)) % 100) < percent;
    }
    return false;
}

// Pairs each path with its finished text in memory; nothing is written to disk here.
std::vector<OutputFile> BuildEconomyTables() {
    return {
        {"resources/Table/ball.json", WriteTable(Balls())},
        {"resources/Table/item.json", WriteTable(Items())},
        {"resources/Table/startItem.json", WriteTable(StartItems())},
        {"resources/Table/music.json", WriteTable(Music())},
        {"resources/Table/pass.json", WriteTable(Pass())},
        {"resources/Table/playTime.json", WriteTable(PlayTime())},
        {"resources/Table/dailyBonus.json", WriteTable(DailyBonus())},
        {"resources/Table/dailyFreeReward.json", WriteTable(DailyFree())},
        {"resources/Table/piggybank.json", WriteTable(PiggyBank())},
        {"resources/Table/achievement_gameservice.json", WriteTable(Achievements())},
        {"resources/Table/level.json", WriteTable(Levels())},
    };
}

}  // namespace tablegen
