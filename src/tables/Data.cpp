/*
 * Keeps the game's runtime holders in one process-wide object and answers lookups in them. The
 * namespace accessors go through Current(), which builds that object on first use; LoadData then
 * refills its data fields from the builders, and Reset replaces the whole content. Until LoadData
 * has run, the record arrays are empty, so lookups by key give nullptr. The keyed getters share
 * FindFirst and hand out pointers into the vectors, so callers must fetch them again after a
 * reload or reset.
 */
#include "tables/Data.h"

#include "platform/ProcessState.h"
#include "platform/Saturate.h"
#include "save/SaveHolders.h"
#include "tables/DataLoad.h"

namespace Data {
namespace {

// The five single-record members run their builders as initialisers, so a fresh State{} already
// has those values while the vectors start empty. A new single-record holder needs the same kind
// of initialiser if Reset is to leave it filled.
struct State {
    AchievementHolder achievement;
    BallHolder ball;
    BrickHolder brick;
    CoinPigHolder coinPig{.coinPigData = DataLoadCoinPig().GetValue()};
    DailyBonusHolder dailyBonus{.dailyBonusData = DataLoadDailyBonus().GetValue()};
    DailyFreeHolder dailyFree{.dailyFreeData = DataLoadDailyFree().GetValue()};
    HelpHolder help;
    ItemHolder item;
    LevelHolder level;
    MusicHolder music;
    PassHolder pass;
    PlayTimeHolder playTime;
    RankHolder rank;
    SettingHolder setting{.settingData = DataLoadSetting().GetValue()};
    UserHolder user{.userData = DataLoadUser().GetValue()};
};

State& Current() {
    // Constructed on the first call, which runs the five builders above. None of them may call
    // back into an accessor of this namespace, because re-entering the initialisation of a local
    // static is undefined behaviour.
    static State state;
    return state;
}

template <class Record, class Key>
Record* FindFirst(std::vector<Record>& records, Key matches) {
    // The loop variable must be a reference: the address handed out is that of the element in the
    // vector, not of a copy.
    for (auto& record : records)
        if (matches(record)) return &record;
    return nullptr;
}

}  // namespace

// The returned reference outlives reloads, since LoadData and Reset assign into the same State
// object; only pointers to records go stale.
AchievementHolder& Achievement() {
    return Current().achievement;
}
BallHolder& Ball() {
    return Current().ball;
}
BrickHolder& Brick() {
    return Current().brick;
}
CoinPigHolder& CoinPig() {
    return Current().coinPig;
}
DailyBonusHolder& DailyBonus() {
    return Current().dailyBonus;
}
DailyFreeHolder& DailyFree() {
    return Current().dailyFree;
}
HelpHolder& Help() {
    return Current().help;
}
ItemHolder& Item() {
    return Current().item;
}
LevelHolder& Level() {
    return Current().level;
}
MusicHolder& Music() {
    return Current().music;
}
PassHolder& Pass() {
    return Current().pass;
}
PlayTimeHolder& PlayTime() {
    return Current().playTime;
}
RankHolder& Rank() {
    return Current().rank;
}
SettingHolder& Setting() {
    return Current().setting;
}
UserHolder& User() {
    return Current().user;
}

const std::string& AchievementHolder::GetLeaderboardID() const {
    static const std::string id = "riffbreak.leaderboard.highest_level";
    return id;
}

const std::string& AchievementHolder::GetClassicLeaderboardID() const {
    static const std::string id = "riffbreak.leaderboard.classic_best_turn";
    return id;
}

std::string AchievementHolder::GetClassicAchievementID(int32_t turn) const {
    std::string digits = std::to_string(turn);
    // Pads to four digits: 50 becomes "0050" and gives riffbreak.classic_turn_0050. The size test
    // also keeps the unsigned 4 - digits.size() from wrapping for longer numbers, which pass
    // unchanged.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return "riffbreak.classic_turn_" + digits;
}

BallData* BallHolder::GetBallData(int32_t index) {
    return FindFirst(ballDatas, [&](const BallData& b) { return b.index == index; });
}

BallData* BallHolder::GetSelectBall() {
    return FindFirst(ballDatas, [](const BallData& b) { return b.saveData && b.saveData->isSelect; });
}

BrickData* BrickHolder::GetBrickData(BRICK_SHAPE type) {
    return FindFirst(bricks, [&](const BrickData& b) { return b.type == type; });
}

BrickShapeData* BrickHolder::GetBrickShapeData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation) {
    // Both keys must match, so a shape stored only for ROTATION_0 gives nullptr for the other
    // rotations.
    return FindFirst(brickShape,
                     [&](const BrickShapeData& s) { return s.type == type && s.rotation == rotation; });
}

BrickHpPosiData* BrickHolder::GetBrickHpPosiData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation) {
    return FindFirst(brickHpPosi,
                     [&](const BrickHpPosiData& p) { return p.type == type && p.rotation == rotation; });
}

CoinPigLevelData* CoinPigHolder::GetCoinPigLevelData(int32_t index) {
    return FindFirst(m_arrayCoinPigLevels, [&](const CoinPigLevelData& l) { return l.index == index; });
}

DailyBonusRewardData* DailyBonusHolder::GetDailyBonusReward(int32_t index) {
    return FindFirst(dailyBonusRewardDatas, [&](const DailyBonusRewardData& r) { return r.index == index; });
}

DailyFreeRewardData* DailyFreeHolder::GetDailyFreeRewardData(int32_t index) {
    return FindFirst(dailyFreeRewardDatas, [&](const DailyFreeRewardData& r) { return r.index == index; });
}

int32_t DailyFreeHolder::GetTotalDailyFreeReward() const {
    int32_t total = 0;
    // SaturatingAdd is used instead of a plain + because signed overflow of int32_t is undefined.
    for (const auto& row : dailyFreeRewardDatas) total = platform::SaturatingAdd(total, row.rewardCount);
    return total;
}

ItemData* ItemHolder::GetItemData(ITEM_TYPE type) {
    return FindFirst(items, [&](const ItemData& i) { return i.type == type; });
}

ItemData* ItemHolder::GetItemDataByOpenLevel(int32_t openLevel) {
    return FindFirst(items, [&](const ItemData& i) { return i.openLevel == openLevel; });
}

StartItemData* ItemHolder::GetStartItemData(START_ITEM_TYPE type) {
    return FindFirst(startItems, [&](const StartItemData& i) { return i.type == type; });
}

StartItemData* ItemHolder::GetStartItemDataByOpenLevel(int32_t openLevel) {
    return FindFirst(startItems, [&](const StartItemData& i) { return i.openLevel == openLevel; });
}

LevelData* LevelHolder::GetLevelData(int32_t level) {
    return FindFirst(levelDatas, [&](const LevelData& l) { return l.level == level; });
}

LevelData* LevelHolder::GetLastOpenLevelData() {
    // Despite the method's name the scan runs forward: with COMPLETE, OPEN, OPEN the second level
    // is returned.
    if (auto* open = FindFirst(levelDatas, [](const LevelData& l) {
            return l.saveData && l.saveData->state == LOCK_STATE::OPEN;
        }))
        return open;
    return GetLastClearLevelData();
}

LevelData* LevelHolder::GetLastClearLevelData() {
    // Scans from the back, so COMPLETE, COMPLETE, CLOSE gives the second level; &*it turns the
    // reverse iterator into a plain pointer to that record.
    for (auto it = levelDatas.rbegin(); it != levelDatas.rend(); ++it)
        if (it->saveData && it->saveData->state == LOCK_STATE::COMPLETE) return &*it;
    return levelDatas.empty() ? nullptr : &levelDatas.front();
}

MusicData* MusicHolder::GetMusicData(int32_t index) {
    return FindFirst(musicDatas, [&](const MusicData& m) { return m.index == index; });
}

PassData* PassHolder::GetPassData(int32_t index) {
    return FindFirst(passDatas, [&](const PassData& p) { return p.index == index; });
}

bool PassHolder::isEnablePassLevel(int32_t level) const {
    // Has its own loop because FindFirst takes a non-const vector and this method is const.
    for (const auto& row : passDatas)
        if (row.level == level) return true;
    return false;
}

PlayTimeData* PlayTimeHolder::GetPlayTimeData(int32_t index) {
    return FindFirst(playTimeDatas, [&](const PlayTimeData& p) { return p.index == index; });
}

void LoadData() {
    // Fields are assigned one by one, since assigning a whole State{} would also clear the
    // counters and alerts. On the very first call Current() has just run the five single-record
    // builders, and they run again below.
    State& s = Current();
    s.achievement.achievementGameServiceDatas = DataLoadAchievementGameService().GetValue();
    s.ball.ballDatas = DataLoadBall().GetValue();
    s.brick.bricks = DataLoadBrick().GetValue();
    s.brick.brickShape = DataLoadBrickShape().GetValue();
    s.brick.brickHpPosi = DataLoadBrickHpPosi().GetValue();
    s.coinPig.coinPigData = DataLoadCoinPig().GetValue();
    s.coinPig.m_arrayCoinPigLevels = DataLoadCoinPigLevel().GetValue();
    s.dailyBonus.dailyBonusData = DataLoadDailyBonus().GetValue();
    s.dailyBonus.dailyBonusRewardDatas = DataLoadDailyBonusReward().GetValue();
    s.dailyFree.dailyFreeData = DataLoadDailyFree().GetValue();
    s.dailyFree.dailyFreeRewardDatas = DataLoadDailyFreeReward().GetValue();
    s.help.helpDatas = DataLoadHelp().GetValue();
    s.item.items = DataLoadItem().GetValue();
    s.item.startItems = DataLoadStartItem().GetValue();
    s.level.levelDatas = DataLoadLevel().GetValue();
    s.music.musicDatas = DataLoadMusic().GetValue();
    s.music.listOpenMusic.clear();  // it pointed into the records just replaced
    s.pass.passDatas = DataLoadPass().GetValue();
    s.playTime.playTimeDatas = DataLoadPlayTime().GetValue();
    s.rank.arrayFlags = DataLoadFlag().GetValue();
    s.rank.rankDatas = DataLoadRank().GetValue();
    s.setting.settingData = DataLoadSetting().GetValue();
    s.user.userData = DataLoadUser().GetValue();
}

void Reset() {
    // The initialisers of State run here, so the save holders must already be the ones the
    // single-record wrappers are to point at.
    Current() = State{};
}

}  // namespace Data

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Data, "Data", &Data::Reset);
}  // namespace
