/*
 * Turns game values and the manifest into library entries, each pairing a path, size and
 * descriptive text with a function that paints the picture later. One half builds its paths from
 * counts and table rows; the other joins manifest rows with drawers by path and fails on a
 * mismatch in either direction. The drawing functions run after registration, so what they capture
 * must still be valid then: small values are copied, but the game data is reached through a
 * pointer and has to outlive the drawing.
 */
#include "Catalogue.h"

#include <cstdio>
#include <set>
#include <string>

#include "Drawers.h"

namespace spritegen {
namespace {

// Pads to at least two digits: 3 becomes "03", 12 stays "12" and 123 keeps its three digits.
// Sixteen bytes hold the longest 32-bit int with its sign and terminator.
std::string Num2(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The name tables are sized by the shared counts. Raising a count without adding a name leaves a
// null pointer at the end, which must not reach the string building below; too many names fail to
// compile.
const char* const kColorNames[kBrickColorCount] = {"blue", "green",  "lightgreen", "mint",  "orange",
                                                   "pink", "purple", "red",        "yellow"};
const char* const kItemNames[kItemTypeCount] = {"REDUCE_HP", "ADD_BALL", "REMOVE_LASTLINE", "GUADIAN_BRICK"};
const char* const kStartItemNames[kStartItemTypeCount] = {"LASER", "ROCKET", "SPLASH"};

// These events share a single corner mark, which is drawn and numbered once.
bool IsBombFamily(int e) {
    return e == 0 || e == 1 || e == 2 || e == 3 || e == 10;
}
// These buff types share one picture in the ready miniature, though each still has its own field
// tile.
bool IsAddBall(int t) {
    return t == 0 || t == 1 || t == 11 || t == 12 || t == 13;
}

}  // namespace

void AddCataloguePictures(Library& lib, const GameData& data) {
    // A [=] capture of the reference itself would copy the whole GameData into each drawer;
    // capturing this pointer copies just an address.
    const GameData* d = &data;
    const int cell = 128;
    for (int color = 0; color < kBrickColorCount; ++color) {
        for (int shape = 0; shape < 5; ++shape) {
            // File numbers start at 1 while the drawer takes the zero-based values: colour 0 with
            // shape 2 is registered as block/brick_1_3.
            lib.Add({"block/brick_" + std::to_string(color + 1) + "_" + std::to_string(shape + 1), cell, cell,
                     "Bricks", std::string(kBrickShapeNames[shape]) + " brick, " + kColorNames[color],
                     "bricks on the field and in the ready miniature (open/close bricks use shape 1)",
                     [=](Image& img, Library&) { draw::Brick(img, *d, shape, color); }});
        }
    }
    lib.Add({"block/Unbreakable", cell, cell, "Bricks",
             "unbreakable brick: steel plate with a speaker grille and bolts", "unbreakable bricks",
             [](Image& img, Library&) { draw::Unbreakable(img); }});
    lib.Add({"block/Transparancy", cell, cell, "Bricks", "transparent brick: frosted glass with a dashed rim",
             "transparent bricks (the game fades it to 0.25 while see-through)",
             [](Image& img, Library&) { draw::Transparent(img); }});
    lib.Add({"block/Dynamite", cell, cell, "Bricks",
             "dynamite brick: three sticks, a dark band for the number, a lit fuse",
             "bomb bricks (stretched over their cells)", [](Image& img, Library&) { draw::Dynamite(img); }});
    lib.Add({"block/Block_open", cell, cell, "Bricks", "open mark: two shutter halves pushed apart",
             "open/close bricks in the ready miniature", [](Image& img, Library&) { draw::BlockOpen(img); }});
    // The numbers follow the shape, so the gaps stay: shapes 7 and 8 become SkillEffect08 and
    // SkillEffect09, and there is no 06 or 07.
    for (int shape : {0, 1, 2, 3, 4, 7, 8}) {
        lib.Add({"block/SkillEffect" + Num2(shape + 1), cell, cell, "Bricks",
                 std::string("splash look of a ") + kBrickShapeNames[shape] +
                     " brick: electric fill with crackles",
                 "a brick's look while the splash skill acts on it",
                 [=](Image& img, Library&) { draw::Splash(img, *d, shape); }});
    }
    for (int type = 0; type < kBuffTypeCount; ++type) {
        lib.Add({"buffbrick/buff_" + Num2(type + 1), cell, cell, "Buff tiles",
                 std::string(kBuffTypeNames[type]) + " tile",
                 "buff tiles on the field, gate looks, add-ball drops",
                 [=](Image& img, Library&) { draw::Buff(img, type); }});
    }
    std::set<int> eventNumbers;
    for (int e = 0; e < kBrickEventCount; ++e) {
        // Bomb events collapse to number 1 and the others use e + 1, so event 4 gets event_05. The
        // set lets the first bomb event through and skips the rest, which would otherwise register
        // the same path again.
        int n = IsBombFamily(e) ? 1 : e + 1;
        if (!eventNumbers.insert(n).second) continue;
        std::string what = IsBombFamily(e) ? "bomb (every bomb event)" : kBrickEventNames[e];
        lib.Add({"eventbrick/event_" + Num2(n), cell, cell, "Event marks",
                 "corner mark of the " + what + " event over a square brick, centre left free for the number",
                 "the event mark on a brick", [=](Image& img, Library&) { draw::EventMark(img, e); }});
    }
    std::set<int> readyBuffs;
    for (int t = 0; t < kBuffTypeCount; ++t) {
        // Unlike the field tiles, these numbers are zero-based. Type 2 becomes ready/buff_02 but
        // shows buffbrick/buff_03, while the add-ball types share buff_00.
        int n = IsAddBall(t) ? 0 : t;
        if (!readyBuffs.insert(n).second) continue;
        std::string what =
            IsAddBall(t) ? "any add-ball tile: a ball with a plus" : std::string(kBuffTypeNames[t]) + " tile";
        lib.Add({"ready/buff_" + Num2(n), cell, cell, "Ready miniature", what,
                 "buff tiles in the ready miniature", [=](Image& img, Library& l) {
                     // The field tile is fetched when this drawer runs, not at registration. Its
                     // path exists because the buff loop above registers a tile for each type up
                     // to the same count.
                     if (IsAddBall(t))
                         draw::ReadyAddBall(img);
                     else
                         img.Composite(l.Get("buffbrick/buff_" + Num2(t + 1)), 0, 0);
                 }});
    }
    for (int e = 0; e < kBrickEventCount; ++e) {
        // Here each event keeps its own icon under its zero-based number, bombs included, so event
        // 10 is ready/event_10 although its corner mark is event_01.
        lib.Add({"ready/event_" + Num2(e), cell, cell, "Ready miniature",
                 std::string(kBrickEventNames[e]) + " event icon, centred",
                 "brick events in the ready miniature; help pages",
                 [=](Image& img, Library&) { draw::EventIcon(img, e); }});
    }
    for (int t = 0; t < kItemTypeCount; ++t) {
        lib.Add({"item/item_icon_" + Num2(t + 1), 160, 160, "Items",
                 std::string(kItemNames[t]) + " item icon", "item icons (HUD, item shop, rewards, tutorials)",
                 [=](Image& img, Library&) { draw::Item(img, t); }});
    }
    for (int t = 0; t < kStartItemTypeCount; ++t) {
        lib.Add({"item/starItem_icon_" + Num2(t + 1), 160, 160, "Items",
                 std::string(kStartItemNames[t]) + " start item icon",
                 "start item icons (ready popup, start-item shop, rewards, start-item flight)",
                 [=](Image& img, Library&) { draw::StartItem(img, t); }});
    }
    for (const BallRow& ball : data.balls) {
        // The number comes from the row's own index, not its position in the table, so gaps or
        // reordering in the data leave the paths unchanged.
        lib.Add({"balls/ball_" + Num2(ball.index), 96, 96, "Balls",
                 "ball skin " + std::to_string(ball.index) + " (size " + std::to_string(ball.size) + ")",
                 "balls on the field, shop, rewards, add-ball burst",
                 [=](Image& img, Library&) { draw::Ball(img, ball.index, ball.size); }});
    }
    for (int g = 0; g < data.gemPacks; ++g) {
        lib.Add({"gems/gem" + std::to_string(g), 200, 200, "Gem packs",
                 "gem pack " + std::to_string(g) + " (a bigger pile for a bigger number)",
                 "gem pictures in the shop, rewards and daily bonus",
                 [=](Image& img, Library&) { draw::GemPack(img, g); }});
    }
    // The music list asks for index + 1, the unlock announcement for the index itself.
    std::set<int> tracks;
    // Neighbouring indices overlap: 3 and 4 ask for 3, 4 and 4, 5, and the set reduces that to 3,
    // 4, 5, so each path is registered once.
    for (int i : data.musicIndices) {
        tracks.insert(i);
        tracks.insert(i + 1);
    }
    for (int n : tracks) {
        lib.Add({"music/guitar" + std::to_string(n), 256, 256, "Music",
                 "guitar of track picture " + std::to_string(n),
                 "music list (open tracks), track unlocked popup",
                 [=](Image& img, Library&) { draw::Guitar(img, n, false); }});
        lib.Add({"music/guitar" + std::to_string(n) + "_black", 256, 256, "Music",
                 "the same guitar, dark and padlocked", "music list (locked tracks)",
                 [=](Image& img, Library&) { draw::Guitar(img, n, true); }});
    }
    for (const std::string& code : data.flags) {
        // Capturing by value copies the string behind the loop reference, so the drawer does not
        // depend on data.flags.
        lib.Add({"flag/" + code, 96, 64, "Flags", "flag " + code, "ranking flags",
                 [=](Image& img, Library&) { draw::Flag(img, code); }});
    }
    for (size_t i = 0; i < data.help.size(); ++i) {
        // The subject is worked out once here, so the description and the picture drawn later use
        // the same value.
        std::string subject = HelpSubject(data.help[i], i);
        lib.Add({"help/" + Num2(data.help[i].index), 320, 240, "Help pages", "help picture: " + subject,
                 "help popup pages", [=](Image& img, Library& l) { draw::HelpPage(img, l, subject); }});
    }
}

}  // namespace spritegen

#include <stdexcept>

#include "Templates.h"

namespace spritegen {

// Matches both lists in two passes. An exception can leave the entries added before it in lib, so
// a caller that catches it holds a partly filled library.
void AddTemplatePictures(Library& lib, const GameData& data) {
    TemplateDrawers drawers;
    AddFieldTemplates(drawers);
    AddEffectTemplates(drawers);
    AddUiTemplates(drawers);
    AddSceneTemplates(drawers);
    std::set<std::string> listed;
    for (const TemplateEntry& t : data.templates) {
        auto it = drawers.find(t.path);
        if (it == drawers.end())
            throw std::runtime_error("manifest lists " + t.path + " but no drawer paints it");
        // The group is the first folder, so ui/popup_pad goes under "Templates: ui". A path
        // without a slash gives npos, and the whole path becomes the group.
        std::string group = t.path.substr(0, t.path.find('/'));
        lib.Add({t.path, t.width, t.height, "Templates: " + group, t.shows, t.usedBy, it->second});
        listed.insert(t.path);
    }
    // The first loop catches rows without a drawer; this one catches the reverse, a drawer that no
    // row asked for and that would otherwise go unnoticed.
    for (const auto& [path, fn] : drawers)
        if (!listed.count(path))
            throw std::runtime_error("drawer for " + path + " is missing from the manifest");
}

}  // namespace spritegen
