#pragma once
// The round state: everything that describes the round now being played (one play of one level).
// It lives for the whole process; Controller::Ingame::InitData re-initialises it for each round,
// and nothing clears it when a round ends, so the result screen still reads the finished round.
// Most fields are written only through Controller::Ingame, which notifies the listeners.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tables/BlockData.h"
#include "tables/ClassicRows.h"
#include "tables/GameState.h"
#include "tables/ItemTypes.h"
#include "tables/TileData.h"

enum class FREE_ITEM_STATE : int32_t { NOT_FREE = 0, ENABLE_FREE = 1, INFINITE_FREE = 2 };

template <>
struct EnumNames<FREE_ITEM_STATE> {
    static constexpr std::string_view type = "FREE_ITEM_STATE";
    static constexpr std::array<std::string_view, 3> names{"NOT_FREE", "ENABLE_FREE", "INFINITE_FREE"};
};

// The item a level lends for free: once, or without limit while the round lasts.
struct FreeItemInfo {
    ITEM_TYPE type = ITEM_TYPE::REDUCE_HP;
    FREE_ITEM_STATE state = FREE_ITEM_STATE::NOT_FREE;
    int32_t count = 0;  // 1 with one free use, 0 when infinite

    FreeItemInfo() = default;
    FreeItemInfo(ITEM_TYPE itemType, bool isInfinite)
        : type(itemType),
          state(isInfinite ? FREE_ITEM_STATE::INFINITE_FREE : FREE_ITEM_STATE::ENABLE_FREE),
          count(isInfinite ? 0 : 1) {}
};

// What a round plays: a level's map, or the classic mode's endless rows.
enum class ROUND_MODE : int32_t { LEVEL = 0, CLASSIC = 1 };

template <>
struct EnumNames<ROUND_MODE> {
    static constexpr std::string_view type = "ROUND_MODE";
    static constexpr std::array<std::string_view, 2> names{"LEVEL", "CLASSIC"};
};

namespace Data {

// The tile fields built from the level map (m_listMissionBrick, m_arrayLineTiles, m_arrayTiles,
// round, isBombMap) come from IngameBlockData, so the map conversion fills them in place.
struct IngameData : IngameBlockData {
    // Gem price of the 1st to 5th continue bought with gems in one round.
    std::array<int32_t, 5> arrayContinueGem{200, 300, 400, 500, 1000};
    int32_t level = 0;       // 1-based level number
    uint64_t roundSeed = 0;  // the random stream's seed, set as the round starts (RoundStart)
    // Bumped by everything that moves a volley on: damage to a brick, a tile taken, a gate passed
    // by a ball for the first time, a ball landing. The volley's safety net watches it.
    int64_t volleyProgress = 0;
    GAME_STATE m_state = GAME_STATE::NONE;

    // Laser tiles added to the field during the turn; an undo removes them again.
    std::vector<std::shared_ptr<GameBuffData>> m_listAddtiveLaserBuff;
    // Tiles taken out of the grid during the turn, in removal order; an undo puts them back.
    std::vector<std::shared_ptr<GameTileData>> m_listPrevRemoveTiles;

    float random90 = 0;           // degrees; sweeps within [-45, 45] (give or take one physics step's sweep)
    float random360 = 0;          // degrees; falls without bound
    int32_t addBallWithBuff = 0;  // balls gained from add-ball tiles this round
    bool enableAddBallWithItem = false;  // the add-ball item acts in the current turn
    bool enableAddBallWithAds = false;   // the advert bonus balls act for this round
    int32_t score = 0;
    int32_t secondStarScore = 0;        // score for the second star
    int32_t maxStarScore = 0;           // score for the third star
    int32_t brickCombo = 0;             // bricks broken since the turn's aiming began
    int32_t gemCount = 0;               // gems won whose flight to the counter is still running
    int32_t roundGem = 0;               // gems credited to the player during the current turn
    int32_t splashEnergyCount = 0;      // 0 .. ConstData::splashEnergyMaxCount
    int32_t prevSplashEnergyCount = 0;  // energy at the end of the last turn (a replay restores it)
    bool enableSplash = false;          // the coming or running volley is a splash volley
    bool enableGuardBrick = false;      // the guardian item's bricks stand on the field
    std::vector<START_ITEM_TYPE> m_listEnableStartItem;  // start items chosen for this round
    int32_t mapX = 0;                                    // columns of the field
    int32_t mapY = 0;                                    // rows of the field
    bool isFirstClearMap = false;                        // the level had not been cleared before this round
    bool isEnableContinueAds = false;                    // the one advert continue is still available
    int32_t continueGemCount = 0;                        // continues bought with gems this round
    std::optional<FreeItemInfo> freeItemInfo;            // the item this level lends for free, if any

    // The classic mode (mode CLASSIC; `level` is then unused). `round` counts the turn advances,
    // so the turn being played is round + 1.
    ROUND_MODE mode = ROUND_MODE::LEVEL;
    uint64_t classicSeed = 0;           // the rows' seed (ClassicRows::MakeRow)
    ClassicKinds classicKinds;          // what the rows may bring from turn 30 on
    int32_t classicBestTurnBefore = 0;  // the best turn when the round started
    bool isClassicFinished = false;     // the round's end is booked (gems, best, reports)

    bool IsClassic() const { return mode == ROUND_MODE::CLASSIC; }
    int32_t Turn() const { return round + 1; }
};

IngameData& Ingame();

// The round state back to its process-start values.
void ResetIngame();

}  // namespace Data
