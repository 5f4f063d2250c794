#include "PictureTemplates.h"

#include <algorithm>
#include <string>

namespace levelgen {
namespace {

// A picture, top row first, in the characters of PictureRole.
using Picture = std::vector<std::string>;

int WidthOf(const Picture& p) {
    size_t w = 0;
    for (const auto& row : p) w = std::max(w, row.size());
    return int(w);
}

// Draws the picture with its left edge at column `left`, turned over when `flip`; rows of the
// section below the picture stay empty.
void Draw(Section& s, const Picture& p, int left, bool flip) {
    const int width = WidthOf(p), height = int(p.size());
    for (int r = 0; r < height; ++r) {
        const std::string& line = p[size_t(height - 1 - r)];
        for (int i = 0; i < int(line.size()); ++i) {
            const Role role = PictureRole(line[size_t(i)]);
            if (role == Role::Empty) continue;
            const int x = flip ? left + width - 1 - i : left + i;
            s.Set(x, r, flip ? Mirrored(role) : role);
        }
    }
}

// One of the pictures no taller than the section, at a drawn column, turned over half the time.
Section Placed(Rng& rng, const char* name, const std::vector<Picture>& pictures, int rows) {
    std::vector<const Picture*> fitting;
    for (const auto& p : pictures)
        if (int(p.size()) <= rows) fitting.push_back(&p);
    const Picture& p = fitting.empty() ? pictures.front() : *rng.Pick(fitting);
    Section s(name, int(p.size()));
    const int left = rng.Range(0, kWidth - WidthOf(p) + 1);
    Draw(s, p, left, rng.Percent(50));
    return s;
}

Section Guitar(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<Picture> guitars = {
        {"b###a......", "#####...##a", "##_########", "#####...##d", "c###d......"},
        {".b##a......", "b####a..#a.", "##_#######.", "c####d..#d.", ".c##d......"},
    };
    return Placed(rng, "guitar", guitars, rows);
}

Section UprightGuitar(Rng& rng, int rows, const PatternContext&) {
    Picture p = {".b#a.", "..#..", "..#..", "b###a", "##_##", "#####", "c###d"};
    while (int(p.size()) < rows) p.insert(p.begin() + 1, "..#..");
    return Placed(rng, "upright guitar", {p}, rows);
}

const Picture& NotePicture(Rng& rng) {
    static const std::vector<Picture> notes = {
        {".#a.", ".#.#", ".#..", "##..", "##.."},
        {".##a", ".#..", ".#..", "b#..", "c#.."},
        {".#..", ".#..", ".#..", "##..", "##.."},
    };
    return rng.Pick(notes);
}

// Two or three single notes at different heights of the section.
Section Notes(Rng& rng, int rows, const PatternContext&) {
    Section s("notes", rows);
    const int count = rng.Range(2, 4);
    const int step = kWidth / count;
    for (int i = 0; i < count; ++i) {
        const Picture& p = NotePicture(rng);
        Section one("note", int(p.size()));
        Draw(one, p, 0, false);
        const int left = i * step + rng.Range(0, std::max(1, step - 3));
        const int lift = rng.Range(0, rows - int(p.size()) + 1);
        for (int r = 0; r < one.Height(); ++r)
            for (int x = 0; x < 4; ++x)
                if (one.rows[size_t(r)][size_t(x)] != Role::Empty)
                    s.Set(left + x, r + lift, one.rows[size_t(r)][size_t(x)]);
    }
    return s;
}

Section BeamedNotes(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<Picture> pairs = {
        {".######", ".#....#", ".#....#", "##...##", "##...##"},
        {"......#", "...####", ".###..#", ".#...##", "##...##", "##....."},
    };
    return Placed(rng, "beamed notes", pairs, rows);
}

// A cabinet with two speakers and a row of knobs along one side of its top.
Section Amplifier(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<Picture> amps = {
        {"#o#o#######", "#b#a###b#a#", "##_#####_##", "#c#d###c#d#", "###########"},
        {"#o#o##.....", "##########.", "#b#a#b#a##.", "##_###_###.", "#c#d#c#d##.", "##########."},
    };
    return Placed(rng, "amplifier", amps, rows);
}

Section LightningBolt(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<Picture> bolts = {
        {"...b##", "..b##.", ".b####", "...##.", "..##d.", ".##d..", "#d...."},
        {"..b###", ".b##d.", "b#####", "..b#d.", ".b#d..", "b#d..."},
    };
    return Placed(rng, "lightning bolt", bolts, rows);
}

// Strings across the neck, each starting at its own peg, with a gap row between two strings.
Section Strings(Rng& rng, int rows, const PatternContext&) {
    Section s("strings", rows);
    const bool fromLeft = rng.Percent(50);
    for (int r = 0; r < rows; r += 2) {
        const int length = kWidth - rng.Range(0, 4);
        for (int i = 0; i < length; ++i) s.Set(fromLeft ? i : kWidth - 1 - i, r, Role::Body);
    }
    return s;
}

// Piano keys: a band of white keys under black ones in their groups of two and three.
Section Keys(Rng& rng, int rows, const PatternContext&) {
    static const std::string black = "##.###.##.###.";
    Section s("keys", rows);
    const int phase = rng.Range(0, 7);
    for (int r = 0; r < rows - 1; ++r)
        for (int x = 0; x < kWidth; ++x) s.Set(x, r, Role::Body);
    for (int x = 0; x < kWidth; ++x)
        if (black[size_t((x + phase) % 7)] == '#') s.Set(x, rows - 1, Role::Body);
    return s;
}

// Steps climbing from one side to the other, their edges cut by triangles.
Section Stairs(Rng& rng, int rows, const PatternContext&) {
    Section s("stairs", rows);
    const bool up = rng.Percent(50);
    const int tread = std::max(2, (kWidth - 2) / rows);
    for (int r = 0; r < rows; ++r) {
        const int edge = kWidth - 1 - r * tread;
        for (int i = 0; i < kWidth && i <= edge; ++i) s.Set(up ? kWidth - 1 - i : i, r, Role::Body);
        if (edge > 0 && edge < kWidth)
            s.Set(up ? kWidth - 1 - edge : edge, r, up ? Role::Slope1 : Role::Slope0);
    }
    return s;
}

Section Arch(Rng&, int rows, const PatternContext&) {
    Section s("arch", rows);
    for (int x = 1; x < kWidth - 1; ++x) s.Set(x, rows - 1, Role::Body);
    s.SetPair(0, rows - 1, Role::Slope1);
    for (int r = 0; r < rows - 1; ++r) {
        const int thick = r == rows - 2 ? 3 : 2;
        for (int x = 0; x < thick; ++x) s.SetPair(x, r, Role::Body);
    }
    s.Set(kCenter, rows - 2, Role::Hot);
    return s;
}

Section Hourglass(Rng& rng, int rows, const PatternContext&) {
    Section s("hourglass", rows);
    const int mid = rows / 2, waist = rng.Range(0, 2);
    for (int r = 0; r < rows; ++r) {
        const int half = std::min(kCenter, waist + std::abs(r - mid) * 2);
        for (int x = kCenter - half; x <= kCenter; ++x) s.SetPair(x, r, Role::Body);
        if (half > 0 && half < kCenter) s.SetPair(kCenter - half, r, r > mid ? Role::Slope2 : Role::Slope1);
    }
    return s;
}

// A speaker cone: a round rim with its dust cap kept free for a tile; one or two side by side.
Section Speaker(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<Picture> speakers = {
        {".b###a.", "b#...#a", "##._.##", "c#...#d", ".c###d."},
        {"b#a.b#a", "#_#.#_#", "c#d.c#d"},
    };
    return Placed(rng, "speaker", speakers, rows);
}

// A thick line climbing and dropping in straight strokes, off the middle.
Section Zigzag(Rng& rng, int rows, const PatternContext&) {
    Section s("zigzag", rows);
    const int run = rng.Range(2, 4);
    int r = rng.Range(0, rows - 1), dir = rng.Percent(50) ? 1 : -1;
    for (int x = 0; x < kWidth; ++x) {
        s.Set(x, r, Role::Body);
        s.Set(x, std::clamp(r + dir, 0, rows - 1), Role::Body);
        if ((x + 1) % run == 0) {
            r += dir;
            if (r <= 0 || r >= rows - 1) dir = -dir;
            r = std::clamp(r, 0, rows - 1);
        }
    }
    return s;
}

// A guitar pick: a rounded top narrowing to its point.
Section Pick(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<Picture> picks = {
        {"b#####a", "###o###", "c#####d", ".c###d.", "..c#d.."},
        {"b###a", "##o##", "c###d", ".c#d."},
    };
    return Placed(rng, "pick", picks, rows);
}

// A drum kit: two toms over the bass drum, or a snare beside it.
Section Drums(Rng& rng, int rows, const PatternContext&) {
    static const std::vector<Picture> kits = {
        {".b#a...b#a.", ".c#d.#.c#d.", "...b###a...", "...##o##...", "...c###d..."},
        {"b#a........", "c#d..b###a.", ".#...##o##.", ".#...#####.", "###..c###d."},
    };
    return Placed(rng, "drums", kits, rows);
}

}  // namespace

std::vector<Pattern> PicturePatterns() {
    return {
        {"guitar", 5, 5, 55, 6, Guitar, nullptr, false, 101},
        {"upright guitar", 7, 9, 40, 4, UprightGuitar, nullptr, false, 701},
        {"notes", 5, 6, 30, 6, Notes, nullptr, false, 201},
        {"beamed notes", 5, 6, 35, 5, BeamedNotes, nullptr, false, 201},
        {"amplifier", 5, 6, 85, 6, Amplifier, nullptr, false, 301},
        {"lightning bolt", 6, 7, 40, 6, LightningBolt, nullptr, false, 401},
        {"strings", 3, 5, 55, 6, Strings, nullptr, false, 11},
        {"keys", 2, 3, 85, 6, Keys, nullptr, false, 601},
        {"stairs", 3, 4, 60, 6, Stairs, nullptr, false, 11},
        {"arch", 3, 4, 50, 5, Arch, nullptr, false, 11},
        {"hourglass", 5, 7, 55, 5, Hourglass, nullptr, false, 11},
        {"speaker", 3, 5, 55, 5, Speaker, nullptr, false, 501},
        {"zigzag", 3, 5, 50, 6, Zigzag, nullptr, false, 11},
        {"pick", 4, 5, 60, 5, Pick, nullptr, false, 801},
        {"drums", 5, 5, 50, 6, Drums, nullptr, false, 901},
    };
}

}  // namespace levelgen
