/*
 * Prepares a round in the shared Data::Ingame() object and changes its counters while it is
 * played. SetLevel or SetClassic chooses the mode first, then InitData builds the field, from the
 * map table for a level or from generated rows for classic. Setters that have a listener list
 * notify it at once, so a listener may run in the middle of a longer change. FinishClassic hands a
 * classic round's outcome to Controller::Classic.
 */
#include "progression/ControllerIngame.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Saturate.h"
#include "progression/ConstData.h"
#include "progression/ControllerClassic.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerLevel.h"
#include "progression/RoundHalfEven.h"
#include "services/AnalyticsManager.h"
#include "tables/ClassicRows.h"
#include "tables/Data.h"
#include "tables/TableMap.h"

namespace Controller::Ingame {

platform::SharedListenerList<> m_eventChangeGameState{"m_eventChangeGameState"};
platform::SharedListenerList<> m_eventChangeScore{"m_eventChangeScore"};
platform::SharedListenerList<> m_eventChangeGemCount{"m_eventChangeGemCount"};
platform::SharedListenerList<> m_eventChangeFreeItem{"m_eventChangeFreeItem"};
platform::SharedListenerList<> m_eventChangeSplash{"m_eventChangeSplash"};
platform::SharedListenerList<> m_eventChangeGuardBrick{"m_eventChangeGuardBrick"};
platform::SharedListenerList<> m_eventChangeStartItem{"m_eventChangeStartItem"};

namespace {

Data::IngameData& Round() {
    return Data::Ingame();
}

constexpr int32_t kLevelsPerExtraBall = 15;

}  // namespace

void SetLevel(int32_t level) {
    const auto& levels = Data::Level().levelDatas;
    // A level past the table plays the last row: with a table ending at 300, asking for 301 gives
    // 300. This relies on the rows being in ascending order.
    Round().level = levels.empty() ? level : std::min(level, levels.back().level);
    Round().mode = ROUND_MODE::LEVEL;
}

void SetClassic(uint64_t seed) {
    Round().mode = ROUND_MODE::CLASSIC;
    Round().classicSeed = seed;
}

namespace {

// What every round starts from, level or classic.
void ResetRoundCounters() {
    // Runs after the field and star thresholds are in place, because the setters below notify
    // listeners that may read them.
    Data::IngameData& round = Round();
    round.brickCombo = 0;
    SetScore(0);
    round.addBallWithBuff = 0;
    round.enableAddBallWithItem = false;
    round.enableAddBallWithAds = false;
    SetGuardBrick(false);
    SetSplash(false, false);
    SetSplashEnergy(0);
    SetGemCount(0);
    InitContinueCount();
}

}  // namespace

namespace {
int32_t s_classicStartTurn = 1;
}  // namespace

// The value stays in force for later classic rounds until it is set again; anything below 1
// becomes 1.
void SetClassicStartTurn(int32_t turn) {
    s_classicStartTurn = std::max(turn, 1);
}

void InitClassicData() {
    Data::IngameData& round = Round();
    IngameBlockData blocks;
    const int32_t mapX = kClassicColumns;
    const int32_t mapY = Table::Map::GetMapY(mapX);
    // A round that starts later (a developer's look at turn T) holds the rows of its last turns.
    const int32_t startTurn = s_classicStartTurn;
    const int32_t rows = std::min(startTurn, kClassicStartRowsShown);
    // Every queue holds empty entries and then the first rows, so the field's first fill leaves it
    // empty but for its top rows.
    blocks.m_arrayLineTiles.resize(static_cast<size_t>(mapX));
    // With a mapY of 12 and 3 starting rows, each queue gets 9 empty entries here and the loop
    // below adds the 3 rows. rows must not exceed mapY, or the unsigned size would wrap.
    for (auto& line : blocks.m_arrayLineTiles)
        line.arrayTiles.assign(static_cast<size_t>(mapY - rows), nullptr);
    blocks.m_arrayTiles.assign(static_cast<size_t>(mapX),
                               std::vector<std::shared_ptr<GameTileData>>(static_cast<size_t>(mapY)));
    // Replaces only the IngameBlockData part of the round. It must come before the rows are added,
    // since AddClassicRow appends to the round's own queues.
    static_cast<IngameBlockData&>(round) = std::move(blocks);
    round.mapX = mapX;
    round.mapY = mapY;
    const LevelData* reached = Data::Level().GetLastOpenLevelData();
    round.classicKinds = ClassicRows::MetKinds(reached ? reached->level : 1);
    round.classicBestTurnBefore = Controller::Classic::GetBestTurn();
    round.isClassicFinished = false;
    round.isFirstClearMap = false;
    round.freeItemInfo.reset();
    round.m_listEnableStartItem.clear();
    round.secondStarScore = 0;
    round.maxStarScore = 0;
    // AddClassicRow asks the round for its turn, so round.round is set ahead of each row. Starting
    // at turn 10 with 4 rows makes turns 7 to 10 and leaves round.round at 9.
    for (int32_t turn = startTurn - rows + 1; turn <= startTurn; ++turn) {
        round.round = turn - 1;
        AddClassicRow(std::vector<bool>(static_cast<size_t>(mapX), true));
    }
    // The reset zeroes addBallWithBuff, so the balls of a later start are set after it; turn 1
    // gives 0.
    ResetRoundCounters();
    round.addBallWithBuff = startTurn - 1;  // as if every +1 ball so far was collected
    m_eventChangeStartItem.Notify();
}

// freeTopColumns needs an entry for each column of the row. A column marked false gets nothing, so
// its queue does not grow this turn.
void AddClassicRow(const std::vector<bool>& freeTopColumns) {
    Data::IngameData& round = Round();
    const int32_t turn = round.Turn();
    // The last argument is the row's place in the queues of a round begun at turn 1: with a mapY
    // of 12, turn 1 gives 11, the slot behind eleven empty entries.
    const auto row = ClassicRows::MakeRow(round.classicSeed, turn, freeTopColumns, round.classicKinds,
                                          turn + round.mapY - 2);
    for (size_t x = 0; x < row.size() && x < round.m_arrayLineTiles.size(); ++x) {
        if (!freeTopColumns[x]) continue;
        round.m_arrayLineTiles[x].arrayTiles.push_back(row[x]);
        // The cast gives null for empty entries and for tiles that are not bricks, which keeps
        // them off the mission list.
        if (auto brick = std::dynamic_pointer_cast<BaseBrickData>(row[x]))
            round.m_listMissionBrick.push_back(brick);
    }
}

void FinishClassic() {
    Data::IngameData& round = Round();
    if (!round.IsClassic() || round.isClassicFinished) return;
    // Set before FinishRound, which credits gems, so a repeated or nested call returns early and
    // the round is paid once.
    round.isClassicFinished = true;
    Controller::Classic::FinishRound(round.Turn(), round.score, round.classicBestTurnBefore);
}

bool InitData() {
    Data::IngameData& round = Round();
    if (round.IsClassic()) {
        InitClassicData();
        return true;
    }
    const LevelData* levelData = Data::Level().GetLevelData(round.level);
    if (!levelData) {
        platform::Log::Error(platform::Log::Format("InitData: level {0} is not in the level table",
                                                   {std::to_string(round.level)}));
        return false;
    }
    const std::optional<TableMap> tableMap = Table::Map::GetTableMap(round.level);
    if (!tableMap) return false;  // the map loader has logged why

    // Built in a local so that the round's own blocks are replaced only once SetBlockData has
    // succeeded.
    IngameBlockData blocks;
    if (!SetBlockData(*tableMap, blocks)) return false;

    round.isFirstClearMap = levelData->saveData->state == LOCK_STATE::OPEN;
    round.mapX = tableMap->w;
    round.mapY = Table::Map::GetMapY(tableMap->w);
    SetFreeItemState();
    static_cast<IngameBlockData&>(round) = std::move(blocks);
    // Reads the round's mission bricks, so it has to follow the move of the blocks.
    SetScoreStarPoint();
    ResetRoundCounters();
    return true;
}

void ChangeState(GAME_STATE state) {
    Round().m_state = state;
    m_eventChangeGameState.Notify();
}

void SetScore(int32_t score) {
    Round().score = score;
    m_eventChangeScore.Notify();
}

void AddScore(int32_t score) {
    // A sum beyond the int32_t range stays at the limit instead of wrapping to a negative score.
    Round().score = platform::SaturatingAdd(Round().score, score);
    m_eventChangeScore.Notify();
}

void SetAddBallWithItem(bool isEnable) {
    Round().enableAddBallWithItem = isEnable;
}
void SetAddBallWithAds(bool isEnable) {
    Round().enableAddBallWithAds = isEnable;
}
void SetBuffBall(int32_t count) {
    Round().addBallWithBuff = count;
}
void AddBuffBall(int32_t count) {
    Round().addBallWithBuff += count;
}

// The list holds a type at most once, and the equip event is sent only when it is really added.
// Listeners are notified even if nothing changed.
void SetFirstUseItem(START_ITEM_TYPE type, bool isEnable) {
    auto& list = Round().m_listEnableStartItem;
    const auto found = std::find(list.begin(), list.end(), type);
    if (isEnable && found == list.end()) {
        list.push_back(type);
        AnalyticsManager::Instance().EquipStartItem(Round().level, type);
    } else if (!isEnable && found != list.end()) {
        list.erase(found);
    }
    m_eventChangeStartItem.Notify();
}

void UseStartItem() {
    // A copy: the inventory listeners may look at the list while it is walked.
    const std::vector<START_ITEM_TYPE> chosen = Round().m_listEnableStartItem;
    for (START_ITEM_TYPE type : chosen) Controller::Item::UseStartItem(type, 1);
    AnalyticsManager::Instance().UseStartItem(Round().level, chosen);
    // Emptying the list means a second call finds no items to consume.
    RemoveStartItem();
}

void RemoveStartItem() {
    Round().m_listEnableStartItem.clear();
    m_eventChangeStartItem.Notify();
}

void UseFreeItem(ITEM_TYPE type) {
    std::optional<FreeItemInfo>& info = Round().freeItemInfo;
    if (!info || info->type != type || info->state != FREE_ITEM_STATE::ENABLE_FREE) return;
    // The count is compared, not lowered: a count of 1 ends the free use now, while any other
    // count leaves the item free.
    if (info->count == 1) info->state = FREE_ITEM_STATE::NOT_FREE;
    m_eventChangeFreeItem.Notify();
}

void SetPrevSplashEnergy() {
    Round().prevSplashEnergyCount = Round().splashEnergyCount;
}

void SetSplashEnergy(int32_t count) {
    Round().splashEnergyCount = count;
    m_eventChangeSplash.Notify();
}

void AddSplashEnergy() {
    // Energy stops at the maximum of 5, so a gain at 5 changes nothing.
    Round().splashEnergyCount = std::min(Round().splashEnergyCount + 1, ConstData::splashEnergyMaxCount);
    Controller::Level::SetEnableAdsSplash(false);
    m_eventChangeSplash.Notify();
}

// The advert path sets the splash directly and leaves the energy alone. The other path needs full
// energy and spends it: 5 drops to 0 and the splash comes on, whereas a request at 3 keeps the
// energy and turns the splash off.
void SetSplash(bool isEnable, bool isAds) {
    Data::IngameData& round = Round();
    if (isAds) {
        round.enableSplash = isEnable;
        if (isEnable) Controller::Level::SetEnableAdsSplash(false);
    } else if (isEnable && round.splashEnergyCount >= ConstData::splashEnergyMaxCount) {
        SetSplashEnergy(0);
        // Taken after the energy is zeroed, so the previous count is 0 as well.
        SetPrevSplashEnergy();
        round.enableSplash = true;
    } else {
        round.enableSplash = false;
    }
    m_eventChangeSplash.Notify();
}

void SetGuardBrick(bool isActive) {
    Round().enableGuardBrick = isActive;
    m_eventChangeGuardBrick.Notify();
}

void SetGemCount(int32_t count) {
    Round().gemCount = count;
    m_eventChangeGemCount.Notify();
}

void AddGemCount(int32_t count) {
    Round().gemCount += count;
    m_eventChangeGemCount.Notify();
}

// Unlike gemCount, roundGem changes without a notification.
void SetRoundGem(int32_t count) {
    Round().roundGem = count;
}
void AddRoundGem(int32_t count) {
    Round().roundGem += count;
}

void InitContinueCount() {
    Round().continueGemCount = 0;
    Round().isEnableContinueAds = true;
}

void Continue(bool isAds) {
    // Classic allows one continue in all, so paying with gems uses up the advert too.
    if (Round().IsClassic()) Round().isEnableContinueAds = false;
    if (isAds)
        Round().isEnableContinueAds = false;
    else
        Round().continueGemCount += 1;
}

bool IsEnableContinue() {
    const Data::IngameData& round = Round();
    if (round.IsClassic()) return round.isEnableContinueAds && round.continueGemCount == 0;
    // A level allows one advert continue plus one gem continue per price: three prices give four
    // in total, in whatever order they are used.
    return round.isEnableContinueAds ||
           round.continueGemCount < static_cast<int32_t>(round.arrayContinueGem.size());
}

// The price follows the number of gem continues already bought. 0 means there is no gem price
// left, not a free continue; in a level IsEnableContinue may still be true through the advert.
int32_t GetContinueGemPrice() {
    const Data::IngameData& round = Round();
    if (round.IsClassic() && !IsEnableContinue()) return 0;
    const auto index = static_cast<size_t>(std::max(round.continueGemCount, 0));
    return index < round.arrayContinueGem.size() ? round.arrayContinueGem[index] : 0;
}

int32_t GetAddballCountByClearLevel() {
    const LevelData* lastClear = Data::Level().GetLastClearLevelData();
    // Whole steps of 15 levels count: level 14 gives 0, level 47 gives 3.
    return lastClear ? lastClear->level / kLevelsPerExtraBall : 0;
}

void SetScoreStarPoint() {
    Data::IngameData& round = Round();
    int32_t potential = 0;
    int32_t counted = 0;
    for (const auto& brick : round.m_listMissionBrick) {
        if (brick->type == BRICK_SHAPE::unbreakable) continue;
        counted += 1;
        // The nth counted brick is worth 10 * n, so 20 bricks make 2100; the rates of 10 and 5 per
        // cent then put the thresholds at 210 and 105.
        potential += 10 * counted;
    }
    const auto p = static_cast<float>(potential);
    round.maxStarScore = RoundHalfEven(p * ConstData::threeStarScoreRate / 100.f);
    round.secondStarScore = RoundHalfEven(p * ConstData::twoStarScoreRate / 100.f);
}

// Only the level at which an item opens offers it free; on other levels the reset removes what an
// earlier round left.
void SetFreeItemState() {
    Data::IngameData& round = Round();
    const ItemData* item = Data::Item().GetItemDataByOpenLevel(round.level);
    if (item)
        round.freeItemInfo = FreeItemInfo(item->type, item->isUseInfiniteInGuide);
    else
        round.freeItemInfo.reset();
}

}  // namespace Controller::Ingame
