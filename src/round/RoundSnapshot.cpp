/*
 * Describes the current round as JSON: the field's bricks and tiles, a hash of that text, and a
 * short summary of the round's counters. All of it is read from Data::Ingame() and the current
 * GameManager at the time of the call, and nothing is changed. FieldHash runs over the exact text
 * Field produces, so another key, name or order gives another hash for the same field.
 */
#include "round/RoundSnapshot.h"

#include <string>

#include "round/GameBallManager.h"
#include "round/GameManager.h"
#include "round/RoundJournal.h"
#include "save/EnumNames.h"
#include "tables/IngameData.h"
#include "tables/TileData.h"

namespace RoundSnapshot {
namespace {

using Json = nlohmann::ordered_json;

// A value without a name is written as its number, so 7 becomes "7" and two unnamed values stay
// distinct.
template <class E>
std::string Name(E value) {
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

// Does nothing unless the brick is of the given class, so BrickJson can try the coloured classes
// one after another.
template <class Brick>
void AddColor(Json& j, const BaseBrickData& brick) {
    if (auto* kind = dynamic_cast<const Brick*>(&brick)) j["color"] = Name(kind->color);
}

Json BrickJson(const BaseBrickData& brick) {
    Json j;
    j["x"] = brick.posiX;
    j["y"] = brick.posiY;
    j["kind"] = Name(brick.type);
    // Set to null first, so the key is there for every brick and keeps its place before "hp";
    // ordered_json holds keys in the order they were added.
    j["color"] = nullptr;
    AddColor<GameNormalBrickData>(j, brick);
    AddColor<GameBigBrickData>(j, brick);
    AddColor<GameOpenCloseBrickData>(j, brick);
    j["hp"] = brick.hp;
    j["event"] = brick.eventType == BRICK_EVENT_TYPE::NONE ? Json(nullptr) : Json(Name(brick.eventType));
    auto* normal = dynamic_cast<const GameNormalBrickData*>(&brick);
    j["lock"] = normal && normal->isLock;
    if (auto* openClose = dynamic_cast<const GameOpenCloseBrickData*>(&brick))
        j["open"] = openClose->isOpen;
    else if (auto* transparent = dynamic_cast<const GameTransparentBrickData*>(&brick))
        j["open"] = transparent->isTransparent;
    else
        j["open"] = nullptr;
    return j;
}

}  // namespace

Json Field() {
    Json bricks = Json::array();
    Json tiles = Json::array();
    for (const auto& column : Data::Ingame().m_arrayTiles)
        for (const auto& tile : column) {
            // Empty cells are skipped, and so is anything that is neither a brick nor a buff. The
            // order of the grid fixes the order of the lists, and with it the hash.
            if (!tile) continue;
            if (auto* brick = tile->As<BaseBrickData>()) {
                bricks.push_back(BrickJson(*brick));
            } else if (auto* buff = tile->As<GameBuffData>()) {
                tiles.push_back(Json{{"x", buff->posiX}, {"y", buff->posiY}, {"kind", Name(buff->type)}});
            }
        }
    return Json{{"bricks", std::move(bricks)}, {"tiles", std::move(tiles)}};
}

uint64_t FieldHash() {
    const std::string text = Field().dump();
    // 64-bit FNV-1a: each byte is mixed in by XOR, then multiplied, with overflow wrapping.
    // Reading the text as unsigned char keeps bytes above 127 from being sign-extended.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

Json Round() {
    const auto& d = Data::Ingame();
    GameManager* manager = GameManager::Current();
    // Without a running game or ball manager, the volley and launch position are null and the rest
    // is still filled in.
    GameBallManager* balls = manager ? manager->m_ballManager : nullptr;
    Json j;
    j["turn"] = d.Turn();
    j["score"] = d.score;
    j["volley"] = balls ? Json(balls->GetBallCount()) : Json(nullptr);
    j["launchX"] = balls ? Json(balls->GetStartBallPosi().x) : Json(nullptr);
    j["roundGem"] = d.roundGem;
    j["splashEnergy"] = d.splashEnergyCount;
    // An ad continue counts as one more: a count of 2 with the ad used gives 3.
    j["continuesUsed"] = d.continueGemCount + (d.isEnableContinueAds ? 0 : 1);
    j["replay"] = RoundJournal::IsReplaying();
    return j;
}

}  // namespace RoundSnapshot
