// Content checks of the shipped data: every table file and the first level maps, read straight
// from resources/ with the JSON reader. They guard the rules the game code relies on but does not
// check itself (contiguous day slots, one outline per shape and rotation, maps inside their grid).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Resources.h"

using nlohmann::json;

namespace {

// The level table must have exactly this many rows, and it is also the upper bound for every level
// number that the item, music, pass and achievement tables refer to.
constexpr int kLevelCount = 1000;
// A count, so valid shapes are 0 to 8 and 9 is the first invalid one. kLastEvent and kLastBuff
// below are inclusive limits instead.
constexpr int kShapeCount = 9;  // BRICK_SHAPE square .. bomb
constexpr int kCircle = 4;
constexpr int kUnbreakable = 6;
constexpr int kBomb = 8;
constexpr int kLastEvent = 16;          // BRICK_EVENT_TYPE saw_left
constexpr int kLastBuff = 24;           // BUFF_TYPE SPLASH_BALL
constexpr int kGemReward = 1;           // REWARD_TYPE GEM
constexpr int kStartItemReward = 3;     // REWARD_TYPE STARTITEM
// Outline coordinates are measured from the centre of the brick, so each one has to lie between
// -0.32 and 0.32.
constexpr double kHalfCollider = 0.32;  // half of brickAreaSize

// Reports a problem with ADD_FAILURE and hands back an empty array, because ASSERT macros only
// work in functions returning void. The caller carries on after the failure is recorded, so a test
// that indexes rows directly should assert the row count first.
json LoadTable(const std::string& name) {
    auto text = platform::Resources::LoadText("Table/" + name);
    if (!text) {
        ADD_FAILURE() << "missing table " << name;
        return json::array();
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an array
    // and so falls into the same branch as a wrong root type.
    json parsed = json::parse(*text, nullptr, false);
    if (!parsed.is_array()) {
        ADD_FAILURE() << name << " is not a JSON array";
        return json::array();
    }
    return parsed;
}

// Duplicates collapse in the set. Comparing the result with Range(0, row count) therefore proves
// that the values are both unique and without gaps: indexes 0, 1, 1 give {0, 1}, while three rows
// call for {0, 1, 2}. A missing key makes at() throw, which fails the test.
std::set<int> Values(const json& rows, const char* key) {
    std::set<int> out;
    for (const auto& row : rows) out.insert(row.at(key).get<int>());
    return out;
}

// The second argument is a count, not an end value: Range(0, 3) is {0, 1, 2}. A count of zero
// gives an empty set.
std::set<int> Range(int first, int count) {
    std::set<int> out;
    for (int i = 0; i < count; ++i) out.insert(first + i);
    return out;
}

// --- Every table, every record: the keys of its record format with the right JSON kinds. ---

enum class Kind { Int, Num, Bool, Text };

// Lists the keys a record must have. Keys that are not listed are not looked at, so a table may
// carry more.
struct TableFormat {
    const char* file;
    std::vector<std::pair<const char*, Kind>> fields;
};

TEST(TableContent, EveryTableHoldsRecordsOfItsFormat) {
    const TableFormat formats[] = {
        {"achievement_gameservice",
         {{"index", Kind::Int}, {"ios_id", Kind::Text}, {"aos_id", Kind::Text}, {"level", Kind::Int}}},
        {"ball",
         {{"index", Kind::Int},
          {"size", Kind::Int},
          {"optionball_count", Kind::Int},
          {"require_gemstone", Kind::Int}}},
        {"brick",
         {{"index", Kind::Int},
          {"name", Kind::Text},
          {"breachable", Kind::Bool},
          {"movedown", Kind::Bool},
          {"color_exchange", Kind::Bool},
          {"rotation", Kind::Bool}}},
        {"brickShape", {{"type", Kind::Int}, {"rotation", Kind::Int}, {"x", Kind::Num}, {"y", Kind::Num}}},
        {"brickHpPosi", {{"type", Kind::Int}, {"rotation", Kind::Int}, {"x", Kind::Num}, {"y", Kind::Num}}},
        {"piggybank",
         {{"index", Kind::Int},
          {"level", Kind::Int},
          {"minCount", Kind::Int},
          {"maxCount", Kind::Int},
          {"bonus_percent", Kind::Int}}},
        {"dailyBonus",
         {{"index", Kind::Int}, {"type", Kind::Int}, {"item_index", Kind::Int}, {"reward_count", Kind::Int}}},
        {"help", {{"index", Kind::Int}, {"name_key", Kind::Text}, {"game_guide_key", Kind::Text}}},
        {"item",
         {{"index", Kind::Int},
          {"name", Kind::Text},
          {"count", Kind::Int},
          {"price", Kind::Int},
          {"openLevel", Kind::Int},
          {"infiniteGuide", Kind::Bool},
          {"explain", Kind::Text}}},
        {"startItem",
         {{"index", Kind::Int},
          {"name", Kind::Text},
          {"count", Kind::Int},
          {"price", Kind::Int},
          {"openLevel", Kind::Int},
          {"explain", Kind::Text}}},
        {"level", {{"lv", Kind::Int}, {"hard", Kind::Int}}},
        {"music",
         {{"index", Kind::Int},
          {"required_level", Kind::Int},
          {"required_gems", Kind::Int},
          {"bgm_name", Kind::Int}}},
        {"pass", {{"index", Kind::Int}, {"level", Kind::Int}}},
        {"playTime", {{"index", Kind::Int}, {"complete_time", Kind::Int}, {"reward", Kind::Int}}},
        {"dailyFreeReward", {{"index", Kind::Int}, {"reward_count", Kind::Int}}},
    };
    for (const auto& format : formats) {
        json rows = LoadTable(format.file);
        EXPECT_FALSE(rows.empty()) << format.file;
        for (size_t i = 0; i < rows.size(); ++i) {
            for (const auto& [key, kind] : format.fields) {
                // ASSERT is needed because the next line uses operator[], which on a non-const
                // object would insert a null for a missing key. It ends the whole test, so tables
                // later in the list go unchecked until this one is repaired.
                ASSERT_TRUE(rows[i].contains(key)) << format.file << " row " << i << " lacks " << key;
                const json& v = rows[i][key];
                // Int rejects a number written with a fraction, even 3.0, while Num accepts both 3
                // and 0.32. Text must also be non-empty.
                bool ok = kind == Kind::Int    ? v.is_number_integer()
                          : kind == Kind::Num  ? v.is_number()
                          : kind == Kind::Bool ? v.is_boolean()
                                               : (v.is_string() && !v.get<std::string>().empty());
                EXPECT_TRUE(ok) << format.file << " row " << i << " field " << key << " = " << v.dump();
            }
        }
    }
}

// --- Levels, items, music ---

TEST(TableContent, LevelTableNumbersTheThousandLevelsAndMarksSomeHard) {
    json levels = LoadTable("level");
    // The loop below indexes rows by position, so a wrong count has to stop the test here.
    ASSERT_EQ(levels.size(), size_t(kLevelCount));
    int hard = 0;
    for (int i = 0; i < kLevelCount; ++i) {
        // Row order matters as well as content: level n must sit at position n - 1, which is how
        // the item test looks up a level's hard flag.
        EXPECT_EQ(levels[i]["lv"], i + 1);
        int flag = levels[i]["hard"];
        EXPECT_TRUE(flag == 0 || flag == 1) << "level " << i + 1;
        hard += flag;
    }
    // Both limits are strict: with 1000 levels the number of hard ones must be between 51 and 249.
    EXPECT_GT(hard, kLevelCount / 20);
    EXPECT_LT(hard, kLevelCount / 4);
}

TEST(TableContent, EachItemAndStartItemOpensOnItsOwnOrdinaryLevel) {
    json items = LoadTable("item"), startItems = LoadTable("startItem"), levels = LoadTable("level");
    EXPECT_EQ(Values(items, "index"), Range(0, 4));       // ITEM_TYPE
    EXPECT_EQ(Values(startItems, "index"), Range(0, 3));  // START_ITEM_TYPE
    // Shared by both tables, so an item and a start item that open on the same level are caught as
    // well as two of one kind.
    std::map<int, std::string> openedOn;
    for (const auto* table : {&items, &startItems}) {
        for (const auto& row : *table) {
            int level = row["openLevel"];
            std::string name = row["name"];
            // Guards the lookup of levels[level - 1] further down, which would go out of range for
            // a level below 1 or above 1000.
            ASSERT_TRUE(level >= 1 && level <= kLevelCount) << name;
            // emplace leaves an existing entry alone and returns false, so the message can still
            // name the first one that claimed the level.
            EXPECT_TRUE(openedOn.emplace(level, name).second)
                << name << " and " << openedOn[level] << " open on level " << level;
            EXPECT_EQ(levels[level - 1]["hard"], 0) << name << " is introduced on a hard level";
            EXPECT_GT(row["price"].get<int>(), 0) << name;
            EXPECT_GE(row["count"].get<int>(), 1) << name << ": its tutorial needs one in hand";
        }
    }
}

TEST(TableContent, MusicHasEveryTrackOnceAndTheFirstIsFree) {
    json music = LoadTable("music");
    EXPECT_EQ(Values(music, "bgm_name"), Range(0, 5));  // SOUND_BGM_TYPE guitar_bgm1..5
    // Together with the value check above this rules out duplicates: five rows that cover five
    // different tracks must use each once.
    EXPECT_EQ(music.size(), size_t(5));
    // Starting at -1 lets the first row pass the strictly rising check with level 0.
    int owned = 0, lastLevel = -1;
    for (const auto& row : music) {
        int level = row["required_level"], gems = row["required_gems"];
        if (level == 0) ++owned;
        // Compares two conditions, so level and gems must be both zero or both non-zero. A level
        // requirement with no price fails, and so does a price with no level requirement.
        EXPECT_EQ(level == 0, gems == 0)
            << "a track owned from the start costs nothing, the others cost gems";
        EXPECT_GT(level, lastLevel) << "tracks open along the level path";
        EXPECT_LE(level, kLevelCount);
        lastLevel = level;
    }
    // Levels rise strictly from row to row, so the one track with level 0 can only be the first
    // row, which is the row the next check expects to have index 0.
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(music[0]["index"], 0) << "the selected track of a new player is index 0";
}

// --- Timed rewards: the controllers look rows up by index counting from 0. ---

TEST(TableContent, RewardSchedulesAreContiguousAndReferToRealThings) {
    json bonus = LoadTable("dailyBonus"), startItems = LoadTable("startItem");
    // The expected range is built from the row count, so a gap or a repeated index fails, whatever
    // order the rows are in.
    EXPECT_EQ(Values(bonus, "index"), Range(0, int(bonus.size())))
        << "the cycle restarts at the first missing index";
    EXPECT_EQ(bonus.size(), size_t(7));
    std::set<int> startItemIndices = Values(startItems, "index");
    for (const auto& row : bonus) {
        int type = row["type"];
        EXPECT_TRUE(type == kGemReward || type == kStartItemReward) << row.dump();
        // item_index is checked for start item rewards only; for gem rewards its value does not
        // matter here.
        if (type == kStartItemReward) {
            EXPECT_TRUE(startItemIndices.count(row["item_index"])) << row.dump();
        }
        EXPECT_GT(row["reward_count"].get<int>(), 0) << row.dump();
    }

    json free = LoadTable("dailyFreeReward");
    EXPECT_EQ(Values(free, "index"), Range(0, 3));
    for (const auto& row : free) EXPECT_GT(row["reward_count"].get<int>(), 0);

    json piggy = LoadTable("piggybank");
    EXPECT_EQ(Values(piggy, "index"), Range(0, int(piggy.size())));
    // Tiers must come in rising order: maxCount has to grow with each row, while bonus_percent may
    // stay the same but not drop.
    int lastMax = 0, lastBonus = 0;
    for (const auto& row : piggy) {
        int minCount = row["minCount"], maxCount = row["maxCount"], bonusPercent = row["bonus_percent"];
        EXPECT_TRUE(0 < minCount && minCount < maxCount) << row.dump();
        EXPECT_GT(maxCount, lastMax) << row.dump();
        EXPECT_GE(bonusPercent, lastBonus) << row.dump();
        lastMax = maxCount;
        lastBonus = bonusPercent;
    }

    json playTime = LoadTable("playTime");
    // Only uniqueness is required here and for the pass table, so their indexes may start anywhere
    // and have gaps. The times must rise strictly, the first one being above 0.
    EXPECT_EQ(Values(playTime, "index").size(), playTime.size());
    int lastMinutes = 0;
    for (const auto& row : playTime) {
        EXPECT_GT(row["complete_time"].get<int>(), lastMinutes) << row.dump();
        EXPECT_GT(row["reward"].get<int>(), 0) << row.dump();
        lastMinutes = row["complete_time"];
    }

    json pass = LoadTable("pass");
    EXPECT_EQ(Values(pass, "index").size(), pass.size());
    int lastLevel = 0;
    for (const auto& row : pass) {
        int level = row["level"];
        EXPECT_GT(level, lastLevel) << row.dump();
        EXPECT_LE(level, kLevelCount) << row.dump();
        lastLevel = level;
    }

    json achievements = LoadTable("achievement_gameservice");
    // One set holds the ids of both platforms, so an id may appear only once in the whole table,
    // and the two ids of one row must differ too.
    std::set<std::string> ids;
    for (const auto& row : achievements) {
        int level = row["level"];
        EXPECT_TRUE(level >= 1 && level <= kLevelCount) << row.dump();
        EXPECT_TRUE(ids.insert(row["aos_id"]).second && ids.insert(row["ios_id"]).second) << row.dump();
    }
}

TEST(TableContent, BallSkinsCoverTheThreeSizes) {
    json balls = LoadTable("ball");
    ASSERT_GE(balls.size(), size_t(12));
    EXPECT_EQ(Values(balls, "index"), Range(0, int(balls.size())))
        << "sprites and saves refer to balls by index";
    // Set equality works both ways: each of the sizes 1, 2 and 3 must occur at least once, and no
    // other size may.
    EXPECT_EQ(Values(balls, "size"), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(balls[0]["optionball_count"], 0) << "the default skin adds nothing";
    for (const auto& row : balls)
        EXPECT_TRUE(row["optionball_count"] >= 0 && row["optionball_count"] <= 10) << row.dump();
}

// --- Bricks: kinds, outlines and label positions. ---

using Outline = std::vector<std::pair<double, double>>;

// Empty when the outline is a convex counter-clockwise polygon Box2D accepts, inside the collider.
std::string OutlineFault(const Outline& p) {
    // Eight is the usual Box2D limit for polygon vertices. This check also covers the empty
    // outline, before any indexing.
    if (p.size() < 3 || p.size() > 8) return "has " + std::to_string(p.size()) + " vertices";
    for (size_t i = 0; i < p.size(); ++i) {
        auto [ax, ay] = p[i];
        auto [bx, by] = p[(i + 1) % p.size()];
        auto [cx, cy] = p[(i + 2) % p.size()];
        // Cross product of two consecutive edges, positive for a left turn. For (-0.32, -0.32),
        // (0.32, -0.32), (-0.32, 0.32) the first corner gives 0.64 * 0.64 - 0 * -0.64 = 0.4096. A
        // right turn is negative; repeated points and points on a straight line give about 0, so
        // the small threshold rejects them too.
        if ((bx - ax) * (cy - by) - (by - ay) * (cx - bx) <= 1e-6) return "is not convex counter-clockwise";
        if (std::abs(ax) > kHalfCollider + 1e-6 || std::abs(ay) > kHalfCollider + 1e-6)
            return "leaves the collider box";
    }
    return "";
}

// The point must lie strictly to the left of every edge, so the outline has to be
// counter-clockwise; run it after OutlineFault. A point on an edge counts as outside: in the
// triangle (-0.32, -0.32), (0.32, -0.32), (-0.32, 0.32), the point (0, 0) is on the long side,
// gives 0 and is refused.
bool Inside(const Outline& p, double x, double y) {
    for (size_t i = 0; i < p.size(); ++i) {
        auto [ax, ay] = p[i];
        auto [bx, by] = p[(i + 1) % p.size()];
        if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) <= 0) return false;
    }
    return true;
}

// Each step maps (x, y) to (-y, x), a counter-clockwise quarter turn: (0.32, -0.32) becomes (0.32,
// 0.32). The temporary pair holds both new values before either variable is overwritten. Sorting
// loses the vertex order, so the result is fit for SamePoints but not for OutlineFault or Inside.
Outline Turned(Outline p, int quarterTurns) {
    for (auto& [x, y] : p)
        for (int i = 0; i < quarterTurns; ++i) std::tie(x, y) = std::pair{-y, x};
    std::sort(p.begin(), p.end());
    return p;
}

// Compares outlines as point sets, because a turned outline may start at a different vertex. It
// works on copies, so the callers keep their vertex order. The size check keeps b[i] in range, and
// the tolerance absorbs rounding in the table.
bool SamePoints(Outline a, Outline b) {
    std::sort(a.begin(), a.end());
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].first - b[i].first) > 1e-4 || std::abs(a[i].second - b[i].second) > 1e-4)
            return false;
    return true;
}

// Tests the helper itself, so that an empty answer for the shipped outlines means something. The
// box case turns left at every corner, which leaves only its x of -0.4 to reject it; the concave
// case fails at (0, -0.1), where the cross product is -0.12.
TEST(TableContent, OutlineCheckRejectsWhatTheColliderCannotUse) {
    EXPECT_EQ(OutlineFault({{-0.32, -0.32}, {0.32, -0.32}, {-0.32, 0.32}}), "");
    EXPECT_NE(OutlineFault({{-0.32, -0.32}, {-0.32, 0.32}, {0.32, -0.32}}), "") << "clockwise";
    EXPECT_NE(OutlineFault({{-0.3, -0.3}, {0.3, -0.3}, {0, -0.1}, {0, 0.3}}), "") << "concave";
    EXPECT_NE(OutlineFault({{-0.4, -0.3}, {0.3, -0.3}, {0, 0.3}}), "") << "outside the cell";
    EXPECT_NE(OutlineFault({{0, 0}, {0.1, 0}}), "") << "too few vertices";
}

TEST(TableContent, EveryShapeAndRotationHasAnOutlineAndALabelInsideIt) {
    json bricks = LoadTable("brick"), shapes = LoadTable("brickShape"), labels = LoadTable("brickHpPosi");
    EXPECT_EQ(Values(bricks, "index"), Range(0, kShapeCount));
    std::map<std::pair<int, int>, Outline> outlines;
    // Vertices are appended in file order, so the order of rows within one shape and rotation is
    // the winding that OutlineFault checks. Sorting the table by coordinate would break it.
    for (const auto& row : shapes) outlines[{row["type"], row["rotation"]}].emplace_back(row["x"], row["y"]);
    std::map<std::pair<int, int>, std::pair<double, double>> labelAt;
    for (const auto& row : labels)
        EXPECT_TRUE(
            labelAt.emplace(std::pair{row["type"], row["rotation"]}, std::pair{row["x"], row["y"]}).second)
            << "two labels for " << row.dump();

    for (const auto& brick : bricks) {
        int type = brick["index"];
        EXPECT_EQ(brick["breachable"], type != kUnbreakable) << "only the unbreakable kind cannot break";
        EXPECT_EQ(brick["movedown"], type != kUnbreakable) << "only the unbreakable kind stays put";
        // A brick that cannot rotate needs rotation 0 only; the others need all four.
        int rotations = brick["rotation"] ? 4 : 1;
        if (type == kCircle) {
            EXPECT_EQ(rotations, 1) << "the loader gives the circle one fixed outline";
        }
        for (int r = 0; r < rotations; ++r) {
            // Adds the shape and rotation to each failure message raised inside this loop body.
            SCOPED_TRACE("shape " + std::to_string(type) + " rotation " + std::to_string(r));
            // find is used because operator[] would quietly add an empty outline. Since rotation 0
            // is asserted first, the later lookup of the {type, 0} outline finds a real entry.
            auto outline = outlines.find({type, r});
            ASSERT_NE(outline, outlines.end());
            EXPECT_EQ(OutlineFault(outline->second), "");
            // The sprite is turned by r quarter turns; the collider must turn with it.
            EXPECT_TRUE(SamePoints(outline->second, Turned(outlines[{type, 0}], r)));
            auto label = labelAt.find({type, r});
            ASSERT_NE(label, labelAt.end());
            EXPECT_TRUE(Inside(outline->second, label->second.first, label->second.second));
        }
    }
}

// --- Translation keys ---

TEST(TableContent, EveryTableTextKeyIsListedForTheTranslators) {
    // Goes up two directories from the fixtures path. A trailing slash on that path would use up
    // one of the two steps, since parent_path would then only drop the slash.
    std::ifstream in(std::filesystem::path(RB_TEST_FIXTURES).parent_path().parent_path() /
                     "docs/table-keys.md");
    ASSERT_TRUE(in) << "docs/table-keys.md";
    std::stringstream doc;
    doc << in.rdbuf();
    std::vector<std::pair<const char*, const char*>> keyFields = {
        {"help", "name_key"}, {"help", "game_guide_key"}, {"item", "name"},
        {"item", "explain"},  {"startItem", "name"},      {"startItem", "explain"},
    };
    // Shared by all six table and field pairs, so a key may not be reused between tables or
    // between the name and the explanation of one item.
    std::set<std::string> seen;
    for (const auto& [table, field] : keyFields) {
        for (const auto& row : LoadTable(table)) {
            std::string key = row[field];
            EXPECT_TRUE(seen.insert(key).second) << key << " is used twice";
            // The backquotes around the key force a whole match; without them a key that is the
            // beginning of a longer listed key would pass.
            EXPECT_NE(doc.str().find("`" + key + "`"), std::string::npos)
                << key << " is missing from docs/table-keys.md";
        }
    }
}

// --- Level maps ---

// Every fault of a map against the rules the conversion and the field rely on; empty when sound.
std::vector<std::string> MapFaults(const json& map) {
    // Faults are collected instead of stopping at the first, so one run shows everything wrong
    // with a map.
    std::vector<std::string> faults;
    auto fault = [&](const json& tile, const std::string& what) {
        faults.push_back(what + ": " + tile.dump());
    };
    const int w = map.value("w", 0), h = map.value("h", 0);
    // The remaining checks need a real grid, so this one returns at once. A missing w or h reads
    // as 0 and ends here as well.
    if (w < 1 || h < 1) return {"bad size"};
    // The field height follows from the width at a ratio of 14 to 11, less one row: a width of 11
    // gives 14 - 1 = 13 rows.
    const int fieldRows = int(std::floor(float(w) / 11.0f * 14.0f)) - 1;
    // Bricks and buffs share this set, so a buff on a brick's cell counts as an overlap just like
    // two bricks do.
    std::set<std::pair<int, int>> used;
    // Takes one cell for a tile. A cell outside the grid is reported and not recorded, while one
    // in the launch gap is still recorded, so the same cell can also be reported as an overlap.
    auto claim = [&](const json& tile, int x, int y) {
        if (x < 0 || x >= w || y < 0 || y >= h) return fault(tile, "outside the grid");
        if (y < 3) fault(tile, "in the launch gap (map rows 0-2)");
        if (!used.insert({x, y}).second) fault(tile, "overlaps another tile");
    };
    int mission = 0;
    std::set<int> gates;
    for (const auto& b : map.value("br", json::array())) {
        // Most fallback values in these checks are invalid on purpose, so a missing shape, size,
        // hit points, colour, rotation or position is reported as a fault. A missing e reads as 0,
        // which counts as an event; -1 is the value for none.
        int t = b.value("t", -1), bw = b.value("w", 0), bh = b.value("h", 0), e = b.value("e", 0);
        if (t < 0 || t >= kShapeCount) fault(b, "unknown shape");
        if (b.value("hp", 0) < 1) fault(b, "no hit points");
        if (b.value("c", -1) < 0 || b.value("c", -1) > 8) fault(b, "unknown colour");
        if (b.value("r", -1) < 0 || b.value("r", -1) > 3) fault(b, "unknown rotation");
        if (e < -1 || e > kLastEvent) fault(b, "unknown event");
        bool oneCell = bw == 1 && bh == 1;
        if (bw < 1 || bh < 1) fault(b, "no size");
        if (!oneCell && t != 0 && t != kBomb) fault(b, "only square and bomb bricks span several cells");
        if (e != -1 && !(t == 0 && oneCell)) fault(b, "events are shown on one-cell square bricks only");
        // Applies only to bricks more than one row high. With 13 field rows, a brick of height 2
        // fits at y 11 (11 + 2 = 13) but not at y 12.
        if (bh > 1 && b.value("y", 0) + bh > fieldRows) fault(b, "taller than the field can move");
        for (int i = 0; i < bw; ++i)
            for (int j = 0; j < bh; ++j) claim(b, b.value("x", -1) + i, b.value("y", -1) + j);
        // Unbreakable bricks do not count towards the goal, so a map made only of them ends up
        // with nothing to break.
        if (t != kUnbreakable) ++mission;
    }
    for (const auto& u : map.value("bu", json::array())) {
        int type = u.value("buff", -1);
        if (type < 0 || type > kLastBuff) fault(u, "unknown buff");
        // Types 14 to 19 form three pairs, each an even entry followed by its odd exit: 14 and 15,
        // 16 and 17, 18 and 19.
        if (type >= 14 && type <= 19) gates.insert(type);
        claim(u, u.value("x", -1), u.value("y", -1));
    }
    // Only an entry needs its partner; an exit alone is accepted. The set ignores how many there
    // are, so one exit is enough for several entries of its type.
    for (int enter : {14, 16, 18})
        if (gates.count(enter) && !gates.count(enter + 1)) faults.push_back("gate entry without exit");
    if (mission == 0) faults.push_back("nothing to break");
    return faults;
}

TEST(TableContent, MapCheckFindsBrokenMaps) {
    const std::string brick = R"({"x":4,"y":5,"hp":3,"w":1,"h":1,"t":0,"c":0,"r":0,"e":-1})";
    // Each map breaks a single rule, so losing one check makes its own case fail. The tall brick,
    // for example, gets a grid of 20 rows so that only the field height rule can object. Keep new
    // cases to one fault as well.
    const char* broken[] = {
        R"({"w":11,"h":8,"br":[{"x":11,"y":5,"hp":3,"w":1,"h":1,"t":0,"c":0,"r":0,"e":-1}],"bu":[]})",
        R"({"w":11,"h":8,"br":[BRICK],"bu":[{"x":4,"y":5,"buff":0}]})",
        R"({"w":11,"h":8,"br":[{"x":4,"y":1,"hp":3,"w":1,"h":1,"t":0,"c":0,"r":0,"e":-1}],"bu":[]})",
        R"({"w":11,"h":20,"br":[{"x":4,"y":12,"hp":3,"w":2,"h":2,"t":0,"c":0,"r":0,"e":-1}],"bu":[]})",
        R"({"w":11,"h":8,"br":[{"x":4,"y":5,"hp":3,"w":1,"h":1,"t":9,"c":0,"r":0,"e":-1}],"bu":[]})",
        R"({"w":11,"h":8,"br":[{"x":4,"y":5,"hp":3,"w":1,"h":1,"t":1,"c":0,"r":0,"e":0}],"bu":[]})",
        R"({"w":11,"h":8,"br":[{"x":4,"y":5,"hp":3,"w":1,"h":1,"t":6,"c":0,"r":0,"e":-1}],"bu":[]})",
        R"({"w":11,"h":8,"br":[BRICK],"bu":[{"x":2,"y":5,"buff":16}]})",
    };
    // Copied into a string, not taken by reference, because the placeholder is replaced in place;
    // 5 is the length of the word BRICK.
    for (std::string text : broken) {
        if (auto at = text.find("BRICK"); at != std::string::npos) text.replace(at, 5, brick);
        EXPECT_FALSE(MapFaults(json::parse(text)).empty()) << text;
    }
    // The counterpart of the broken maps: the same brick on its own must pass, which shows that
    // the faults above do not come from the brick put in for the placeholder.
    EXPECT_TRUE(MapFaults(json::parse(R"({"w":11,"h":8,"br":[)" + brick + R"(],"bu":[]})")).empty());
}

TEST(TableContent, FirstTenMapsParseAndKeepTheGridRules) {
    for (int level = 1; level <= 10; ++level) {
        char path[48];
        // Pads the number to four digits: level 1 is level_0001 and level 10 is level_0010.
        // LoadTable is not used for these, as it reports any root that is not an array and a map
        // is an object.
        std::snprintf(path, sizeof path, "Table/Output/level_%04d", level);
        auto text = platform::Resources::LoadText(path);
        ASSERT_TRUE(text) << path;
        json map = json::parse(*text, nullptr, false);
        ASSERT_TRUE(map.is_object()) << path;
        // MapFaults accepts any positive width, so the shipped width of 11 is pinned here.
        EXPECT_EQ(map.value("w", 0), 11) << path;
        for (const auto& f : MapFaults(map)) ADD_FAILURE() << path << ": " << f;
    }
}

}  // namespace
