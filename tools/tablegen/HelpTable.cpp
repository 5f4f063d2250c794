// The help pages (one per brick kind, brick event and buff tile family) and the list of every
// translation key the tables introduce.
#include "Economy.h"
#include "JsonWriter.h"
#include "Tables.h"

namespace tablegen {
namespace {

// One entry feeds both outputs: id becomes the two keys in help.json and in the key list, while
// subject, title and guide appear only in the key list. Each id must be unique, or two pages would
// share their texts. The position in kPages is the page index, so inserting a page shifts the
// index of every later one, and with it the picture number the key list names.
struct HelpPage {
    const char* id;       // the key stem: help_title_<id>, help_guide_<id>
    const char* subject;  // what the page (and its picture help/NN) shows
    const char* title;    // English title
    const char* guide;    // English text
};

// Page order is the order of the help screen: brick kinds, then events, then buff tiles.
// Families that act alike share a page (the five add-ball tiles, the gates, the arrows, the saws).
constexpr HelpPage kPages[] = {
    // Brick kinds
    {"square", "brick kind square", "Square Brick",
     "Every hit takes one point off the number. At zero the brick breaks."},
    {"triangle", "brick kind triangle", "Slope Brick",
     "Half a square. Its slanted side sends balls off at an angle."},
    {"regular_triangle", "brick kind regular_triangle", "Peak Brick",
     "A pointed brick. Its two slanted sides split the volley left and right."},
    {"diamond", "brick kind diamond", "Diamond Brick",
     "Stands on its tip. Balls glance off its four slanted sides."},
    {"circle", "brick kind circle", "Round Brick",
     "A round brick. Balls bounce off its curve in every direction."},
    {"big", "brick kind square, several cells", "Big Brick",
     "Fills several cells and moves down only when every cell below it is free."},
    {"open_and_close", "brick kind open_and_close", "Shutter Brick",
     "Opens and closes every turn. It takes damage only while open."},
    {"unbreakable", "brick kind unbreakable", "Steel Brick",
     "Cannot be broken and never moves. You do not need to break it to clear the level, but it holds up "
     "the bricks above it."},
    {"transparency", "brick kind transparency", "Ghost Brick",
     "Fades out every other turn. While faded, balls fly through it and it takes no damage."},
    {"bomb", "brick kind bomb", "Dynamite",
     "Break it and the whole field blows up: every brick except steel breaks. Items cannot be used on "
     "dynamite levels."},
    // Brick events
    {"event_bomb", "brick event bomb", "Bomb", "When it breaks it blasts the eight cells around it."},
    {"event_bomb_left_right", "brick event bomb_left_right", "Row Bomb",
     "When it breaks it blasts its whole row."},
    {"event_bomb_up_down", "brick event bomb_up_down", "Column Bomb",
     "When it breaks it blasts its whole column."},
    {"event_bomb_4direction", "brick event bomb_4direction", "Cross Bomb",
     "When it breaks it blasts its whole row and its whole column."},
    {"event_bomb_x", "brick event bomb_x", "X Bomb", "When it breaks it blasts both diagonals through it."},
    {"event_missile", "brick event missile", "Missile Brick",
     "When it breaks it fires up to three missiles, each breaking another brick."},
    {"event_lightning", "brick event lightning", "Lightning Brick",
     "Every hit on it strikes up to five other bricks with lightning."},
    {"event_gems", "brick event gems", "Gem Brick", "Break it to win one to three gems."},
    {"event_fix", "brick event fix", "Anchored Brick",
     "Never moves down. Bricks above it stay where they are too."},
    {"event_laser", "brick event laser", "Laser Brick",
     "When it breaks it scatters two to four laser tiles over the field."},
    {"event_locks", "brick event locks", "Locked Brick", "Takes no damage until a key brick is broken."},
    {"event_key", "brick event key", "Key Brick",
     "Break it to unlock every locked brick. The balls come home a moment later."},
    {"event_saw", "brick events saw_up, saw_right, saw_down, saw_left", "Saw Brick",
     "One side carries a saw. A ball that touches the saw stops for this turn and flies again next turn."},
    // Buff tiles
    {"buff_add_ball", "buff tiles ADD_BALL_1 to ADD_BALL_5", "Extra Balls",
     "Fly a ball through it to add as many balls as it shows, one to five, to every following volley of the "
     "level."},
    {"buff_laser_updown", "buff tile LASER_UPDOWN", "Vertical Laser",
     "Each ball that passes fires a laser up and down its column: one hit on every brick in it."},
    {"buff_laser_leftright", "buff tile LASER_LEFTRIGHT", "Horizontal Laser",
     "Each ball that passes fires a laser along its row: one hit on every brick in it."},
    {"buff_laser_cross", "buff tile LASER_CROSS", "Cross Laser",
     "Each ball that passes fires lasers along its row and its column."},
    {"buff_laser_x", "buff tile LASER_X", "Diagonal Laser",
     "Each ball that passes fires lasers along both diagonals."},
    {"buff_laser_circle", "buff tile LASER_CIRCLE", "Pulse",
     "Each ball that passes hits the eight cells around it once."},
    {"buff_random_90", "buff tile RANDOM_90", "Swing Arrow",
     "Sends each ball that passes upward at the angle its arrow shows, swinging left and right."},
    {"buff_random_360", "buff tile RANDOM_360", "Spinner",
     "Sends each ball that passes in the direction its cannon points, turning all the time."},
    {"buff_splash_energy", "buff tile SPLASH_ENERGY", "Splash Energy",
     "Collect five to fill the splash gauge, then use it to make a whole volley splash."},
    {"buff_gate", "buff tiles GATE_01 to GATE_03, entry and exit", "Gates",
     "A ball that enters a gate comes out of the exit of the same colour, once per colour."},
    {"buff_move", "buff tiles MOVE_LEFT_UP, MOVE_RIGHT_UP, MOVE_RIGHT_DOWN, MOVE_LEFT_DOWN", "Arrow Tiles",
     "Send each ball that passes diagonally in the direction of the arrow. They stay on the field."},
    {"buff_splash_ball", "buff tile SPLASH_BALL", "Splash Ball",
     "Turns each ball that passes into a splash ball: its hits also damage the bricks around."},
};

// BuildHelpTable and BuildKeyList both get the key from here, so the table and the document cannot
// disagree about it. The explicit std::string is needed because two char pointers cannot be added.
// For the page "square" the result is "help_title_square".
std::string TitleKey(const HelpPage& page) {
    return std::string("help_title_") + page.id;
}
// The counterpart of TitleKey for the longer text; "square" gives "help_guide_square". A changed
// prefix here reaches the table and the document together, but the translations have to follow it.
std::string GuideKey(const HelpPage& page) {
    return std::string("help_guide_") + page.id;
}

// Pads to at least two digits, in the NN form used for the help pictures: 7 becomes "07" and 12
// stays "12". From 100 on the number simply gets longer, which the present 35 pages do not reach.
std::string TwoDigits(size_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// Writes only the index and the two keys of each page; the English texts stay out of the JSON.
// Brick kinds take indices 0 to 9, events 10 to 22 and buff tiles 23 to 34.
std::vector<OutputFile> BuildHelpTable() {
    std::vector<Row> rows;
    for (size_t i = 0; i < std::size(kPages); ++i) {
        rows.push_back(Row()
                           .Int("index", int64_t(i))
                           .Text("name_key", TitleKey(kPages[i]))
                           .Text("game_guide_key", GuideKey(kPages[i])));
    }
    // The outer braces make the list of files and the inner ones its single entry, so the result
    // has the same type as that of the other table builders.
    return {{"resources/Table/help.json", WriteTable(rows)}};
}

// Builds the Markdown page as one string, section by section, from the same constants as the
// tables, so a new item or help page shows up here without further edits. The headings and the
// introduction are fixed text: a renamed column or a different number of languages has to be
// changed by hand.
OutputFile BuildKeyList() {
    std::string md;
    md += "# Translation keys of the game tables\n\n";
    md += "Written by `tools/tablegen` together with the tables (see `tools/tablegen/README.md`); edit the\n";
    md += "texts there, not here. Every key below needs a text in each of the 16 languages of\n";
    md += "`resources/Table/translate.json`. Keep texts short: item names fit a button, help texts two or\n";
    // The blank line ending each block matters, because Markdown needs it to separate a paragraph
    // from the heading or table that follows.
    md += "three lines of a phone screen.\n\n";

    md += "## In-round items (`item.json`: `name`, `explain`)\n\n| key | English |\n|---|---|\n";
    // Each item gives two rows, first its name and then its explanation. The texts are inserted
    // without escaping, so a vertical bar inside one would split the table cell.
    for (const auto& item : economy::kItems) {
        md += std::string("| `") + item.nameKey + "` | " + item.englishName + " |\n";
        md += std::string("| `") + item.explainKey + "` | " + item.englishExplain + " |\n";
    }
    md += "\n## Start items (`startItem.json`: `name`, `explain`)\n\n| key | English |\n|---|---|\n";
    // Start items have their own type and array, hence a second loop of the same form; the rows
    // follow the order of kStartItems.
    for (const auto& item : economy::kStartItems) {
        md += std::string("| `") + item.nameKey + "` | " + item.englishName + " |\n";
        md += std::string("| `") + item.explainKey + "` | " + item.englishExplain + " |\n";
    }
    md += "\n## Help pages (`help.json`: `name_key`, `game_guide_key`)\n\n";
    md += "Page `index` N shows the picture `help/NN`; the subject column says what it explains.\n\n";
    md += "| index | subject | key | English |\n|---|---|---|---|\n";
    // Runs over kPages in the same order as BuildHelpTable, so the number shown here is the index
    // in help.json, only padded: page 5 appears as "05" here and as 5 there.
    for (size_t i = 0; i < std::size(kPages); ++i) {
        const auto& page = kPages[i];
        // The first of two rows for a page, carrying its number and subject beside the title.
        md += "| " + TwoDigits(i) + " | " + page.subject + " | `" + TitleKey(page) + "` | " + page.title +
              " |\n";
        // The guide text belongs to the same page, so the index and subject cells stay blank. They
        // must still be present, or the key would slide into the first column.
        md += "| | | `" + GuideKey(page) + "` | " + page.guide + " |\n";
    }
    md += "\n## Not translation keys\n\n";
    md += "`brick.json` `name` is a label for people reading the table (the shape's enumeration name); the\n";
    md += "game never shows it.\n";
    // Returns a single file and not a list, unlike the table builders, so a caller has to add it
    // to their results separately.
    return {"docs/table-keys.md", md};
}

}  // namespace tablegen
