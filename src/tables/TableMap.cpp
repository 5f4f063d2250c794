#include "tables/TableMap.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "tables/TableJson.h"

namespace Table::Map {
namespace {

using TableJson::Json;
using TableJson::Read;

// A sanity bound that keeps a corrupt size from allocating the queues of a huge grid: a round
// allocates w column queues of h map rows plus the visible w x GetMapY(w) field. Real maps are a
// few hundred cells.
constexpr int64_t kMaxMapCells = int64_t{1} << 22;

// Cell numbers and block sizes far past any grid; the grid check refuses what lies outside, and
// this keeps its sums (origin + size) from overflowing.
constexpr TableJson::Range kCellRange{-99'999, 99'999};
// Hit points: tests and tough bricks use a million; ten times that still leaves the damage sums
// room.
constexpr TableJson::Range kHitPointRange{0, 100'000'000};

void ReadBrick(const Json& o, TableGameBrick& b) {
    Read(o, "x", b.x, kCellRange);
    Read(o, "y", b.y, kCellRange);
    Read(o, "hp", b.hp, kHitPointRange);
    Read(o, "w", b.w, kCellRange);
    Read(o, "h", b.h, kCellRange);
    Read(o, "t", b.t);
    Read(o, "c", b.c);
    Read(o, "r", b.r);
    Read(o, "e", b.e);
}

void ReadBuff(const Json& o, TableGameBuff& b) {
    Read(o, "x", b.x, kCellRange);
    Read(o, "y", b.y, kCellRange);
    Read(o, "buff", b.buff);
}

// Appends one entry per array element and lets readEntry fill it. Errors name the place by key and
// index counted from 0, such as br[2] for the third brick.
template <class Entry, class ReadEntry>
void ReadList(const Json& map, const char* key, std::vector<Entry>& out, ReadEntry readEntry) {
    const Json* list = TableJson::Find(map, key);
    // An absent list is allowed and leaves the output empty, so a map without buff tiles can omit
    // the key.
    if (!list) return;
    if (!list->is_array()) throw TableJson::Error(std::string("key \"") + key + "\" is not an array");
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw TableJson::Error(where + " is not an object");
        try {
            readEntry(entry, out.emplace_back());
        } catch (const TableJson::Error& e) {
            throw TableJson::Error(where + ": " + e.what());
        }
    }
}

TableMap ParseText(std::string_view text) {
    const Json parsed = Json::parse(text);  // throws on malformed text
    if (!parsed.is_object()) throw TableJson::Error("the file is not a JSON object");
    TableMap map;
    // The level number only labels log lines; the game never reads it, so a value of another
    // kind does not refuse the map.
    try {
        Read(parsed, "l", map.l);
    } catch (const TableJson::Error&) {
        map.l = 0;
    }
    // Unlike the level number, a failed read of the size refuses the map. A missing width stays 0
    // and is rejected by CheckTableMap; a missing height also stays 0, which leaves no row for any
    // tile to stand in.
    Read(parsed, "h", map.h);
    Read(parsed, "w", map.w);
    ReadList(parsed, "br", map.br, ReadBrick);
    ReadList(parsed, "bu", map.bu, ReadBuff);
    return map;
}

std::string Cell(int32_t x, int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The index is the brick's position in the list, so it matches the one ReadList puts in its
// errors.
std::string BrickLabel(size_t i, const TableGameBrick& b) {
    return "brick " + std::to_string(i) + " at " + Cell(b.x, b.y);
}

// Compares by number, so it depends on the numbering of BRICK_SHAPE. It holds for one-cell bricks
// too; only a width plus height of 3 or more makes such a brick big.
bool IsBigShape(BRICK_SHAPE t) {
    return static_cast<int32_t>(t) >= 0 && static_cast<int32_t>(t) <= 4;
}

}  // namespace

int32_t GetMapY(int32_t mapX) {
    return static_cast<int32_t>(std::floor(static_cast<float>(mapX) / 11.0f * 14.0f)) - 1;
}

BrickFootprint FootprintOf(const TableGameBrick& b) {
    const bool big = IsBigShape(b.t) && b.w + b.h >= 3;
    if (!big && b.t != BRICK_SHAPE::bomb) return {};
    return {b.w, b.h, true};
}

std::string GetMapPath(int32_t level) {
    // Sixteen characters hold any int32_t with its sign and terminator. Levels above 9999 simply
    // get more digits.
    char number[16];
    std::snprintf(number, sizeof number, "%04d", level);
    return std::string("Table/Output/level_") + number;
}

std::vector<MapProblem> ListTableMapProblems(const TableMap& map) {
    std::vector<MapProblem> problems;
    auto whole = [&](std::string text) {
        problems.push_back({-1, -1, std::move(text)});
        return problems;
    };
    if (map.w > kMaxMapWidth)
        return whole("width w = " + std::to_string(map.w) + " is wider than the " +
                     std::to_string(kMaxMapWidth) + " columns a field can show");
    const int32_t mapY = GetMapY(map.w);
    if (map.w < 1 || mapY < 1) return whole("width w = " + std::to_string(map.w) + " leaves no field rows");
    if (map.h < 0) return whole("negative height h = " + std::to_string(map.h));
    if (int64_t{map.w} * (int64_t{map.h} + mapY) > kMaxMapCells)
        return whole("the grid " + std::to_string(map.w) + " x " + std::to_string(map.h) + " is too large");
    const std::string grid = std::to_string(map.w) + " x " + std::to_string(map.h) + " grid";

    // Each tile is reported with the first rule it breaks, at the cell that rule concerns; the
    // cells a refused tile would cover are not claimed, so it does not also fault its neighbours.
    std::set<std::pair<int32_t, int32_t>> used;
    auto claim = [&](int32_t x, int32_t y, const std::string& tile) -> std::optional<MapProblem> {
        if (x < 0 || x >= map.w || y < 0 || y >= map.h)
            return MapProblem{x, y, tile + ": cell " + Cell(x, y) + " lies outside the " + grid};
        if (used.count({x, y})) return MapProblem{x, y, tile + ": cell " + Cell(x, y) + " is covered twice"};
        return std::nullopt;
    };
    auto claimAll = [&](int32_t x0, int32_t y0, int32_t width, int32_t height,
                        const std::string& tile) -> std::optional<MapProblem> {
        for (int32_t dx = 0; dx < width; ++dx)
            for (int32_t dy = 0; dy < height; ++dy)
                if (auto problem = claim(x0 + dx, y0 + dy, tile)) return problem;
        for (int32_t dx = 0; dx < width; ++dx)
            for (int32_t dy = 0; dy < height; ++dy) used.insert({x0 + dx, y0 + dy});
        return std::nullopt;
    };

    auto brickProblem = [&](size_t i) -> std::optional<MapProblem> {
        const TableGameBrick& b = map.br[i];
        const std::string label = BrickLabel(i, b);
        auto at = [&](std::string text) { return MapProblem{b.x, b.y, std::move(text)}; };
        const auto t = static_cast<int32_t>(b.t);
        if (!EnumText::IsMember<BRICK_SHAPE>(t))
            return at(label + ": unknown shape t = " + std::to_string(t));

        // Only the fields the brick's record takes are checked: a normal brick reads rotation,
        // colour and event, big and open/close bricks their colour; the other kinds ignore them.
        const bool big = IsBigShape(b.t) && b.w + b.h >= 3;
        const bool normal = IsBigShape(b.t) && !big;
        const bool coloured = IsBigShape(b.t) || b.t == BRICK_SHAPE::open_and_close;
        const bool block = big || b.t == BRICK_SHAPE::bomb;
        if (normal && !EnumText::IsMember<BRICK_ROTATION_TYPE>(static_cast<int32_t>(b.r)))
            return at(label + ": unknown rotation r = " + std::to_string(static_cast<int32_t>(b.r)));
        if (coloured && (!EnumText::IsMember<BRICK_COLOR_TYPE>(static_cast<int32_t>(b.c)) ||
                         b.c == BRICK_COLOR_TYPE::MAX))
            return at(label + ": unknown colour c = " + std::to_string(static_cast<int32_t>(b.c)));
        if (normal && !EnumText::IsMember<BRICK_EVENT_TYPE>(static_cast<int32_t>(b.e)))
            return at(label + ": unknown event e = " + std::to_string(static_cast<int32_t>(b.e)));
        // A block is drawn and moved as its w x h cells, so both must be at least one; a one-cell
        // kind stands in its origin cell whatever its size says (a size left out reads as 0).
        if (block && (b.w < 1 || b.h < 1))
            return at(label + ": size " + std::to_string(b.w) + " x " + std::to_string(b.h) +
                      " covers no cell");
        if (big && b.t != BRICK_SHAPE::square)
            return at(label + ": only square and bomb bricks span several cells, not " +
                      std::string(EnumText::Name(b.t)));
        // Other kinds stand in their origin cell whatever their size says.
        const BrickFootprint cells = FootprintOf(b);
        const int32_t width = cells.w, height = cells.h;
        if (auto problem = claimAll(b.x, b.y, width, height, label)) return problem;
        if (block && height >= 2 && b.y + height > mapY)
            return at(label + ": a block " + std::to_string(height) +
                      " rows high must lie within the first " + std::to_string(mapY) + " map rows");
        return std::nullopt;
    };
    for (size_t i = 0; i < map.br.size(); ++i)
        if (auto problem = brickProblem(i)) problems.push_back(std::move(*problem));

    for (size_t i = 0; i < map.bu.size(); ++i) {
        const TableGameBuff& u = map.bu[i];
        const std::string label = "buff " + std::to_string(i) + " at " + Cell(u.x, u.y);
        const auto type = static_cast<int32_t>(u.buff);
        if (type < 0 || !EnumText::IsMember<BUFF_TYPE>(type))
            problems.push_back({u.x, u.y, label + ": unknown buff type " + std::to_string(type)});
        else if (auto problem = claimAll(u.x, u.y, 1, 1, label))
            problems.push_back(std::move(*problem));
    }
    return problems;
}

std::optional<std::string> CheckTableMap(const TableMap& map) {
    auto problems = ListTableMapProblems(map);
    if (problems.empty()) return std::nullopt;
    return std::move(problems.front().text);
}

std::optional<TableMap> ReadTableMap(std::string_view text, std::string& problem) {
    try {
        TableMap map = ParseText(text);
        auto fault = CheckTableMap(map);
        if (!fault) return map;
        problem = *fault;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    return std::nullopt;
}

std::optional<TableMap> ParseTableMap(std::string_view text, std::string_view name) {
    std::string problem;
    auto map = ReadTableMap(text, problem);
    if (!map) platform::Log::Error(std::string(name) + ": " + problem + "; the level cannot be played");
    return map;
}

std::optional<TableMap> GetTableMap(int32_t level) {
    const std::string path = GetMapPath(level);
    // For level 42 the label reads "Level 42 map Table/Output/level_0042" and starts the log line
    // of either failure path.
    const std::string name = "Level " + std::to_string(level) + " map " + path;
    auto text = platform::Resources::LoadText(path);
    if (!text) {
        platform::Log::Error(name + ": no such resource; the level cannot be played");
        return std::nullopt;
    }
    return ParseTableMap(*text, name);
}

}  // namespace Table::Map
