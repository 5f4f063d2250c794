// The maps of the first ten levels, drawn as text. Each level brings one new thing:
//   1 square bricks          2 extra-ball tiles        3 slope bricks (triangles)
//   4 bomb bricks, the +50 balls item                  5 gem bricks
//   6 round bricks           7 row and column bombs, the halve item
//   8 laser tiles            9 big bricks, the cross-laser start item
//  10 a hard level that asks for all of it.
//
// A layout lists its lines from the top of the screen down, each with the hit points of its
// bricks; the lowest line is map row `bottomRow`. Map rows 0-2 stay empty (the launch gap: a
// brick there would reach the death row before the player could answer it), so the lowest bricks
// give the player `bottomRow` turns before they arrive at the bottom.
#include <map>
#include <stdexcept>
#include <string>

#include "Economy.h"
#include "Enums.h"
#include "MapFile.h"
#include "Tables.h"

namespace tablegen {
namespace {

constexpr int kWidth = 11;
constexpr int kFieldRows = 13;  // floor(11 / 11 * 14) - 1 visible rows for 11 columns
constexpr int kLaunchGapRows = 3;

struct Line {
    const char* cells;
    int hp;
};

// A brick of several cells; its cells are drawn '#' in the lines. x, y: its bottom-left cell.
struct BigBrick {
    int x, y, w, h, hp;
};

struct Layout {
    int level;
    int bottomRow;
    std::vector<Line> lines;  // top line first
    std::vector<BigBrick> big;
};

struct CellCode {
    enum Kind { Brick, Buff } kind;
    BRICK_SHAPE shape;
    int rotation;
    BRICK_EVENT_TYPE event;
    BUFF_TYPE buff;
};

CellCode MakeBrick(BRICK_SHAPE shape, int rotation = 0, BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE) {
    return {CellCode::Brick, shape, rotation, event, BUFF_TYPE::NONE};
}
CellCode MakeEvent(BRICK_EVENT_TYPE event) {
    return MakeBrick(BRICK_SHAPE::square, 0, event);
}
CellCode MakeBuff(BUFF_TYPE buff) {
    return {CellCode::Buff, BRICK_SHAPE::square, 0, BRICK_EVENT_TYPE::NONE, buff};
}

// The drawing alphabet. Triangles are named after the corner that holds their right angle
// (L bottom-left, J bottom-right, 7 top-right, F top-left); peak bricks after where they point.
const std::map<char, CellCode>& Codes() {
    static const std::map<char, CellCode> codes = {
        {'S', MakeBrick(BRICK_SHAPE::square)},
        {'L', MakeBrick(BRICK_SHAPE::triangle, 0)},
        {'J', MakeBrick(BRICK_SHAPE::triangle, 1)},
        {'7', MakeBrick(BRICK_SHAPE::triangle, 2)},
        {'F', MakeBrick(BRICK_SHAPE::triangle, 3)},
        {'A', MakeBrick(BRICK_SHAPE::regular_triangle, 0)},
        {'<', MakeBrick(BRICK_SHAPE::regular_triangle, 1)},
        {'V', MakeBrick(BRICK_SHAPE::regular_triangle, 2)},
        {'>', MakeBrick(BRICK_SHAPE::regular_triangle, 3)},
        {'D', MakeBrick(BRICK_SHAPE::diamond)},
        {'O', MakeBrick(BRICK_SHAPE::circle)},
        {'C', MakeBrick(BRICK_SHAPE::open_and_close)},
        {'U', MakeBrick(BRICK_SHAPE::unbreakable)},
        {'T', MakeBrick(BRICK_SHAPE::transparency)},
        {'B', MakeEvent(BRICK_EVENT_TYPE::bomb)},
        {'-', MakeEvent(BRICK_EVENT_TYPE::bomb_left_right)},
        {'|', MakeEvent(BRICK_EVENT_TYPE::bomb_up_down)},
        {'*', MakeEvent(BRICK_EVENT_TYPE::bomb_4direction)},
        {'x', MakeEvent(BRICK_EVENT_TYPE::bomb_x)},
        {'M', MakeEvent(BRICK_EVENT_TYPE::missile)},
        {'Z', MakeEvent(BRICK_EVENT_TYPE::lightning)},
        {'G', MakeEvent(BRICK_EVENT_TYPE::gems)},
        {'N', MakeEvent(BRICK_EVENT_TYPE::fix)},
        {'E', MakeEvent(BRICK_EVENT_TYPE::laser)},
        {'k', MakeEvent(BRICK_EVENT_TYPE::locks)},
        {'K', MakeEvent(BRICK_EVENT_TYPE::key)},
        {'p', MakeBuff(BUFF_TYPE::ADD_BALL_1)},
        {'q', MakeBuff(BUFF_TYPE::ADD_BALL_2)},
        {'v', MakeBuff(BUFF_TYPE::LASER_UPDOWN)},
        {'h', MakeBuff(BUFF_TYPE::LASER_LEFTRIGHT)},
        {'c', MakeBuff(BUFF_TYPE::LASER_CROSS)},
        {'o', MakeBuff(BUFF_TYPE::LASER_CIRCLE)},
        {'e', MakeBuff(BUFF_TYPE::SPLASH_ENERGY)},
        {'s', MakeBuff(BUFF_TYPE::SPLASH_BALL)},
    };
    return codes;
}

const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = {
        {1,
         7,
         {
             {"..SSSSSSS..", 3},
             {".SSSSSSSSS.", 2},
             {".SSSSSSSSS.", 2},
             {"..SSSSSSS..", 1},
         },
         {}},
        {2,
         6,
         {
             {"SSSS...SSSS", 4},
             {"S..S...S..S", 4},
             {"S.pS.p.Sp.S", 3},
             {"SSSS...SSSS", 3},
             {"...........", 0},
             {"...SSSSS...", 2},
         },
         {}},
        {3,
         6,
         {
             {"....JSL....", 6},
             {"...JSSSL...", 5},
             {"..JSSSSSL..", 5},
             {".JSSSSSSSL.", 4},
             {".....p.....", 0},
             {"F7.F7.F7.F7", 3},
             {"...........", 0},
             {"JL.JL.JL.JL", 2},
         },
         {}},
        {4,
         7,
         {
             {"SSSSSSSSSSS", 6},
             {"SSBSSSSSBSS", 6},
             {"SSSSSSSSSSS", 5},
             {"SSSSSBSSSSS", 5},
             {"SSSSSSSSSSS", 4},
             {"SBSS.p.SSBS", 4},
             {"..SSSSSSS..", 3},
             {"...p...p...", 0},
         },
         {}},
        {5,
         6,
         {
             {".....G.....", 6},
             {"....SSS....", 6},
             {"...SSGSS...", 5},
             {"..SSSSSSS..", 5},
             {".SSGSSSGSS.", 5},
             {"p.SSSSSSS.p", 4},
             {"...SSGSS...", 4},
             {"....SSS....", 3},
             {".....G.....", 3},
         },
         {}},
        {6,
         6,
         {
             {".OOO...OOO.", 7},
             {".OpO...OpO.", 7},
             {".OOO...OOO.", 6},
             {"...........", 0},
             {"SS.OOOOO.SS", 6},
             {"S....p....S", 5},
             {"SS.OOOOO.SS", 5},
             {"...........", 0},
             {"..O.O.O.O..", 4},
             {".O.O.O.O.O.", 3},
         },
         {}},
        {7,
         7,
         {
             {"SSSSSSSSSSS", 9},
             {"SSSS|S|SSSS", 9},
             {"SSSSSSSSSSS", 8},
             {"-SSSSSSSSSS", 8},
             {"SSSSSSSSSS-", 7},
             {"SSS.....SSS", 7},
             {"SS...p...SS", 6},
             {"S-.......-S", 6},
             {"...SSSSS...", 5},
             {"...|...|...", 4},
         },
         {}},
        {8,
         7,
         {
             {"SSSSS.SSSSS", 9},
             {"SSSSShSSSSS", 9},
             {"SSSSS.SSSSS", 8},
             {"SSSSShSSSSS", 8},
             {"SSSSS.SSSSS", 7},
             {"...........", 0},
             {".v...p...v.", 0},
             {"SS.SS.SS.SS", 5},
             {"...........", 0},
             {"...SSSSS...", 4},
         },
         {}},
        {9,
         6,
         {
             // The top line is squares: a block of two or more cells must not wait above the
             // field, where breaking one of its columns first would split it.
             {"SS.SS.SS.SS", 10},
             {"S.S.S.S.S.S", 8},
             {"SSSSSSSSSSS", 8},
             {"...........", 0},
             {"##.SSSSS.##", 7},
             {"##..p.p..##", 0},
             {"...........", 0},
             {"..###.###..", 0},
             {"..###.###..", 0},
             {"S.........S", 5},
         },
         {
             {0, 10, 2, 2, 30},
             {9, 10, 2, 2, 30},
             {2, 7, 3, 2, 36},
             {6, 7, 3, 2, 36},
         }},
        {10,
         6,
         {
             {"SSSSSGSSSSS", 14},
             {"SSSS|S|SSSS", 14},
             {"7SSSSSSSSSF", 13},
             {".7SS-S-SSF.", 13},
             {"..OOOOOOO..", 12},
             {"c....p....c", 0},
             {"SSSBSSSBSSS", 11},
             {"7SSSSGSSSSF", 10},
             {".7SSSSSSSF.", 10},
             {"...........", 0},
             {"O.O.OvO.O.O", 8},
             {"...........", 0},
             {"..JLSBSJL..", 7},
         },
         {}},
    };
    return layouts;
}

std::string Where(const Layout& layout, int x, int y) {
    return "level " + std::to_string(layout.level) + " cell (" + std::to_string(x) + ", " +
           std::to_string(y) + ")";
}

// Bricks are written bottom line first, left to right; big bricks where their origin cell comes.
std::string BuildMap(const Layout& layout) {
    const int height = layout.bottomRow + int(layout.lines.size());
    if (layout.bottomRow < kLaunchGapRows)
        throw std::runtime_error("level " + std::to_string(layout.level) + ": bricks in the launch gap");
    std::map<std::pair<int, int>, const BigBrick*> bigCells;
    for (const auto& big : layout.big) {
        if (big.h > 1 && big.y + big.h > kFieldRows)
            throw std::runtime_error(Where(layout, big.x, big.y) +
                                     ": a tall big brick must lie inside the first field rows");
        for (int i = 0; i < big.w; ++i)
            for (int j = 0; j < big.h; ++j)
                if (!bigCells.emplace(std::pair{big.x + i, big.y + j}, &big).second)
                    throw std::runtime_error(Where(layout, big.x + i, big.y + j) + ": big bricks overlap");
    }

    std::vector<MapBrick> bricks;
    std::vector<MapBuff> buffs;
    size_t bigCellsSeen = 0;
    for (int y = layout.bottomRow; y < height; ++y) {
        const Line& line = layout.lines[size_t(height - 1 - y)];
        if (std::string(line.cells).size() != size_t(kWidth))
            throw std::runtime_error("level " + std::to_string(layout.level) + " row " + std::to_string(y) +
                                     ": not 11 cells wide");
        for (int x = 0; x < kWidth; ++x) {
            char c = line.cells[x];
            if (c == '.') continue;
            const int color = (y + layout.level) % Num(BRICK_COLOR_TYPE::MAX);
            if (c == '#') {
                auto it = bigCells.find({x, y});
                if (it == bigCells.end())
                    throw std::runtime_error(Where(layout, x, y) + ": '#' outside every big brick");
                ++bigCellsSeen;
                const BigBrick& big = *it->second;
                if (big.x != x || big.y != y) continue;
                bricks.push_back(
                    {x, y, big.hp, big.w, big.h, BRICK_SHAPE::square, color, 0, BRICK_EVENT_TYPE::NONE});
                continue;
            }
            auto code = Codes().find(c);
            if (code == Codes().end())
                throw std::runtime_error(Where(layout, x, y) + ": unknown code '" + std::string(1, c) + "'");
            if (code->second.kind == CellCode::Buff) {
                buffs.push_back({x, y, code->second.buff});
                continue;
            }
            if (line.hp < 1) throw std::runtime_error(Where(layout, x, y) + ": a brick needs hit points");
            bricks.push_back(
                {x, y, line.hp, 1, 1, code->second.shape, color, code->second.rotation, code->second.event});
        }
    }
    if (bigCellsSeen != bigCells.size())
        throw std::runtime_error("level " + std::to_string(layout.level) + ": big brick cells not drawn '#'");
    return WriteLevelMap(layout.level, height, kWidth, bricks, buffs);
}

}  // namespace

std::vector<OutputFile> BuildLevelMaps() {
    std::vector<OutputFile> files;
    for (const auto& layout : Layouts()) files.push_back({MapFilePath(layout.level), BuildMap(layout)});
    return files;
}

}  // namespace tablegen
