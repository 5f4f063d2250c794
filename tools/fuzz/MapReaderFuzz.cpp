// Feeds arbitrary text to the level map reader. Besides "no crash, no undefined behaviour, no
// runaway memory" it checks what must hold for every map the reader accepts: the map passes its
// own check, its field is no wider than a round shows, what a round allocates for it stays
// bounded, and the round's tile records can be built from it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Log.h"
#include "tables/BlockData.h"
#include "tables/TableMap.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Log::Capture quiet;  // refusals are expected; keep them off stderr
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto map = Table::Map::ParseTableMap(text, "fuzzed map");
    if (!map) return 0;
    Require(!Table::Map::CheckTableMap(*map));
    Require(map->w >= 1 && map->w <= Table::Map::kMaxMapWidth && map->h >= 0);
    const int64_t rows = Table::Map::GetMapY(map->w);
    Require(int64_t{map->w} * (map->h + rows) <= int64_t{1} << 22);
    IngameBlockData built;
    Require(Controller::Ingame::SetBlockData(*map, built));
    Require(built.m_arrayTiles.size() == static_cast<size_t>(map->w));
    return 0;
}
