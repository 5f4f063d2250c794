#pragma once
// The shape of a map before its bricks get kinds and hit points: the role of every cell, stacked
// from sections that each follow one pattern (Patterns.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LevelGrid.h"

namespace levelgen {

enum class Role : uint8_t {
    Empty,
    Slot,    // an empty cell a pattern keeps for a buff tile: inside a box, on a ledge
    Body,    // a brick of the section's shape
    Slope0,  // triangles named by rotation: right angle bottom-left, a pyramid's right edge
    Slope1,  // right angle bottom-right, a pyramid's left edge
    Slope2,  // right angle top-right, a funnel's left edge
    Slope3,  // right angle top-left, a funnel's right edge
    Wall,    // steel where the level has steel, else a tough square
    Hot,     // a square placed to carry an event, such as the middle of a cross
    Big,     // a cell of a big brick
};

inline bool IsBrickRole(Role r) {
    return r != Role::Empty && r != Role::Slot;
}

// The role of the mirror image of a cell: slopes turn over, everything else stays.
inline Role Mirrored(Role r) {
    switch (r) {
        case Role::Slope0:
            return Role::Slope1;
        case Role::Slope1:
            return Role::Slope0;
        case Role::Slope2:
            return Role::Slope3;
        case Role::Slope3:
            return Role::Slope2;
        default:
            return r;
    }
}

// The role a character stands for in the pictures sections and milestone maps are drawn from:
// '#' a brick, 'o' a brick kept for an event, '_' a free cell kept for a tile, 'b' / 'a' / 'c' /
// 'd' triangles with their right angle bottom-right, bottom-left, top-right and top-left (the
// corners of a rounded outline), anything else empty.
inline Role PictureRole(char c) {
    switch (c) {
        case '#':
            return Role::Body;
        case 'o':
            return Role::Hot;
        case '_':
            return Role::Slot;
        case 'a':
            return Role::Slope0;
        case 'b':
            return Role::Slope1;
        case 'c':
            return Role::Slope2;
        case 'd':
            return Role::Slope3;
        default:
            return Role::Empty;
    }
}

using RoleRow = std::array<Role, kWidth>;

struct Rect {
    int x = 0, y = 0, w = 1, h = 1;
};

struct Section {
    std::string pattern;
    std::vector<RoleRow> rows;  // bottom row first
    std::vector<Rect> bigs;     // y counts from the section's bottom row

    Section(std::string name, int height) : pattern(std::move(name)), rows(size_t(height)) {
        for (auto& row : rows) row.fill(Role::Empty);
    }
    int Height() const { return int(rows.size()); }
    void Set(int x, int row, Role role) {
        if (x >= 0 && x < kWidth && row >= 0 && row < Height()) rows[size_t(row)][size_t(x)] = role;
    }
    // The cell and its mirror image (slopes turned over).
    void SetPair(int x, int row, Role role) {
        Set(x, row, role);
        Set(Mirror(x), row, Mirrored(role));
    }
    void AddBig(Rect big) {
        for (int i = 0; i < big.w; ++i)
            for (int j = 0; j < big.h; ++j) Set(big.x + i, big.y + j, Role::Big);
        bigs.push_back(big);
    }
};

struct PlacedSection {
    std::string pattern;
    int y = 0;  // map row of its bottom
    int rows = 0;
};

struct Layout {
    int bottomRow = 0;
    int height = 0;              // map rows
    std::vector<RoleRow> cells;  // per map row
    std::vector<Rect> bigs;      // in map rows
    std::vector<PlacedSection> sections;

    Role At(int x, int y) const { return cells[size_t(y)][size_t(x)]; }
    // The section holding a map row, or -1 for a gap row or the launch gap.
    int SectionAt(int y) const {
        for (size_t i = 0; i < sections.size(); ++i)
            if (y >= sections[i].y && y < sections[i].y + sections[i].rows) return int(i);
        return -1;
    }
    int BrickCells() const {
        int n = 0;
        for (const auto& row : cells)
            for (Role r : row) n += IsBrickRole(r) ? 1 : 0;
        return n;
    }
};

}  // namespace levelgen
