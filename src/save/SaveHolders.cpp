/*
 * Keeps one process-wide set of save holders and gives access to it through one function per
 * holder. Those functions all reach the same object through Current(), which builds it on first
 * use. The lookups share FindOrAppend, so asking for an unknown index is also a write: it adds a
 * record to the list. Reset, registered with the process state for the Save stage, puts a new set
 * in place of the old.
 */
#include "save/SaveHolders.h"

#include "platform/ProcessState.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"

namespace Save {
namespace {

struct State {
    AchievementHolder achievement;
    BallHolder ball;
    CoinPigHolder coinPig;
    DailyBonusHolder dailyBonus;
    DailyFreeHolder dailyFree;
    ItemHolder item;
    LevelHolder level;
    MusicHolder music;
    PassHolder pass;
    PlayTimeHolder playTime;
    // Runs while Current() is still constructing its static, so NewSaveSetting must not call a
    // holder accessor: re-entering that initialisation is undefined behaviour.
    SettingHolder setting{NewSaveSetting()};
    UserDataHolder userData;
    ClassicHolder classic;
};

State& Current() {
    static State state;
    return state;
}

// The first record whose key matches, else a new one appended to the list.
template <class Record, class Matches, class MakeNew>
Record& FindOrAppend(SaveList<Record>& list, Matches matches, MakeNew makeNew) {
    for (auto& record : list)
        if (matches(record)) return record;
    // Appending to a deque keeps references but invalidates iterators, so do not call a lookup
    // that may append while iterating over the same list.
    return list.emplace_back(makeNew());
}

}  // namespace

SaveAchievement& AchievementHolder::GetSaveAchievement(int32_t index) {
    return FindOrAppend(
        saveAchievements, [&](const SaveAchievement& r) { return r.index == index; },
        [&] { return SaveAchievement{.index = index}; });
}

SaveBall& BallHolder::GetSaveBall(int32_t index) {
    return FindOrAppend(
        saveBalls, [&](const SaveBall& r) { return r.index == index; },
        [&] { return SaveBall{.index = index}; });
}

SaveItem& ItemHolder::GetSaveItem(int32_t index, int32_t count) {
    // The count matters only when the record is created: GetSaveItem(3, 5) on an empty list stores
    // 5, and a later GetSaveItem(3, 9) returns that record with its count untouched.
    return FindOrAppend(
        itemSaves, [&](const SaveItem& r) { return r.index == index; },
        [&] { return SaveItem{.index = index, .state = LOCK_STATE::CLOSE, .count = count}; });
}

SaveStartItem& ItemHolder::GetSaveStartItem(int32_t index, int32_t count) {
    return FindOrAppend(
        saveStartItems, [&](const SaveStartItem& r) { return r.index == index; },
        [&] { return SaveStartItem{.index = index, .state = LOCK_STATE::CLOSE, .count = count}; });
}

SaveMusic& MusicHolder::GetSaveMusic(int32_t index, int32_t requiredLevel) {
    return FindOrAppend(
        saveMusics, [&](const SaveMusic& r) { return r.index == index; },
        [&] {
            // Decided once, at creation: a track first looked up with requiredLevel 10 stays CLOSE
            // here even if a later call passes 0.
            return SaveMusic{.index = index,
                             .state = requiredLevel == 0 ? LOCK_STATE::COMPLETE : LOCK_STATE::CLOSE};
        });
}

SavePass& PassHolder::GetSavePass(int32_t index) {
    return FindOrAppend(
        savePasses, [&](const SavePass& r) { return r.index == index; },
        [&] { return SavePass{.index = index}; });
}

SavePlayTime& PlayTimeHolder::GetSavePlayTime(int32_t index) {
    return FindOrAppend(
        savePlayTimes, [&](const SavePlayTime& r) { return r.index == index; },
        [&] { return SavePlayTime{.index = index}; });
}

AchievementHolder& Achievement() {
    return Current().achievement;
}
BallHolder& Ball() {
    return Current().ball;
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
SettingHolder& Setting() {
    return Current().setting;
}
UserDataHolder& UserData() {
    return Current().userData;
}
ClassicHolder& Classic() {
    return Current().classic;
}

SaveSetting NewSaveSetting() {
    SaveSetting setting;
    setting.language = LanguageFromCode(DeviceLanguageCode());
    return setting;
}

void Reset() {
    // Assigns into the existing object, so references to the holders stay valid while references
    // to records in their lists do not. The device language is read again for the new setting.
    Current() = State{};
}

}  // namespace Save

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Save, "Save", &Save::Reset);
}  // namespace
