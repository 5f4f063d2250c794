/*
 * Stores a map as a list of bricks, a list of buff tiles and a per-cell owner number that links
 * cells to them. Adding checks the owner cells first and then claims them, so tiles cannot
 * overlap, and lookups go from cell to owner to list entry. Reading a map file goes through the
 * same adding step, which therefore also validates the file.
 */
#include "LevelGrid.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "MapFile.h"

namespace levelgen {

LevelGrid::LevelGrid(int height) : m_height(height), m_owner(size_t(height * kWidth), -1) {}

bool LevelGrid::IsFree(int x, int y) const {
    return Inside(x, y) && Owner(x, y) == -1;
}

bool LevelGrid::IsFree(int x, int y, int w, int h) const {
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (!IsFree(x + i, y + j)) return false;
    return true;
}

bool LevelGrid::Add(const Brick& brick) {
    // Sizes below 1 are refused first, since IsFree would find an empty area free and the brick
    // would own no cell.
    if (brick.w < 1 || brick.h < 1 || !IsFree(brick.x, brick.y, brick.w, brick.h)) return false;
    const int index = int(m_bricks.size());
    m_bricks.push_back(brick);
    for (int i = 0; i < brick.w; ++i)
        for (int j = 0; j < brick.h; ++j) Owner(brick.x + i, brick.y + j) = index;
    return true;
}

bool LevelGrid::Add(const Buff& buff) {
    if (!IsFree(buff.x, buff.y)) return false;
    // Buff 0 is stored as -2 and buff 3 as -5; BuffAt reverses it with -2 - (-5) = 3. The number
    // is taken before push_back, while size() is still the new index.
    Owner(buff.x, buff.y) = -2 - int(m_buffs.size());
    m_buffs.push_back(buff);
    return true;
}

void LevelGrid::RemoveBrickAt(int x, int y) {
    if (!Inside(x, y) || Owner(x, y) < 0) return;
    auto& slot = m_bricks[size_t(Owner(x, y))];
    for (int i = 0; i < slot->w; ++i)
        for (int j = 0; j < slot->h; ++j) Owner(slot->x + i, slot->y + j) = -1;
    // The slot is emptied, not erased, so the indices that other cells hold stay valid. It comes
    // last because the loop above still reads the brick's origin and size.
    slot.reset();
}

// The pointer is into m_bricks, so a later Add of a brick may invalidate it. Changing x, y, w or h
// through it would leave the owner cells out of step.
Brick* LevelGrid::BrickAt(int x, int y) {
    if (!Inside(x, y) || Owner(x, y) < 0) return nullptr;
    return &*m_bricks[size_t(Owner(x, y))];
}

const Brick* LevelGrid::BrickAt(int x, int y) const {
    if (!Inside(x, y) || Owner(x, y) < 0) return nullptr;
    return &*m_bricks[size_t(Owner(x, y))];
}

const Buff* LevelGrid::BuffAt(int x, int y) const {
    if (!Inside(x, y) || Owner(x, y) > -2) return nullptr;
    return &m_buffs[size_t(-2 - Owner(x, y))];
}

std::vector<Brick> LevelGrid::Bricks() const {
    std::vector<Brick> out;
    for (const auto& slot : m_bricks)
        if (slot) out.push_back(*slot);
    std::stable_sort(out.begin(), out.end(),
                     [](const Brick& a, const Brick& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return out;
}

std::vector<Buff> LevelGrid::Buffs() const {
    std::vector<Buff> out = m_buffs;
    std::stable_sort(out.begin(), out.end(),
                     [](const Buff& a, const Buff& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return out;
}

int RowColor(int y, int level) {
    // Neighbouring rows differ by one step, and the pattern shifts by one with each level: row 4
    // of level 7 matches row 5 of level 6.
    return (y + level) % tablegen::Num(tablegen::BRICK_COLOR_TYPE::MAX);
}

std::string LevelGrid::ToMapFile(int level) const {
    std::vector<tablegen::MapBrick> bricks;
    for (const auto& b : Bricks()) {
        const int color = b.color >= 0 ? b.color : RowColor(b.y, level);
        bricks.push_back({b.x, b.y, b.hp, b.w, b.h, b.shape, color, b.rotation, b.event});
    }
    std::vector<tablegen::MapBuff> buffs;
    for (const auto& u : Buffs()) buffs.push_back({u.x, u.y, u.type});
    return tablegen::WriteLevelMap(level, m_height, kWidth, bricks, buffs);
}

std::optional<LevelGrid> LevelGrid::FromMapFile(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // turns into an error.
    const auto map = nlohmann::json::parse(text, nullptr, false);
    if (map.is_discarded() || !map.is_object()) {
        error = "is no JSON object";
        return std::nullopt;
    }
    // A missing width reads as 0 and is refused here too.
    if (map.value("w", 0) != kWidth) {
        error = "is not " + std::to_string(kWidth) + " columns wide";
        return std::nullopt;
    }
    LevelGrid grid(std::max(map.value("h", 0), 1));
    for (const auto& b : map.value("br", nlohmann::json::array())) {
        // Colour is not read, so it keeps the default -1, meaning the row's colour.
        Brick brick{b.value("x", 0),
                    b.value("y", 0),
                    std::max(b.value("w", 1), 1),
                    std::max(b.value("h", 1), 1),
                    b.value("hp", 1),
                    BRICK_SHAPE(b.value("t", 0)),
                    b.value("r", 0),
                    BRICK_EVENT_TYPE(b.value("e", -1))};
        if (!grid.Add(brick)) {
            error = "has a brick at (" + std::to_string(brick.x) + ", " + std::to_string(brick.y) +
                    ") on a taken or outside cell";
            return std::nullopt;
        }
    }
    for (const auto& u : map.value("bu", nlohmann::json::array())) {
        Buff buff{u.value("x", 0), u.value("y", 0), BUFF_TYPE(u.value("buff", 0))};
        if (!grid.Add(buff)) {
            error = "has a tile at (" + std::to_string(buff.x) + ", " + std::to_string(buff.y) +
                    ") on a taken or outside cell";
            return std::nullopt;
        }
    }
    return grid;
}

int LevelGrid::BricksAround(int x, int y) const {
    int n = 0;
    // Cells outside the grid count as empty. A block counts once per covered cell, so a 2x2 block
    // with its origin at (x + 1, y) adds 2.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            if ((i || j) && BrickAt(x + i, y + j)) ++n;
    return n;
}

}  // namespace levelgen
