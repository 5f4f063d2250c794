/*
 * Turns a table file into typed records. GetValue loads the text, ParseRows checks that it is an
 * array of objects, and the ReadRecord overload for the record type copies the keys into a new
 * row. Errors in the data travel up as exceptions, and GetValue logs them and returns no rows. A
 * new table needs both a ReadRecord overload and an instantiation at the end.
 */
#include "tables/TableLoad.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "tables/TableJson.h"
#include "tables/TableRecords.h"

namespace {

using TableJson::Json;
using TableJson::Read;

// The ReadRecord overloads tie JSON keys to record fields. The type of the field picks the Read
// overload, and a Range argument adds bounds: a level of 99999 passes here, 100000 throws.
void ReadRecord(const Json& o, TableAchievementGameService& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "ios_id", r.ios_id);
    Read(o, "aos_id", r.aos_id);
    Read(o, "level", r.level, TableJson::kLevelRange);
}

void ReadRecord(const Json& o, TableBall& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "size", r.size);
    Read(o, "optionball_count", r.optionball_count, TableJson::kAmountRange);
    Read(o, "require_gemstone", r.require_gemstone, TableJson::kAmountRange);
}

void ReadRecord(const Json& o, TableBrick& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "name", r.name);
    Read(o, "breachable", r.breachable);
    Read(o, "movedown", r.movedown);
    Read(o, "color_exchange", r.color_exchange);
    Read(o, "rotation", r.rotation);
}

void ReadRecord(const Json& o, TableBrickShape& r) {
    Read(o, "type", r.type);
    Read(o, "rotation", r.rotation);
    Read(o, "x", r.x);
    Read(o, "y", r.y);
}

void ReadRecord(const Json& o, TableBrickHpPosi& r) {
    Read(o, "type", r.type);
    Read(o, "rotation", r.rotation);
    Read(o, "x", r.x);
    Read(o, "y", r.y);
}

// The ranged form of Read takes whole numbers only, so a bonus_percent of 12 or 12.0 is accepted,
// while 12.5 and 1001 are refused.
void ReadRecord(const Json& o, TableCoinPig& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "level", r.level, TableJson::kLevelRange);
    Read(o, "minCount", r.minCount, TableJson::kAmountRange);
    Read(o, "maxCount", r.maxCount, TableJson::kAmountRange);
    Read(o, "bonus_percent", r.bonus_percent, TableJson::kPercentRange);
}

void ReadRecord(const Json& o, TableDailyBonus& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "type", r.type);
    Read(o, "item_index", r.item_index, TableJson::kIndexRange);
    Read(o, "reward_count", r.reward_count, TableJson::kAmountRange);
}

void ReadRecord(const Json& o, TableHelp& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "name_key", r.name_key);
    Read(o, "game_guide_key", r.game_guide_key);
}

void ReadRecord(const Json& o, TableItem& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "name", r.name);
    Read(o, "count", r.count, TableJson::kAmountRange);
    Read(o, "price", r.price, TableJson::kAmountRange);
    Read(o, "openLevel", r.openLevel, TableJson::kLevelRange);
    Read(o, "infiniteGuide", r.infiniteGuide);
    Read(o, "explain", r.explain);
}

void ReadRecord(const Json& o, TableStartItem& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "name", r.name);
    Read(o, "count", r.count, TableJson::kAmountRange);
    Read(o, "price", r.price, TableJson::kAmountRange);
    Read(o, "openLevel", r.openLevel, TableJson::kLevelRange);
    Read(o, "explain", r.explain);
}

void ReadRecord(const Json& o, TableLevel& r) {
    Read(o, "lv", r.lv, TableJson::kLevelRange);
    Read(o, "hard", r.hard);
}

void ReadRecord(const Json& o, TableMusic& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "required_level", r.required_level, TableJson::kLevelRange);
    Read(o, "required_gems", r.required_gems, TableJson::kAmountRange);
    Read(o, "bgm_name", r.bgm_name);
}

void ReadRecord(const Json& o, TablePass& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "level", r.level, TableJson::kLevelRange);
}

void ReadRecord(const Json& o, TablePlayTime& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "complete_time", r.complete_time, TableJson::kAmountRange);
    Read(o, "reward", r.reward, TableJson::kAmountRange);
}

void ReadRecord(const Json& o, TableDailyFreeReward& r) {
    Read(o, "index", r.index, TableJson::kIndexRange);
    Read(o, "reward_count", r.reward_count, TableJson::kAmountRange);
}

// All or nothing: one bad row throws, and the rows read before it are dropped. An empty array is
// valid and gives an empty vector. The ReadRecord overloads must stand above this template,
// because its lookup does not find ones declared later in the unnamed namespace.
template <class Record>
std::vector<Record> ParseRows(const std::string& text) {
    const Json parsed = Json::parse(text);  // throws on malformed text
    if (!parsed.is_array()) throw TableJson::Error("the file is not a JSON array");
    std::vector<Record> rows;
    rows.reserve(parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (!parsed[i].is_object()) throw TableJson::Error("row " + std::to_string(i) + " is not an object");
        // Adds the zero-based row number to the message, so a bad level in the third row reads:
        // row 2: key "level" must lie within 0 to 99999, not 100000.
        try {
            ReadRecord(parsed[i], rows.emplace_back());
        } catch (const TableJson::Error& e) {
            throw TableJson::Error("row " + std::to_string(i) + ": " + e.what());
        }
    }
    return rows;
}

}  // namespace

template <class Record>
std::vector<Record> TableLoad<Record>::GetValue() const {
    const std::string resource = "Table/" + path;
    std::string problem;
    if (auto text = platform::Resources::LoadText(resource)) {
        // The handler takes std::exception because the JSON library's parse errors are not
        // TableJson::Error. Stopping both here lets Table::LoadData go on to the next table.
        try {
            return ParseRows<Record>(*text);
        } catch (const std::exception& e) {
            problem = e.what();
        }
    } else {
        problem = "no such resource";
    }
    // The caller gets the same empty vector as for a file holding an empty array; only this log
    // line tells the two apart.
    platform::Log::Error(resource + ".json: " + problem + "; the table has no rows");
    return {};
}

// The body of GetValue is visible only in this file, so each record type needs its instantiation
// here. Without one, a use in another file compiles but does not link.
template struct TableLoad<TableAchievementGameService>;
template struct TableLoad<TableBall>;
template struct TableLoad<TableBrick>;
template struct TableLoad<TableBrickShape>;
template struct TableLoad<TableBrickHpPosi>;
template struct TableLoad<TableCoinPig>;
template struct TableLoad<TableDailyBonus>;
template struct TableLoad<TableHelp>;
template struct TableLoad<TableItem>;
template struct TableLoad<TableStartItem>;
template struct TableLoad<TableLevel>;
template struct TableLoad<TableMusic>;
template struct TableLoad<TablePass>;
template struct TableLoad<TablePlayTime>;
template struct TableLoad<TableDailyFreeReward>;
