#pragma once
// What the pictures depend on outside the tool: the game's tables (ball skins, music tracks,
// help pages, brick outlines) read from the resource folder at generation time, so art and
// data stay in step, and the manifest of template pictures.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Shape.h"

namespace spritegen {

// Counts of the enumerations the sprite paths are made from.
inline constexpr int kBrickColorCount = 9;     // BRICK_COLOR_TYPE blue .. yellow
inline constexpr int kBrickShapeCount = 9;     // BRICK_SHAPE square .. bomb
inline constexpr int kBrickEventCount = 17;    // BRICK_EVENT_TYPE bomb .. saw_left (NONE excluded)
inline constexpr int kBuffTypeCount = 25;      // BUFF_TYPE ADD_BALL_1 .. SPLASH_BALL (NONE excluded)
inline constexpr int kItemTypeCount = 4;       // ITEM_TYPE
inline constexpr int kStartItemTypeCount = 3;  // START_ITEM_TYPE

extern const char* const kBrickShapeNames[kBrickShapeCount];
extern const char* const kBrickEventNames[kBrickEventCount];
extern const char* const kBuffTypeNames[kBuffTypeCount];

struct BallRow {
    int index = 0;
    int size = 1;  // 1 small, 2 medium, 3 large
};

struct HelpRow {
    int index = 0;
    std::string nameKey, guideKey;
};

struct TemplateEntry {
    std::string path, shows, usedBy;
    int width = 0, height = 0;
};

struct GameData {
    std::vector<BallRow> balls;
    std::vector<int> musicIndices;
    std::vector<HelpRow> help;
    // Brick outlines in world units around the cell centre, y up, keyed by (shape, rotation).
    std::map<std::pair<int, int>, std::vector<Vec>> outlines;
    std::vector<std::string> flags;
    int gemPacks = 0;
    std::vector<TemplateEntry> templates;
    std::vector<std::string> notes;  // what fell back to defaults, for the log
};

// Reads the tables under `resourceRoot`/Table (defaults where a table is missing) and the
// manifest. Throws std::runtime_error with the file name and the fault for a bad file.
GameData LoadGameData(const std::filesystem::path& resourceRoot, const std::filesystem::path& manifest);

// The outline of a shape in rotation 0: from the table when it has one, else the standard cell outline.
std::vector<Vec> OutlineOf(const GameData& data, int shape);

// The subject a help page illustrates: "brick:<shape>", "event:<event>" or "buff:<type>".
std::string HelpSubject(const HelpRow& row, size_t position);

}  // namespace spritegen
