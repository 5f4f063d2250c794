#include "Patterns.h"

#include <algorithm>
#include <cstdlib>

#include "PictureTemplates.h"

namespace levelgen {
namespace {

bool SteelRowsFit(int y, int rows) {
    return y >= kLaunchGapRows && y + rows - 1 <= kSteelTopRow;
}

// A full line from column `from` to its mirror image.
void Line(Section& s, int row, int from, Role role = Role::Body) {
    for (int x = from; x <= Mirror(from); ++x) s.Set(x, row, role);
}

// Solid lines, the top one sometimes rounded off with slopes.
Section Band(Rng& rng, int rows, const PatternContext&) {
    Section s("band", rows);
    const int margin = rng.Range(0, 2);
    for (int r = 0; r < rows; ++r) Line(s, r, margin);
    if (rows >= 2 && rng.Percent(40)) s.SetPair(margin, rows - 1, Role::Slope1);
    if (rng.Percent(30)) s.Set(kCenter, rows / 2, Role::Hot);
    return s;
}

// Widening downwards with slopes on its flanks; with `twin`, two small ones side by side.
Section Pyramid(Rng& rng, int rows, const PatternContext&) {
    Section s("pyramid", rows);
    const int top = rng.Range(0, 3);
    for (int t = 0; t < rows; ++t) {
        const int half = top + t, row = rows - 1 - t;
        for (int x = std::max(0, kCenter - half); x <= kCenter; ++x) s.SetPair(x, row, Role::Body);
        if (half > 0 && half <= kCenter) s.SetPair(kCenter - half, row, Role::Slope1);
    }
    if (top == 0) s.Set(kCenter, rows - 1, Role::Hot);
    return s;
}

Section TwinPeaks(Rng& rng, int rows, const PatternContext&) {
    Section s("twin peaks", rows);
    constexpr int peak = 2;
    for (int t = 0; t < rows; ++t) {
        const int row = rows - 1 - t;
        for (int x = std::max(0, peak - t); x <= peak + t && x < kCenter; ++x) s.SetPair(x, row, Role::Body);
        if (t > 0 && peak - t >= 0) s.SetPair(peak - t, row, Role::Slope1);
        if (t > 0 && peak + t < kCenter) s.SetPair(peak + t, row, Role::Slope0);
    }
    s.SetPair(peak, rows - 1, Role::Hot);
    if (rng.Percent(50))
        for (int r = 0; r < rows - 1; ++r) s.Set(kCenter, r, Role::Body);
    return s;
}

// Widening upwards: a funnel that catches balls from below.
Section Funnel(Rng& rng, int rows, const PatternContext&) {
    Section s("funnel", rows);
    const int bottom = rng.Range(0, 3);
    for (int b = 0; b < rows; ++b) {
        const int half = bottom + b;
        for (int x = std::max(0, kCenter - half); x <= kCenter; ++x) s.SetPair(x, b, Role::Body);
        if (half > 0 && half <= kCenter) s.SetPair(kCenter - half, b, Role::Slope2);
    }
    return s;
}

// A diamond standing on its tip, sometimes hollow in the middle with a tile inside.
Section Rhombus(Rng& rng, int rows, const PatternContext&) {
    if (rows % 2 == 0) --rows;
    Section s("rhombus", rows);
    const int mid = rows / 2;
    const int widest = std::min(kCenter, mid + rng.Range(0, 3));
    for (int r = 0; r < rows; ++r) {
        const int half = widest - std::abs(r - mid);
        if (half < 0) continue;
        for (int x = kCenter - half; x <= kCenter; ++x) s.SetPair(x, r, Role::Body);
        if (half > 0 && r > mid) s.SetPair(kCenter - half, r, Role::Slope1);
        if (half > 0 && r < mid) s.SetPair(kCenter - half, r, Role::Slope2);
    }
    if (widest >= 2 && rng.Percent(50)) s.Set(kCenter, mid, Role::Slot);
    return s;
}

Section Checker(Rng& rng, int rows, const PatternContext&) {
    Section s("checker", rows);
    const int phase = rng.Range(0, 2);
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < kWidth; ++x)
            if ((x + r + phase) % 2 == 0) s.Set(x, r, Role::Body);
    return s;
}

// Upright strings of bricks with open lanes between them.
Section Pillars(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<std::vector<int>> sets = {
        {0, 2, 4}, {1, 3, 5}, {0, 1, 4, 5}, {1, 2, 5}, {0, 3, 5}, {0, 2, 3},
    };
    Section s("pillars", rows);
    for (int x : rng.Pick(sets))
        for (int r = 0; r < rows; ++r) s.SetPair(x, r, Role::Body);
    return s;
}

// Bars of different heights rising from one line, like a music equalizer.
Section Equalizer(Rng& rng, int rows, const PatternContext&) {
    Section s("equalizer", rows);
    for (int x = 0; x <= kCenter; ++x) {
        const int height = rng.Range(1, rows + 1);
        for (int r = 0; r < height; ++r) s.SetPair(x, r, Role::Body);
    }
    return s;
}

// Hollow boxes, each keeping a tile in its middle.
Section Boxes(Rng& rng, int rows, const PatternContext&) {
    Section s("boxes", rows);
    const std::vector<int> lefts = rng.Percent(50) ? std::vector<int>{0, 4, 8} : std::vector<int>{1, 7};
    for (int left : lefts)
        for (int i = 0; i < 3; ++i)
            for (int r = 0; r < 3; ++r) s.Set(left + i, r, (i == 1 && r == 1) ? Role::Slot : Role::Body);
    return s;
}

// A wall with gaps (steel on steel levels) under a band of bricks it shelters. Balls that get
// above a steel wall come back down only through its gaps, so it keeps three or four of them.
Section Wall(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<std::vector<int>> gapSets = {
        {0, 5}, {1, 5}, {2, 5}, {3, 5}, {1, 4}, {0, 3}, {2, 4}, {1, 3},
    };
    Section s("wall", rows);
    Line(s, 0, 0, Role::Wall);
    for (int x : rng.Pick(gapSets)) s.SetPair(x, 0, Role::Empty);
    const int margin = rng.Range(0, 2);
    for (int r = 1; r < rows; ++r) Line(s, r, margin);
    return s;
}

// A steel wall stands above a line or two of bricks, not under everything as the lowest line.
bool WallFits(const PatternContext& c, int) {
    return !c.steel || (SteelRowsFit(c.y, 1) && c.y >= c.bottomRow + 2);
}

// Two arms meeting in the middle: a V that opens upwards or a roof that opens downwards.
Section Chevron(Rng& rng, int rows, const PatternContext&) {
    Section s("chevron", rows);
    const bool opensUp = rng.Percent(50);
    const int start = rng.Range(0, 2);
    for (int r = 0; r < rows; ++r) {
        const int d = start + (opensUp ? r : rows - 1 - r);
        for (int x : {kCenter - d, kCenter - d - 1})
            if (x >= 0) s.SetPair(x, r, Role::Body);
    }
    return s;
}

// Big bricks in a symmetric row, inside the first field rows only: the cells of a block queued
// above the field enter through their own columns, and columns fall out of step as soon as one
// of them is held up (a brick broken in one column but not in its neighbour), so a queued block
// could arrive in pieces.
Section Bigs(Rng& rng, int rows, const PatternContext&) {
    Section s("bigs", rows);
    if (rows == 1) {
        if (rng.Percent(50)) {
            for (int x : {0, 3, 6, 9}) s.AddBig({x, 0, 2, 1});
            if (rng.Percent(50)) s.Set(kCenter, 0, Role::Body);
        } else {
            for (int x : {0, 4, 8}) s.AddBig({x, 0, 3, 1});
        }
        return s;
    }
    switch (rng.Range(0, 3)) {
        case 0:
            for (int x : {0, 3, 6, 9}) s.AddBig({x, 0, 2, 2});
            break;
        case 1:
            s.AddBig({0, 0, 2, 2});
            s.AddBig({9, 0, 2, 2});
            s.AddBig({4, 0, 3, 2});
            break;
        default:
            s.AddBig({1, 0, 3, 2});
            s.AddBig({7, 0, 3, 2});
            s.Set(kCenter, 0, Role::Body);
            s.Set(kCenter, 1, Role::Hot);
            break;
    }
    return s;
}

bool BigsFit(const PatternContext& c, int rows) {
    return c.y + rows <= kFieldRows;
}

// A scatter of single bricks with air between them.
Section Dots(Rng& rng, int rows, const PatternContext&) {
    Section s("dots", rows);
    const int phase = rng.Range(0, 2);
    for (int r = 0; r < rows; r += 2)
        for (int x = 0; x < kWidth; ++x)
            if ((x + phase) % 2 == 0) s.Set(x, r, Role::Body);
    return s;
}

// Crosses, each with an event brick at its heart.
Section Plus(Rng& rng, int rows, const PatternContext&) {
    Section s("plus", rows);
    std::vector<int> centers = {2};
    if (rng.Percent(40)) centers.push_back(kCenter);
    for (int c : centers) {
        s.SetPair(c, 0, Role::Body);
        s.SetPair(c, 2, Role::Body);
        s.SetPair(c - 1, 1, Role::Body);
        s.SetPair(c + 1, 1, Role::Body);
        s.SetPair(c, 1, Role::Hot);
    }
    return s;
}

// A two-brick-thick line rising and falling across the field: the one pattern drawn off-centre.
Section Wave(Rng& rng, int rows, const PatternContext&) {
    Section s("wave", rows);
    const int period = rng.Percent(50) ? 6 : 8;
    const int phase = rng.Range(0, period);
    const int amplitude = rows - 2;
    for (int x = 0; x < kWidth; ++x) {
        const int t = (x + phase) % period;
        const int up = t < period / 2 ? t : period - t;  // 0 .. period/2
        const int row = up * amplitude / (period / 2);
        s.Set(x, row, Role::Body);
        s.Set(x, row + 1, Role::Body);
    }
    return s;
}

// Diagonal stripes, either all one way or meeting in the middle like a herringbone.
Section Stripes(Rng& rng, int rows, const PatternContext&) {
    Section s("stripes", rows);
    const int period = rng.Range(3, 5), thick = rng.Range(1, 3);
    const bool herringbone = rng.Percent(60);
    const int slant = rng.Percent(50) ? 1 : period - 1;
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < kWidth; ++x) {
            const int column = herringbone ? std::min(x, Mirror(x)) : x;
            if ((column + slant * r) % period < thick) s.Set(x, r, Role::Body);
        }
    return s;
}

// Steel posts standing in a band of bricks, like frets across strings.
Section Frets(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<std::vector<int>> postSets = {{2}, {3}, {1, 4}, {2, 5}};
    Section s("frets", rows);
    for (int r = 0; r < rows; ++r) Line(s, r, 0);
    for (int x : rng.Pick(postSets))
        for (int r = 0; r < rows - 1; ++r) s.SetPair(x, r, Role::Wall);
    return s;
}

bool FretsFit(const PatternContext& c, int rows) {
    return SteelRowsFit(c.y, rows - 1);
}

// A band with two or three steel ledges, the cell on each ledge kept free for a gate exit.
Section Ledges(Rng& rng, int rows, const PatternContext&) {
    Section s("ledges", rows);
    const int at = rng.Range(1, 4);
    for (int r = 0; r < rows; ++r) Line(s, r, 0);
    s.SetPair(at, 0, Role::Wall);
    s.SetPair(at, 1, Role::Slot);
    if (rng.Percent(40)) {
        s.Set(kCenter, 0, Role::Wall);
        s.Set(kCenter, 1, Role::Slot);
    }
    return s;
}

bool LedgesFit(const PatternContext& c, int) {
    return SteelRowsFit(c.y, 1);
}

}  // namespace

const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> all = {
            {"band", 1, 3, 95, 10, Band, nullptr, false, 11},
            {"pyramid", 3, 5, 50, 8, Pyramid, nullptr, false, 11},
            {"twin peaks", 3, 3, 45, 6, TwinPeaks, nullptr, false, 11},
            {"funnel", 3, 5, 55, 7, Funnel, nullptr, false, 11},
            {"rhombus", 5, 7, 45, 6, Rhombus, nullptr, false, 11},
            {"checker", 2, 4, 50, 8, Checker, nullptr, false, 11},
            {"pillars", 2, 5, 45, 7, Pillars, nullptr, false, 11},
            {"equalizer", 3, 5, 55, 7, Equalizer, nullptr, false, 11},
            {"boxes", 3, 3, 70, 6, Boxes, nullptr, false, 11},
            {"wall", 2, 4, 90, 6, Wall, WallFits, false, 11},
            {"chevron", 3, 5, 35, 6, Chevron, nullptr, false, 11},
            {"bigs", 1, 2, 85, 6, Bigs, BigsFit, false, 11},
            {"dots", 1, 3, 35, 6, Dots, nullptr, false, 11},
            {"plus", 3, 3, 40, 5, Plus, nullptr, false, 11},
            {"wave", 3, 4, 55, 5, Wave, nullptr, false, 11},
            {"stripes", 2, 5, 45, 6, Stripes, nullptr, false, 11},
            {"frets", 3, 4, 90, 5, Frets, FretsFit, true, 11},
            {"ledges", 2, 2, 90, 0, Ledges, LedgesFit, true, 11},
        };
        for (const Pattern& p : PicturePatterns()) all.push_back(p);
        return all;
    }();
    return patterns;
}

const Pattern* FindPattern(std::string_view name) {
    for (const auto& p : Patterns())
        if (name == p.name) return &p;
    return nullptr;
}

}  // namespace levelgen
