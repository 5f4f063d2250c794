/*
 * Builds the JSON text of one level map in memory, without touching the disk. Each brick and buff
 * first becomes a row string through WriteRow, and the two row lists are then joined into the "br"
 * and "bu" arrays.
 */
#include "MapFile.h"

#include <cstdio>

#include "JsonWriter.h"

namespace tablegen {

std::string MapFilePath(int level) {
    // The longest int takes 11 characters, giving 45 plus the terminator, so 64 is enough. Level
    // 42 is padded to 0042, while 12345 keeps all five digits.
    char name[64];
    std::snprintf(name, sizeof name, "resources/Table/Output/level_%04d.json", level);
    return name;
}

std::string WriteLevelMap(int level, int height, int width, const std::vector<MapBrick>& bricks,
                          const std::vector<MapBuff>& buffs) {
    std::vector<std::string> brickRows, buffRows;
    for (const auto& b : bricks) {
        brickRows.push_back(WriteRow(Row()
                                         .Int("x", b.x)
                                         .Int("y", b.y)
                                         .Int("hp", b.hp)
                                         .Int("w", b.w)
                                         .Int("h", b.h)
                                         .Int("t", Num(b.shape))
                                         .Int("c", b.color)
                                         .Int("r", b.rotation)
                                         .Int("e", Num(b.event))));
    }
    for (const auto& u : buffs)
        buffRows.push_back(WriteRow(Row().Int("x", u.x).Int("y", u.y).Int("buff", Num(u.type))));

    auto list = [](const std::vector<std::string>& rows) {
        std::string out = "[";
        // The comma goes before every row but the first, so none trails; an empty list becomes
        // "[]".
        for (size_t i = 0; i < rows.size(); ++i) out += (i ? ",\n    " : "\n    ") + rows[i];
        return out + (rows.empty() ? "]" : "\n  ]");
    };
    return "{\n  \"l\": " + std::to_string(level) + ",\n  \"h\": " + std::to_string(height) +
           ",\n  \"w\": " + std::to_string(width) + ",\n  \"br\": " + list(brickRows) +
           ",\n  \"bu\": " + list(buffRows) + "\n}\n";
}

}  // namespace tablegen
