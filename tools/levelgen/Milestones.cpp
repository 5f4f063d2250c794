/*
 * Holds hand-drawn pictures for ten levels in a table built once and turns the one matching a plan
 * into a Layout of roles. Both the yes/no test and the layout builder go through the same lookup,
 * so they cannot disagree about which levels have a picture. The plan is adjusted last, because
 * its hit points depend on how many brick cells the finished layout holds.
 */
#include "Milestones.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace levelgen {
namespace {

// A picture, top row first, in sections (each gets its own shape and colours), in the characters
// of PictureRole.
struct Milestone {
    // Compared for equality, so a level takes part only if it has its own entry: 1100 gets no
    // picture although it is a multiple of 100.
    int level;
    // Ends up in the name of every section of the layout and in the error for a badly drawn row.
    const char* name;
    std::vector<std::vector<const char*>> sections;
};

// Built on the first call and never changed afterwards, so pointers to its entries stay valid for
// later callers.
const std::vector<Milestone>& Milestones() {
    static const std::vector<Milestone> milestones = {
        {100,
         "the first guitar",
         {{"....b#a....", "....#o#....", ".....#.....", ".....#.....", ".....#....."},
          {"..b#####a..", ".b###o###a.", ".####_####.", ".c#######d.", "..c#####d.."},
          {".b#######a.", "####o#o####", "c#########d", ".c#######d."}}},
        {200,
         "notes on the staff",
         {{"....##a....", "....#.#a...", "....#..#...", "..###..#.b#", ".####...b##"},
          {"###########", "...........", "###########"},
          {".#######...", ".#.....#...", ".#.....#...", "##o...##o..", "###..####.."},
          {"###########"}}},
        {300,
         "the amplifier stack",
         {{"#o#o#o#o#o#", "###########"},
          {"#b#a###b#a#", "##_#####_##", "#c#d###c#d#", "###########"},
          {"#b#a###b#a#", "##_#####_##", "#c#d###c#d#", "###########"},
          {"#b#a###b#a#", "##_#####_##", "#c#d###c#d#", "###########"}}},
        {400,
         "the lightning strike",
         {{".......b###", "......b###d", ".....b###d.", "....b###d..", "...b######."},
          {"..b######d.", ".....b##d..", "....b##d...", "...b##d....", "..b#od....."},
          {".b#d.......", "b#d........", "###########", "#o#o###o#o#", "###########", "c#########d"}}},
        {500,
         "the drum kit",
         {{".b#a...b#a.", "b###a.b###a", "c#o#d.c#o#d", ".c#d...c#d."},
          {"...b###a...", "..b#####a..", ".b###_###a.", ".####o####.", ".c#######d.", "..c#####d.."},
          {"#..#####..#", "#.b##o##a.#", "#.#######.#", "###.....###"},
          {"###########", "#o#######o#"}}},
        {600,
         "the keyboard",
         {{"##.###.##.#", "##.###.##.#", "##.###.##.#"},
          {"###########", "###########", "#o#o#o#o#o#", "###########"},
          {"...........", "b#########a", "#_#o###o#_#", "###########"},
          {"##.###.##.#", "##.###.##.#", "###########", "###########", "c#########d"}}},
        {700,
         "the winged guitar",
         {{".....b#a...", ".....#o#...", ".....c#d...", "......#....", "......#...."},
          {"......#....", "b#a...#...b", "c###a.#.b#d", ".c####o##d.", "..c######..", "...c####d..",
           "....c##d..."},
          {"...........", "#o#######o#", "###########", "c#########d", ".c#######d."}}},
        {800,
         "the stage",
         {{"b#a.b#a.b#a", "#o#.#o#.#o#", "c#d.c#d.c#d", ".#...#...#."},
          {"###########", "#.........#"},
          {"#.b#a.b#a.#", "#.#_#.#_#.#", "#.c#d.c#d.#", "#.........#", "#..b###a..#", "#..##o##..#"},
          {"###########", "###########", "#o#o#o#o#o#", "###########", "c#########d"}}},
        {900,
         "crossed guitars",
         {{"b#a.....b#a", "c##a...b##d", ".c##a.b##d.", "..c##o##d..", "...c###d...", "...b###a..."},
          {"..b##o##a..", ".b##d.c##a.", "b##d...c##a", "###.....###", "#_#.....#_#"},
          {"c#d.....c#d", "...........", "b#########a", "#o###o###o#", "###########", "c#########d"},
          {"..#######..", ".b#######a.", "###########", "c###o#o###d"}}},
        {1000,
         "the finale",
         {{".b#a.#.b#a.", "b###a#b###a", "c#o#d#c#o#d", ".c#d.#.c#d.", ".....#....."},
          {"b#########a", "##o#####o##", "###########", ".c#######d.", "..c#####d..", "...c###d..."},
          {"....###....", "....#o#....", "...b###a...", "..b#####a..", ".b###_###a."},
          {"b#a.b#a.b#a", "#_#.#_#.#_#", "c#d.c#d.c#d", "###########", "#o#o#o#o#o#", "###########",
           "###########", "c#########d"}}},
    };
    return milestones;
}

// Scans in table order, so if two entries shared a level the first would win. The result points
// into the static table and must not be freed.
const Milestone* Find(int level) {
    for (const auto& m : Milestones())
        if (m.level == level) return &m;
    return nullptr;
}

}  // namespace

bool IsMilestone(int level) {
    return Find(level) != nullptr;
}

// Stacks the sections upwards from plan.bottomRow, with y as the next free row. For level 100,
// with sections of 5, 5 and 4 rows and bottomRow b, the 4-row one takes b to b+3, the middle one
// b+4 to b+8, the top one b+9 to b+13, and the height becomes b+14.
std::optional<Layout> MilestoneLayout(const LevelPlan& plan) {
    const Milestone* m = Find(plan.level);
    if (!m) return std::nullopt;
    Layout layout;
    layout.bottomRow = plan.bottomRow;
    int y = plan.bottomRow;
    // Sections are listed top first; the lowest stands on the plan's lowest line.
    for (auto section = m->sections.rbegin(); section != m->sections.rend(); ++section) {
        const int rows = int(section->size());
        // Grows before the rows are written, since the indexing below does not extend the vector.
        layout.cells.resize(size_t(y + rows));
        for (int r = 0; r < rows; ++r) {
            // Pictures are written top first while layout rows count upwards, so r = 0 reads the
            // last string.
            const std::string line = (*section)[size_t(rows - 1 - r)];
            // A mistyped picture stops generation here instead of giving a lopsided map.
            if (int(line.size()) != kWidth)
                throw std::logic_error(std::string(m->name) + ": a row of another width");
            RoleRow& row = layout.cells[size_t(y + r)];
            row.fill(Role::Empty);
            for (int x = 0; x < kWidth && x < int(line.size()); ++x)
                row[size_t(x)] = PictureRole(line[size_t(x)]);
        }
        // Recorded before y advances, so y is still this section's bottom row. Entries therefore
        // run from the lowest section to the highest, the reverse of the table.
        layout.sections.push_back({std::string(kMilestonePrefix) + m->name, y, rows});
        y += rows;
    }
    // The loop above writes only from bottomRow up, so the rows beneath the picture are set here.
    for (int r = 0; r < plan.bottomRow; ++r) layout.cells[size_t(r)].fill(Role::Empty);
    // Counts the empty rows below the picture too, because y started at bottomRow.
    layout.height = y;
    return layout;
}

// Works on its own copy of the plan, and layout should be the one built for that same level.
LevelPlan MilestonePlan(LevelPlan plan, const Layout& layout) {
    plan.steel = false;
    plan.gates = false;
    const int planned = plan.contentRows * kWidth * plan.densityPercent / 100;
    // At least 1, so a layout without brick cells cannot cause a division by zero.
    const int drawn = std::max(1, layout.BrickCells());
    // Hit points never drop and rise by at most 60 per cent. With 20 content rows at 60 per cent
    // density, planned is 20 * 11 * 60 / 100 = 132; if 100 cells are drawn, the factor is 132 and
    // an hpX100 of 200 becomes 264. Multiplying before dividing keeps the integer arithmetic from
    // losing the fraction.
    plan.hpX100 = plan.hpX100 * std::clamp(planned * 100 / drawn, 100, 160) / 100;
    return plan;
}

}  // namespace levelgen
