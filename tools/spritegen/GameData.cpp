/*
 * Gathers what the sprite drawers need to know about the game: ball, music and help rows, brick
 * outlines, and the list of templates. LoadGameData reads the optional tables first and the
 * required manifest last, and returns one filled GameData. Missing or empty ball, music and help
 * tables are replaced by defaults and recorded in notes, while malformed JSON stops the load with
 * an error naming its path. HelpSubject and OutlineOf work afterwards on the loaded rows, turning
 * a help row into a subject and a shape number into corner points. The name tables tie names to
 * the numbers used throughout.
 */
#include "GameData.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace spritegen {

// Positions matter as much as names: they are the shape numbers used by OutlineOf, the shape table
// and the help pages. Inserting a name in the middle would shift the numbers after it.
const char* const kBrickShapeNames[kBrickShapeCount] = {"square",      "triangle",     "regular_triangle",
                                                        "diamond",     "circle",       "open_and_close",
                                                        "unbreakable", "transparency", "bomb"};
// Must keep the order of the Event enum in DrawMarks.cpp, since a position found here selects the
// event picture.
const char* const kBrickEventNames[kBrickEventCount] = {
    "bomb",    "bomb_left_right", "bomb_up_down", "bomb_4direction",
    "missile", "lightning",       "gift",         "gems",
    "fix",     "laser",           "bomb_x",       "locks",
    "key",     "saw_up",          "saw_right",    "saw_down",
    "saw_left"};
// The order is that of the case numbers in Buff, and the help pages add one to it for the picture
// path. The add-ball names are split, with ADD_BALL_3 at 11, so they cannot be treated as one
// range.
const char* const kBuffTypeNames[kBuffTypeCount] = {
    "ADD_BALL_1",    "ADD_BALL_2",    "LASER_UPDOWN",    "LASER_LEFTRIGHT", "LASER_CROSS",
    "LASER_X",       "RANDOM_90",     "RANDOM_360",      "LASER_CIRCLE",    "MOVING_BAR",
    "SPLASH_ENERGY", "ADD_BALL_3",    "ADD_BALL_4",      "ADD_BALL_5",      "GATE_01_ENTER",
    "GATE_01_EXIT",  "GATE_02_ENTER", "GATE_02_EXIT",    "GATE_03_ENTER",   "GATE_03_EXIT",
    "MOVE_LEFT_UP",  "MOVE_RIGHT_UP", "MOVE_RIGHT_DOWN", "MOVE_LEFT_DOWN",  "SPLASH_BALL"};

namespace {
using nlohmann::json;

// Separates two kinds of failure: a file that cannot be opened gives nullopt, which lets the
// caller use defaults, while bad JSON throws. An empty file opens, so it counts as bad JSON and
// not as missing.
std::optional<json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        // The parser does not know which file the text came from, so the path is put in front of
        // its message.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// A missing field or one of another type gives the fallback, so "3" in quotes is not read as 3. A
// fraction is cut to its whole part.
int IntField(const json& row, const char* key, int fallback = 0) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return fallback;
    return it->get<int>();
}

std::string TextField(const json& row, const char* key) {
    auto it = row.find(key);
    return (it != row.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// An enumeration field holds the member's number or its name.
int EnumField(const json& row, const char* key, const char* const* names, int count) {
    auto it = row.find(key);
    // A missing field means the first member, so a shape row without a rotation counts as
    // ROTATION_0.
    if (it == row.end()) return 0;
    // Numbers are returned as they stand; count limits the search by name and nothing else.
    if (it->is_number()) return it->get<int>();
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        for (int i = 0; i < count; ++i)
            if (s == names[i]) return i;
    }
    // Reached by an unknown name or a value that is neither number nor text. It differs from the 0
    // of a missing field, so the caller can reject the row.
    return -1;
}

// Hands back the same reference it was given, so the document must outlive the loop over it. In
// LoadGameData the optional declared in the if statement does so.
const json& ArrayOf(const json& doc, const std::filesystem::path& file) {
    if (!doc.is_array()) throw std::runtime_error(file.string() + ": expected a JSON array of rows");
    return doc;
}

// Drops separators and case so that different spellings compare equal: "open_and_close" becomes
// "openandclose" and "ADD_BALL_1" becomes "addball1". The casts are needed because isalnum and
// tolower are undefined for negative char values.
std::string Squash(std::string s) {
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Built once on the first call and then shared by reference. The order decides which page stands
// at which position, and families such as gates and moves have one entry for the group.
const std::vector<std::string>& DefaultHelpSubjects() {
    static const std::vector<std::string> subjects = {"brick:square",
                                                      "brick:triangle",
                                                      "brick:regular_triangle",
                                                      "brick:diamond",
                                                      "brick:circle",
                                                      "brick:open_and_close",
                                                      "brick:unbreakable",
                                                      "brick:transparency",
                                                      "brick:bomb",
                                                      "event:bomb",
                                                      "event:bomb_left_right",
                                                      "event:bomb_up_down",
                                                      "event:bomb_4direction",
                                                      "event:bomb_x",
                                                      "event:missile",
                                                      "event:lightning",
                                                      "event:gems",
                                                      "event:fix",
                                                      "event:laser",
                                                      "event:locks",
                                                      "event:key",
                                                      "event:saw_up",
                                                      "buff:ADD_BALL_1",
                                                      "buff:LASER_UPDOWN",
                                                      "buff:LASER_LEFTRIGHT",
                                                      "buff:LASER_CROSS",
                                                      "buff:LASER_X",
                                                      "buff:RANDOM_90",
                                                      "buff:RANDOM_360",
                                                      "buff:LASER_CIRCLE",
                                                      "buff:MOVING_BAR",
                                                      "buff:SPLASH_ENERGY",
                                                      "buff:GATE_01_ENTER",
                                                      "buff:MOVE_RIGHT_UP",
                                                      "buff:SPLASH_BALL"};
    return subjects;
}
}  // namespace

// Chooses the subject whose word is the longest one found inside the row's two keys. A key with
// "bombleftright" also contains "bomb", and the longer match picks the more exact event. If
// nothing matches, the row's position picks a default.
std::string HelpSubject(const HelpRow& row, size_t position) {
    // Squashing also removes the space between the keys, so they are searched as one run of
    // letters and digits.
    std::string keys = Squash(row.nameKey + " " + row.guideKey);
    struct Candidate {
        std::string subject, word;
        int rank;  // ties: events when the key says so, else bricks, then buffs
    };
    std::vector<Candidate> candidates;
    // Settles names that exist in two tables: "bomb" is both a brick and an event, with words of
    // equal length. With "event" in the keys the event has rank 0 and wins, otherwise the brick
    // does.
    bool saysEvent = keys.find("event") != std::string::npos;
    for (int i = 0; i < kBrickShapeCount; ++i)
        candidates.push_back(
            {std::string("brick:") + kBrickShapeNames[i], Squash(kBrickShapeNames[i]), saysEvent ? 1 : 0});
    for (int i = 0; i < kBrickEventCount; ++i)
        candidates.push_back(
            {std::string("event:") + kBrickEventNames[i], Squash(kBrickEventNames[i]), saysEvent ? 0 : 1});
    for (int i = 0; i < kBuffTypeCount; ++i)
        candidates.push_back({std::string("buff:") + kBuffTypeNames[i], Squash(kBuffTypeNames[i]), 2});
    // Family words that name a group of members.
    const std::pair<const char*, const char*> families[] = {{"addball", "buff:ADD_BALL_1"},
                                                            {"gate", "buff:GATE_01_ENTER"},
                                                            {"teleport", "buff:GATE_01_ENTER"},
                                                            {"diagonal", "buff:MOVE_RIGHT_UP"},
                                                            {"moveleft", "buff:MOVE_LEFT_UP"},
                                                            {"moveright", "buff:MOVE_RIGHT_UP"},
                                                            {"saw", "event:saw_up"},
                                                            {"lock", "event:locks"},
                                                            {"openclose", "brick:open_and_close"},
                                                            {"transparent", "brick:transparency"},
                                                            {"dynamite", "brick:bomb"},
                                                            {"bigbrick", "brick:square"},
                                                            {"random", "buff:RANDOM_90"},
                                                            {"tornado", "buff:LASER_CIRCLE"},
                                                            {"splash", "buff:SPLASH_ENERGY"},
                                                            {"movingbar", "buff:MOVING_BAR"},
                                                            {"bar", "buff:MOVING_BAR"},
                                                            {"unbreak", "brick:unbreakable"},
                                                            {"gem", "event:gems"},
                                                            {"big", "brick:big"},
                                                            {"move", "buff:MOVE_RIGHT_UP"}};
    // Rank 3 lets a real name win over a family word of the same length. A longer family word
    // still beats a shorter name.
    for (auto& [word, subject] : families) candidates.push_back({subject, word, 3});
    // Points into candidates, which must not grow from here on, as that could move its elements.
    const Candidate* best = nullptr;
    for (const auto& c : candidates) {
        if (keys.find(c.word) == std::string::npos) continue;
        // Both comparisons are strict, so on equal length and rank the earlier candidate stays.
        // "bigbrick" beats "big" by length, giving brick:square, while "big" alone gives
        // brick:big.
        if (!best || c.word.size() > best->word.size() ||
            (c.word.size() == best->word.size() && c.rank < best->rank))
            best = &c;
    }
    if (best) return best->subject;
    const auto& defaults = DefaultHelpSubjects();
    // The remainder wraps round the 35 defaults, so position 36 shows the same subject as position
    // 1, brick:triangle.
    return defaults[position % defaults.size()];
}

std::vector<Vec> OutlineOf(const GameData& data, int shape) {
    // Looks up rotation 0 alone. Fewer than three points cannot enclose an area, so such an
    // outline is passed over for the built-in one.
    auto it = data.outlines.find({shape, 0});
    if (it != data.outlines.end() && it->second.size() >= 3) return it->second;
    // Half of the 0.64-unit cell, with the origin in its middle. Here y grows upwards, as the apex
    // at +h shows, while in the pictures it grows downwards.
    const float h = 0.32f;
    switch (shape) {
        case 1:
            return {{-h, -h}, {h, -h}, {-h, h}};  // right angle bottom-left
        case 2:
            return {{-h, -h}, {h, -h}, {0, h}};  // isosceles, apex up
        case 3:
            return {{0, h}, {-h, 0}, {0, -h}, {h, 0}};  // diamond
        // Covers the square and the shapes without an outline of their own here, which get the
        // full cell.
        default:
            return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    }
}

// Tables are looked for under root/Table, but the manifest has its own path. An exception leaves
// the caller with no partly filled result.
GameData LoadGameData(const std::filesystem::path& root, const std::filesystem::path& manifestPath) {
    GameData data;
    const auto table = root / "Table";

    auto ballFile = table / "ball.json";
    if (auto doc = ReadJson(ballFile)) {
        for (const auto& row : ArrayOf(*doc, ballFile))
            data.balls.push_back({IntField(row, "index"), IntField(row, "size", 1)});
    }
    // Testing the result and not the file treats a missing table and an empty array alike.
    if (data.balls.empty()) {
        data.notes.push_back("Table/ball has no rows yet: drawing 12 default ball skins");
        // Sizes repeat as 1, 2, 3, so the default skins cover three sizes.
        for (int i = 0; i < 12; ++i) data.balls.push_back({i, 1 + i % 3});
    }

    auto musicFile = table / "music.json";
    if (auto doc = ReadJson(musicFile)) {
        for (const auto& row : ArrayOf(*doc, musicFile)) data.musicIndices.push_back(IntField(row, "index"));
    }
    if (data.musicIndices.empty()) {
        data.notes.push_back("Table/music has no rows yet: drawing 5 default tracks");
        data.musicIndices = {0, 1, 2, 3, 4};
    }

    auto helpFile = table / "help.json";
    if (auto doc = ReadJson(helpFile)) {
        for (const auto& row : ArrayOf(*doc, helpFile))
            data.help.push_back(
                {IntField(row, "index"), TextField(row, "name_key"), TextField(row, "game_guide_key")});
    }
    if (data.help.empty()) {
        data.notes.push_back(
            "Table/help has no rows yet: drawing one page per brick kind, event and buff tile");
        // The keys are left empty on purpose of the lookup: no word can match them, so HelpSubject
        // falls back to the position and each row gets its own default subject.
        for (size_t i = 0; i < DefaultHelpSubjects().size(); ++i)
            data.help.push_back({static_cast<int>(i), "", ""});
    }

    auto shapeFile = table / "brickShape.json";
    if (auto doc = ReadJson(shapeFile)) {
        // The order gives the rotation numbers 0 to 3, so ROTATION_90 is stored under 1 and not
        // under 90.
        static const char* const rotations[] = {"ROTATION_0", "ROTATION_90", "ROTATION_180", "ROTATION_270"};
        for (const auto& row : ArrayOf(*doc, shapeFile)) {
            int type = EnumField(row, "type", kBrickShapeNames, kBrickShapeCount);
            int rotation = EnumField(row, "rotation", rotations, 4);
            // Checked before the insert below so that a misspelt name stops the load and does not
            // become an outline under -1.
            if (type < 0 || rotation < 0)
                throw std::runtime_error(shapeFile.string() + ": unknown type or rotation in a row");
            // One row is one corner. The first row of a shape and rotation creates its list and
            // later ones add to it, so the row order in the file is the order of the points round
            // the outline.
            data.outlines[{type, rotation}].push_back({row.value("x", 0.0f), row.value("y", 0.0f)});
        }
    }

    auto manifest = ReadJson(manifestPath);
    // Unlike the tables, the manifest has no defaults, so a missing one ends the load.
    if (!manifest) throw std::runtime_error(manifestPath.string() + ": cannot read the manifest");
    try {
        // at throws when a key is missing, and the catch below adds the manifest path to the
        // message. flags, gemPacks and templates are therefore required.
        data.flags = manifest->at("flags").get<std::vector<std::string>>();
        data.gemPacks = manifest->at("gemPacks").get<int>();
        for (const auto& t : manifest->at("templates")) {
            TemplateEntry entry;
            entry.path = t.at("path").get<std::string>();
            // size is an array of width followed by height.
            entry.width = t.at("size").at(0).get<int>();
            entry.height = t.at("size").at(1).get<int>();
            // shows and usedBy may be left out and then become empty text, whereas path and size
            // must be present.
            entry.shows = t.value("shows", "");
            entry.usedBy = t.value("usedBy", "");
            data.templates.push_back(std::move(entry));
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(manifestPath.string() + ": " + e.what());
    }
    return data;
}

}  // namespace spritegen
