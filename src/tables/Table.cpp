/*
 * Keeps one process-wide set of table holders and hands out references into it. LoadData fills the
 * vectors through TableLoad, and the accessors return the same holders before and after that.
 * Reset is registered with ProcessState during static initialisation, under its Tables stage, so
 * the tables are emptied together with other process-wide state.
 */
#include "tables/Table.h"

#include "platform/ProcessState.h"
#include "tables/TableLoad.h"

namespace Table {
namespace {

struct State {
    AchievementHolder achievement;
    BallHolder ball;
    BrickHolder brick;
    CoinPigHolder coinPig;
    DailyBonusHolder dailyBonus;
    HelpHolder help;
    ItemHolder item;
    LevelHolder level;
    MusicHolder music;
    PassHolder pass;
    PlayTimeHolder playTime;
    RewardHolder reward;
};

// Built on the first call, so a static initialiser in another file can use it whatever the
// initialisation order.
State& Current() {
    static State state;
    return state;
}

// Replaces the whole vector, so loading again does not append rows, and a file that fails clears
// the earlier ones. The record type follows from the field; nothing ties it to the path.
template <class Record>
void Load(std::vector<Record>& field, const char* path) {
    field = TableLoad<Record>{path}.GetValue();
}

}  // namespace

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
RewardHolder& Reward() {
    return Current().reward;
}

void LoadData() {
    State& s = Current();
    Load(s.achievement.tableAchievementGameServices, "achievement_gameservice");
    Load(s.ball.tableBalls, "ball");
    Load(s.brick.tableBricks, "brick");
    Load(s.brick.tableBrickShape, "brickShape");
    Load(s.brick.tableBrickHpPosi, "brickHpPosi");
    Load(s.coinPig.tableCoinPigs, "piggybank");
    Load(s.dailyBonus.dailyBonus, "dailyBonus");
    Load(s.help.tableHelps, "help");
    Load(s.item.tableItems, "item");
    Load(s.item.tableStartItems, "startItem");
    Load(s.level.tableLevels, "level");
    Load(s.music.tableMusics, "music");
    Load(s.pass.tablePasses, "pass");
    Load(s.playTime.tablePlayTimes, "playTime");
    Load(s.reward.tableDailyFreeRewards, "dailyFreeReward");
}

// Assigns into the same object: references to holders stay valid, but pointers to their rows do
// not.
void Reset() {
    Current() = State{};
}

}  // namespace Table

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Tables, "Table", &Table::Reset);
}  // namespace
