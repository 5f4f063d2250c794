// The whole level pack as the game reads it: every map goes through the game's loader and its
// conversion into tile records, the difficulty climbs band by band, every brick kind, event and
// tile is introduced on a level of its own, and every map can be played to its end.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "TablesTestSupport.h"
#include "platform/Log.h"
#include "progression/ConstData.h"
#include "tables/BlockData.h"
#include "tables/EnumText.h"
#include "tables/TableMap.h"

namespace {

constexpr int kLevelCount = 1000;
constexpr int kBandLevels = 50;
constexpr int kFirstGeneratedLevel = 11;  // levels 1-10 are drawn by hand

using Shape = BRICK_SHAPE;
using Event = BRICK_EVENT_TYPE;

// Every map loaded once, with what the loader logged for it.
struct LoadedLevel {
    std::optional<TableMap> map;
    std::vector<std::string> log;
};

const std::vector<LoadedLevel>& Pack() {
    static const std::vector<LoadedLevel> pack = [] {
        std::vector<LoadedLevel> levels(kLevelCount + 1);
        for (int level = 1; level <= kLevelCount; ++level) {
            platform::Log::Capture capture;
            levels[size_t(level)].map = Table::Map::GetTableMap(level);
            levels[size_t(level)].log = capture.Lines();
        }
        return levels;
    }();
    return pack;
}

const TableMap& MapOf(int level) {
    return *Pack()[size_t(level)].map;
}

bool IsBlock(const TableGameBrick& b) {
    return b.w * b.h > 1 && (b.t == Shape::square || b.t == Shape::bomb);
}

// The help page that explains a brick or tile (the stem after "help_title_"). A key only ever
// comes with locks, so the pair counts as the locks' page; the gift event and the moving bar do
// nothing and have none.
std::optional<std::string> HelpPageOf(const TableGameBrick& b) {
    if (b.t == Shape::square && IsBlock(b)) return "big";
    if (b.t != Shape::square || b.e == Event::NONE) return std::string(EnumText::Name(b.t));
    switch (b.e) {
        case Event::gift:
            return std::nullopt;
        case Event::key:
            return "event_locks";
        case Event::saw_up:
        case Event::saw_right:
        case Event::saw_down:
        case Event::saw_left:
            return "event_saw";
        default:
            return "event_" + std::string(EnumText::Name(b.e));
    }
}

std::optional<std::string> HelpPageOf(const TableGameBuff& u) {
    switch (u.buff) {
        case BUFF_TYPE::ADD_BALL_1:
        case BUFF_TYPE::ADD_BALL_2:
        case BUFF_TYPE::ADD_BALL_3:
        case BUFF_TYPE::ADD_BALL_4:
        case BUFF_TYPE::ADD_BALL_5:
            return "buff_add_ball";
        case BUFF_TYPE::LASER_UPDOWN:
            return "buff_laser_updown";
        case BUFF_TYPE::LASER_LEFTRIGHT:
            return "buff_laser_leftright";
        case BUFF_TYPE::LASER_CROSS:
            return "buff_laser_cross";
        case BUFF_TYPE::LASER_X:
            return "buff_laser_x";
        case BUFF_TYPE::LASER_CIRCLE:
            return "buff_laser_circle";
        case BUFF_TYPE::RANDOM_90:
            return "buff_random_90";
        case BUFF_TYPE::RANDOM_360:
            return "buff_random_360";
        case BUFF_TYPE::SPLASH_ENERGY:
            return "buff_splash_energy";
        case BUFF_TYPE::SPLASH_BALL:
            return "buff_splash_ball";
        case BUFF_TYPE::GATE_01_ENTER:
        case BUFF_TYPE::GATE_01_EXIT:
        case BUFF_TYPE::GATE_02_ENTER:
        case BUFF_TYPE::GATE_02_EXIT:
        case BUFF_TYPE::GATE_03_ENTER:
        case BUFF_TYPE::GATE_03_EXIT:
            return "buff_gate";
        case BUFF_TYPE::MOVE_LEFT_UP:
        case BUFF_TYPE::MOVE_RIGHT_UP:
        case BUFF_TYPE::MOVE_RIGHT_DOWN:
        case BUFF_TYPE::MOVE_LEFT_DOWN:
            return "buff_move";
        default:
            return std::nullopt;
    }
}

bool IsEntry(BUFF_TYPE t) {
    return t == BUFF_TYPE::GATE_01_ENTER || t == BUFF_TYPE::GATE_02_ENTER || t == BUFF_TYPE::GATE_03_ENTER;
}
bool IsExit(BUFF_TYPE t) {
    return t == BUFF_TYPE::GATE_01_EXIT || t == BUFF_TYPE::GATE_02_EXIT || t == BUFF_TYPE::GATE_03_EXIT;
}

// Everything that would leave a converted map unplayable to its end; empty when it is sound.
//
// Steel never moves or breaks, and every other tile only ever moves straight down into a free
// cell, so a brick stays in the pocket of the field it enters: the cell of its map row, or the
// top row for bricks queued above the field. A brick is reachable when that cell joins the bottom
// row through cells without steel (shutter and ghost bricks let balls through in their open
// turns, breakable bricks break). Locks open only while a key breaks with them on the field;
// a gate entry needs its exit for as long as it stands there. With `blocksInField`, a big brick
// or dynamite of several cells must lie within the first field rows: queued above the field, its
// cells would enter through their own columns, which fall out of step as soon as a brick breaks
// in one column and not in the next, and the block could arrive in pieces.
std::vector<std::string> PlayabilityFaults(const IngameBlockData& data, int32_t mapY, bool blocksInField) {
    std::vector<std::string> faults;
    const int32_t mapX = int32_t(data.m_arrayLineTiles.size());
    auto tile = [&](int32_t x, int32_t y) -> const GameTileData* {
        const auto& column = data.m_arrayLineTiles[size_t(x)].arrayTiles;
        return y >= 0 && size_t(y) < column.size() ? column[size_t(y)].get() : nullptr;
    };
    auto isSteel = [&](int32_t x, int32_t y) {
        const GameTileData* t = tile(x, y);
        return y < mapY && t && t->As<GameUnbreakBrickData>();
    };
    auto at = [](int32_t x, int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };

    std::vector<std::vector<bool>> reached(size_t(mapX), std::vector<bool>(size_t(mapY), false));
    std::queue<std::pair<int32_t, int32_t>> open;
    for (int32_t x = 0; x < mapX; ++x)
        if (!isSteel(x, 0)) reached[size_t(x)][0] = true, open.push({x, 0});
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop();
        const std::array<std::pair<int32_t, int32_t>, 4> next{
            {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || nx >= mapX || ny < 0 || ny >= mapY || reached[size_t(nx)][size_t(ny)] ||
                isSteel(nx, ny))
                continue;
            reached[size_t(nx)][size_t(ny)] = true;
            open.push({nx, ny});
        }
    }

    bool locks = false, keys = false;
    for (const auto& brick : data.m_listMissionBrick) {
        int32_t width = 1, height = 1;
        if (auto* big = brick->As<GameBigBrickData>()) width = big->width, height = big->height;
        if (auto* bomb = brick->As<GameBombBrickData>()) width = bomb->width, height = bomb->height;
        if (blocksInField && width * height > 1 && brick->y + height > mapY)
            faults.push_back("block at " + at(brick->x, brick->y) + " is queued above the field");
        bool reachable = false;
        for (int32_t i = 0; i < width; ++i)
            reachable = reachable || reached[size_t(brick->x + i)][size_t(std::min(brick->y, mapY - 1))];
        if (!reachable) faults.push_back("brick at " + at(brick->x, brick->y) + " is sealed off by steel");
        if (brick->y < 3) faults.push_back("brick at " + at(brick->x, brick->y) + " in the launch gap");
        if (brick->eventType == Event::locks && brick->As<GameNormalBrickData>()) {
            locks = true;
            if (brick->y >= mapY)
                faults.push_back("lock at " + at(brick->x, brick->y) + " enters after keys may have broken");
        }
        keys = keys || (brick->eventType == Event::key && brick->As<GameNormalBrickData>());
    }
    if (locks && !keys) faults.push_back("locks without a key");

    std::map<BUFF_TYPE, int> gates;
    for (int32_t x = 0; x < mapX; ++x) {
        for (size_t y = 0; y < data.m_arrayLineTiles[size_t(x)].arrayTiles.size(); ++y) {
            const auto* buff = tile(x, int32_t(y)) ? tile(x, int32_t(y))->As<GameBuffData>() : nullptr;
            if (!buff) continue;
            if (y < 3) faults.push_back("tile at " + at(x, int32_t(y)) + " in the launch gap");
            if (IsEntry(buff->type) || IsExit(buff->type)) ++gates[buff->type];
            // An exit resting on steel never moves, so it outlasts its entry on the field.
            if (IsExit(buff->type) && !isSteel(x, int32_t(y) - 1))
                faults.push_back("gate exit at " + at(x, int32_t(y)) + " does not rest on steel");
        }
    }
    for (auto enter : {BUFF_TYPE::GATE_01_ENTER, BUFF_TYPE::GATE_02_ENTER, BUFF_TYPE::GATE_03_ENTER}) {
        const auto exit = BUFF_TYPE(int32_t(enter) + 1);
        if (gates[enter] != gates[exit])
            faults.push_back(std::string(EnumText::Name(enter)) + " without its exit, or the reverse");
    }
    return faults;
}

std::vector<std::string> PlayabilityFaults(const TableMap& map, bool blocksInField) {
    IngameBlockData data;
    if (!Controller::Ingame::SetBlockData(map, data)) return {"does not convert"};
    return PlayabilityFaults(data, Table::Map::GetMapY(map.w), blocksInField);
}

class LevelPack : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        platform::Log::Capture quiet;
        Table::LoadData();
        ASSERT_EQ(Table::Level().tableLevels.size(), size_t(kLevelCount)) << "the level table";
    }
};

TEST_F(LevelPack, EveryMapLoadsThroughTheGameAndConverts) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const LoadedLevel& loaded = Pack()[size_t(level)];
        ASSERT_TRUE(loaded.map.has_value())
            << "level " << level << ": " << (loaded.log.empty() ? "" : loaded.log.front());
        EXPECT_TRUE(loaded.log.empty()) << "level " << level << ": " << loaded.log.front();
        EXPECT_EQ(loaded.map->w, 11) << "level " << level;
        platform::Log::Capture capture;
        IngameBlockData data;
        ASSERT_TRUE(Controller::Ingame::SetBlockData(*loaded.map, data)) << "level " << level;
        EXPECT_FALSE(data.m_listMissionBrick.empty()) << "level " << level << " has nothing to break";
        EXPECT_TRUE(capture.Lines().empty()) << "level " << level << ": " << capture.Lines().front();
    }
}

// Per band of 50 levels, the averages of what a map asks of the player.
struct BandFigures {
    double hpPerCell = 0, hpPerMap = 0, rows = 0;
    double hardHp = 0, otherHp = 0;
    int hard = 0, other = 0;
};

TEST_F(LevelPack, DifficultyClimbsFromBandToBand) {
    std::vector<BandFigures> bands(kLevelCount / kBandLevels);
    for (int level = 1; level <= kLevelCount; ++level) {
        const TableMap& map = MapOf(level);
        double hp = 0, cells = 0;
        for (const auto& b : map.br) {
            if (b.t == Shape::unbreakable) continue;
            hp += b.hp;
            cells += IsBlock(b) ? b.w * b.h : 1;
        }
        BandFigures& band = bands[size_t((level - 1) / kBandLevels)];
        band.hpPerCell += hp / cells / kBandLevels;
        band.hpPerMap += hp / kBandLevels;
        band.rows += double(map.h) / kBandLevels;
        const bool hard = Table::Level().tableLevels[size_t(level - 1)].hard != 0;
        (hard ? band.hardHp : band.otherHp) += hp;
        ++(hard ? band.hard : band.other);
    }
    for (size_t i = 0; i < bands.size(); ++i) {
        const std::string band =
            "levels " + std::to_string(i * kBandLevels + 1) + "-" + std::to_string((i + 1) * kBandLevels);
        if (i > 0) {
            EXPECT_GE(bands[i].hpPerCell, bands[i - 1].hpPerCell) << band << ": hit points per brick cell";
            EXPECT_GE(bands[i].hpPerMap, bands[i - 1].hpPerMap) << band << ": hit points per map";
            EXPECT_GE(bands[i].rows, bands[i - 1].rows) << band << ": map length";
        }
        ASSERT_GT(bands[i].hard, 0) << band;
        EXPECT_GT(bands[i].hardHp / bands[i].hard, 1.3 * bands[i].otherHp / bands[i].other)
            << band << ": hard levels ask noticeably more than the others";
    }
    // After a hard level the player gets a rest.
    for (int level = kFirstGeneratedLevel; level <= kLevelCount; ++level) {
        const auto& levels = Table::Level().tableLevels;
        if (!levels[size_t(level - 2)].hard || levels[size_t(level - 1)].hard) continue;
        auto total = [](const TableMap& map) {
            int sum = 0;
            for (const auto& b : map.br) sum += b.t == Shape::unbreakable ? 0 : b.hp;
            return sum;
        };
        EXPECT_LT(total(MapOf(level)), total(MapOf(level - 1))) << "level " << level << " after a hard level";
    }
}

TEST_F(LevelPack, LevelsThatOpenAnItemLetItBeUsed) {
    std::vector<std::pair<int32_t, std::string>> openings;
    for (const auto& item : Table::Item().tableItems) openings.emplace_back(item.openLevel, item.name);
    for (const auto& item : Table::Item().tableStartItems) openings.emplace_back(item.openLevel, item.name);
    ASSERT_FALSE(openings.empty());
    for (const auto& [level, name] : openings) {
        IngameBlockData data;
        ASSERT_TRUE(Controller::Ingame::SetBlockData(MapOf(level), data)) << level;
        EXPECT_FALSE(data.isBombMap) << name << " opens on level " << level
                                     << ", where dynamite refuses items";
    }
    // The start items need something to work on in the first field rows 5-12: Rockets eventless
    // squares, Cross Laser and Splash Balls free cells.
    for (const auto& item : Table::Item().tableStartItems) {
        IngameBlockData data;
        ASSERT_TRUE(Controller::Ingame::SetBlockData(MapOf(item.openLevel), data));
        int squares = 0, freeCells = 0;
        for (const auto& column : data.m_arrayLineTiles) {
            for (size_t y = 5; y < 13; ++y) {
                const GameTileData* t = y < column.arrayTiles.size() ? column.arrayTiles[y].get() : nullptr;
                const auto* normal = t ? t->As<GameNormalBrickData>() : nullptr;
                squares +=
                    normal && normal->type == Shape::square && normal->eventType == Event::NONE ? 1 : 0;
                freeCells += t ? 0 : 1;
            }
        }
        if (item.index == int32_t(START_ITEM_TYPE::ROCKET)) {
            EXPECT_GE(squares, 5) << item.name << " on level " << item.openLevel;
        } else {
            EXPECT_GE(freeCells, 2) << item.name << " on level " << item.openLevel;
        }
    }
}

TEST_F(LevelPack, EveryKindEventAndTileArrivesOnALevelOfItsOwnWithItsHelpPage) {
    std::set<int32_t> shapes, events, buffs;
    std::map<std::string, int> firstLevel;
    for (int level = 1; level <= kLevelCount; ++level) {
        const TableMap& map = MapOf(level);
        auto seen = [&](const std::optional<std::string>& page) {
            if (page) firstLevel.emplace(*page, level);
        };
        for (const auto& b : map.br) {
            shapes.insert(int32_t(b.t));
            events.insert(int32_t(b.e));
            seen(HelpPageOf(b));
        }
        for (const auto& u : map.bu) {
            buffs.insert(int32_t(u.buff));
            seen(HelpPageOf(u));
        }
    }
    for (int32_t t = 0; t <= int32_t(Shape::bomb); ++t)
        EXPECT_TRUE(shapes.count(t)) << EnumText::Name(Shape(t));
    for (int32_t e = 0; e <= int32_t(Event::saw_left); ++e)
        if (Event(e) != Event::gift) EXPECT_TRUE(events.count(e)) << EnumText::Name(Event(e));
    EXPECT_FALSE(events.count(int32_t(Event::gift))) << "the gift event does nothing";
    for (int32_t u = 0; u <= int32_t(BUFF_TYPE::SPLASH_BALL); ++u)
        if (BUFF_TYPE(u) != BUFF_TYPE::MOVING_BAR)
            EXPECT_TRUE(buffs.count(u)) << EnumText::Name(BUFF_TYPE(u));
    EXPECT_FALSE(buffs.count(int32_t(BUFF_TYPE::MOVING_BAR))) << "the moving bar does nothing";

    std::set<std::string> pages;
    for (const auto& help : Table::Help().tableHelps) pages.insert(help.name_key);
    std::map<int, std::string> introducedOn;
    for (const auto& [page, level] : firstLevel) {
        EXPECT_TRUE(pages.count("help_title_" + page)) << page << " has no help page";
        if (level < kFirstGeneratedLevel) continue;
        EXPECT_TRUE(introducedOn.emplace(level, page).second)
            << page << " and " << introducedOn[level] << " both arrive on level " << level;
        EXPECT_EQ(Table::Level().tableLevels[size_t(level - 1)].hard, 0)
            << page << " arrives on a hard level";
    }
    EXPECT_TRUE(pages.count("help_title_event_key"));
}

// A splash volley needs a full gauge, one point per splash-energy tile a ball touches, so from
// the level that brings the tile on, maps must regularly hold a gauge's worth of tiles.
TEST_F(LevelPack, SplashVolleyCanBeEarnedOnManyMapsOfEveryBand) {
    auto splashTiles = [](const TableMap& map) {
        return std::count_if(map.bu.begin(), map.bu.end(),
                             [](const auto& u) { return u.buff == BUFF_TYPE::SPLASH_ENERGY; });
    };
    int first = 0;
    for (int level = 1; level <= kLevelCount && !first; ++level)
        if (splashTiles(MapOf(level)) > 0) first = level;
    ASSERT_GT(first, 0) << "no map holds a splash-energy tile";
    EXPECT_GE(splashTiles(MapOf(first)), ConstData::splashEnergyMaxCount)
        << "level " << first << " brings the tile without a gauge's worth of it";
    for (int band = (first - 1) / kBandLevels + 1; band < kLevelCount / kBandLevels; ++band) {
        int full = 0;
        for (int level = band * kBandLevels + 1; level <= (band + 1) * kBandLevels; ++level)
            full += splashTiles(MapOf(level)) >= ConstData::splashEnergyMaxCount ? 1 : 0;
        EXPECT_GE(full, kBandLevels / 4) << "levels " << band * kBandLevels + 1 << "-"
                                         << (band + 1) * kBandLevels << ": maps that fill the gauge";
    }
}

TEST_F(LevelPack, PlayabilityCheckFindsUnplayableMaps) {
    // A one-brick map with the given tiles added; the brick alone is sound.
    auto withTiles = [](const std::string& bricks, const std::string& buffs) {
        const std::string text =
            R"({"l":0,"h":16,"w":11,"br":[{"x":4,"y":5,"hp":3,"w":1,"h":1,"t":0,"c":0,"r":0,"e":-1})" +
            bricks + R"(],"bu":[)" + buffs + "]}";
        platform::Log::Capture quiet;
        auto map = Table::Map::ParseTableMap(text, "fixture");
        EXPECT_TRUE(map.has_value()) << text;
        return map ? PlayabilityFaults(*map, true) : std::vector<std::string>{"unparsed"};
    };
    auto steel = [](int x, int y) {
        return R"(,{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
               R"(,"hp":1,"w":1,"h":1,"t":6,"c":0,"r":0,"e":-1})";
    };
    std::string box, ceiling, ceilingWithGap;
    for (auto [x, y] : {std::pair{3, 4}, {4, 4}, {5, 4}, {3, 5}, {5, 5}, {3, 6}, {4, 6}, {5, 6}})
        box += steel(x, y);
    for (int x = 0; x < 11; ++x) ceiling += steel(x, 8);
    for (int x = 1; x < 11; ++x) ceilingWithGap += steel(x, 8);
    const std::string above = R"(,{"x":6,"y":14,"hp":3,"w":1,"h":1,"t":0,"c":0,"r":0,"e":-1})";
    const std::string lock = R"(,{"x":6,"y":7,"hp":3,"w":1,"h":1,"t":0,"c":0,"r":0,"e":11})";
    const std::string key = R"(,{"x":7,"y":7,"hp":3,"w":1,"h":1,"t":0,"c":0,"r":0,"e":12})";

    EXPECT_TRUE(withTiles("", "").empty());
    EXPECT_FALSE(withTiles(box, "").empty()) << "a brick boxed in by steel";
    EXPECT_FALSE(withTiles(ceiling + above, "").empty()) << "a steel ceiling over bricks still to come";
    EXPECT_TRUE(withTiles(ceilingWithGap + above, "").empty()) << "a ceiling with a gap";
    EXPECT_FALSE(withTiles(lock, "").empty()) << "a lock without a key";
    EXPECT_TRUE(withTiles(lock + key, "").empty());
    EXPECT_FALSE(withTiles("", R"({"x":2,"y":5,"buff":14})").empty()) << "a gate entry without its exit";
    EXPECT_FALSE(withTiles("", R"({"x":2,"y":5,"buff":14},{"x":8,"y":9,"buff":15})").empty())
        << "an exit in the air";
    EXPECT_TRUE(withTiles(steel(8, 8), R"({"x":2,"y":5,"buff":14},{"x":8,"y":9,"buff":15})").empty())
        << "an exit on steel";
    EXPECT_FALSE(withTiles("", R"({"x":2,"y":2,"buff":0})").empty()) << "a tile in the launch gap";
    const std::string wide = R"(,{"x":6,"y":14,"hp":9,"w":2,"h":1,"t":0,"c":0,"r":0,"e":-1})";
    EXPECT_FALSE(withTiles(wide, "").empty()) << "a big brick queued above the field";
    EXPECT_TRUE(withTiles(R"(,{"x":6,"y":11,"hp":9,"w":2,"h":2,"t":0,"c":0,"r":0,"e":-1})", "").empty());
}

TEST_F(LevelPack, EveryMapCanBePlayedToItsEnd) {
    for (int level = 1; level <= kLevelCount; ++level)
        for (const auto& fault : PlayabilityFaults(MapOf(level), true))
            ADD_FAILURE() << "level " << level << ": " << fault;
}

}  // namespace
