/*
 * Builds the whole Markdown page in memory and returns it as one string; saving it is left to the
 * caller. Fixed prose comes first, then one table per picture group filled from the library's
 * entries, then the notes on inputs. Only the tables and the ball count follow the data. The
 * scale, style and remaining input notes are literal text, so a change to how pictures are drawn
 * or named has to be repeated here by hand.
 */
#include "Documentation.h"

#include <map>
#include <sstream>

namespace spritegen {
namespace {

// A bare pipe would start a new table cell, so "a|b" becomes "a\|b". Other characters pass through
// unchanged, which means the text has to be a single line to stay in its row.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '|')
            out += "\\|";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string SpriteDocumentation(const Library& lib, const GameData& data) {
    std::ostringstream md;
    md << "# Sprites\n\n"
          "Every picture of the game is drawn by `tools/spritegen` at build time into the generated "
          "resource\n"
          "folder (`build*/generated/<path>.png`, the second resource root), so "
          "`platform::Resources::Find(path, {\".png\"})`\n"
          "finds it by the path below. This page is written by the tool (`spritegen --doc "
          "docs/sprites.md`);\n"
          "regenerate it after changing the manifest or a path rule. To look at a family of pictures, tile "
          "them\n"
          "into one contact sheet: `spritegen --resources resources --manifest "
          "tools/spritegen/manifest.json\n"
          "--sheet sheet.png block/` (any path prefix).\n\n"
          "## Scale\n\n"
          "- The camera shows 12.8 world units over the 1280-pixel reference height: 100 px per world unit "
          "at the\n"
          "  reference size. Pictures are drawn at twice that: **200 px per world unit** for everything on "
          "the field.\n"
          "  A brick picture is 128 px = 0.64 units (one cell; the game sizes bricks to 0.63 units).\n"
          "- Interface pictures are drawn at **2 px per unit of the 720 x 1280 reference canvas**: a 96 px "
          "icon is\n"
          "  48 canvas units. Show a picture \"at its own size\" by halving its pixel size in canvas units.\n"
          "- Field pictures face rotation 0: triangles, regular triangles and diamonds follow the brick "
          "outlines of\n"
          "  `Table/brickShape` in rotation 0 (the game turns the sprite for the other rotations); big "
          "bricks stretch\n"
          "  the square picture over their cells.\n"
          "- Nine-slice pictures keep their corners inside the border given in the table (pixels from each "
          "edge).\n\n"
          "## Style\n\n"
          "Night-stage neon: dark bodies, glowing tube outlines, guitar motifs (strings, frets, picks, sound "
          "holes).\n"
          "The nine brick colours differ in lightness as well as hue and each carries its own inner "
          "pattern, bold\n"
          "enough to read at play size (blue lines across, green lines up, light green dots, mint rising "
          "diagonals,\n"
          "orange chevrons, pink rings, purple cross-hatch, red waves, yellow plus signs); brick centres "
          "stay dark so\n"
          "the white hit-point number reads on all. Gates carry their numeral. tools/colourcheck measures "
          "every pair\n"
          "under the colour-vision simulations.\n"
          "Event marks sit in the top-right corner of a brick and leave the centre to the number.\n\n";

    // The map sorts its keys, so the order in which groups first appear is kept separately in the
    // vector. The stored pointers refer to the elements of lib.Entries(), which must stay in place
    // until the tables are written.
    std::map<std::string, std::vector<const SpriteEntry*>> groups;
    std::vector<std::string> order;
    for (const auto& e : lib.Entries()) {
        // This test has to come before the next line, because indexing the map creates the group.
        // Swapped, no group would ever count as new and the page would have no tables.
        if (!groups.count(e.group)) order.push_back(e.group);
        groups[e.group].push_back(&e);
    }
    // Border widths in pixels, keyed by the exact picture path. The list is kept by hand: a path
    // that is not in it simply gets no note, and a key without a matching entry has no effect.
    static const std::map<std::string, std::string> nineSlice = {
        {"ui/popup_pad", "64"},    {"ui/popup_title", "56"},        {"ui/panel_inset", "32"},
        {"ui/list_cell", "40"},    {"ui/list_cell_selected", "40"}, {"ui/tab_active", "44"},
        {"ui/tab_inactive", "44"}, {"ui/gauge_frame", "24"},        {"ui/gauge_fill", "24"},
        {"ui/focus_ring", "24"}};
    for (const auto& group : order) {
        md << "## " << group << "\n\n| path | px | shows | used by |\n|---|---|---|---|\n";
        for (const SpriteEntry* e : groups[group]) {
            // The size cell is put together in steps: a 96 x 96 entry at ui/focus_ring would read
            // "96 x 96, 9-slice 24".
            std::string size = std::to_string(e->width) + " x " + std::to_string(e->height);
            auto ns = nineSlice.find(e->path);
            if (ns != nineSlice.end()) size += ", 9-slice " + ns->second;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Buttons share one border of 56, except the round one. No key of the table
            // above begins with this prefix, so a picture never gets two notes.
            if (e->path.rfind("ui/button_", 0) == 0 && e->path != "ui/button_round") size += ", 9-slice 56";
            md << "| `" << e->path << "` | " << size << " | " << Escape(e->shows) << " | "
               << Escape(e->usedBy) << " |\n";
        }
        // The blank line ends the table, so that the next heading is not read as part of it.
        md << "\n";
    }
    md << "## Inputs\n\n"
          "- Ball skins: one `balls/ball_{index:D2}` per row of `Table/ball` ("
       << data.balls.size()
       << " now).\n"
          "- Music: `music/guitar{n}` and `_black` for every track index n of `Table/music` and n + 1 (the "
          "list asks for\n"
          "  index + 1, the unlock announcement for the index).\n"
          "- Help: one `help/{index:D2}` per row of `Table/help`; the picture's subject is found from the "
          "row's keys\n"
          "  (brick kind, event or buff tile named in them).\n"
          "- Flags and gem packs: the lists in `tools/spritegen/manifest.json`, which also lists every "
          "template picture\n"
          "  (the test `tests/shell/SpriteAssetsTest.cpp` reads the same manifest).\n";
    return md.str();
}

}  // namespace spritegen
