/*
 * Describes save records at compile time as tuples of Field descriptors, so that generic code can
 * read, write and check a record without naming its members. The record type picks its
 * RecordFields specialisation, ForEachField hands the descriptors to a callback one after another,
 * and the callback reaches the value through the member pointer. OutOfRange takes the same
 * descriptor to check that value. A member is visible to such code only through its entry in the
 * tuple, and the entry's position decides when it is visited.
 */
#pragma once
// The field lists of the save records, in file order, with the class names the binary files
// use, and the range every whole-number field must lie in (SaveRanges.h). The binary and JSON
// codecs are written once against these lists; a value outside its range makes the record
// unreadable, as a value of the wrong kind does.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "save/SaveRanges.h"
#include "save/SaveRecords.h"

namespace Save::detail {

// T differs from field to field, which is why the lists are tuples and not arrays. A descriptor
// holds a pointer to member and no value, so one constant list serves every object of its record
// type, for reading as well as writing.
template <class Record, class T>
struct Field {
    std::string_view name;
    T Record::*member;
    SaveRange range{};  // whole numbers only
    // A member added after files were written: a file without it keeps the record's default.
    bool optional = false;
};

// Declared without a body, so ForEachField does not compile for a record type that has no
// specialisation below.
template <class Record>
struct RecordFields;

// clang-format off
#define RB_FIELD(R, f) Field<R, decltype(R::f)>{#f, &R::f}
// The # operator turns the member's spelling into the name string, so renaming a struct member
// also changes the name in its descriptor. decltype takes T from the record, so a type changed
// there needs no edit here.
#define RB_RANGED(R, f, range) Field<R, decltype(R::f)>{#f, &R::f, range}
// The empty braces keep the default range and are needed to reach the optional flag behind it.
#define RB_FIELD_ADDED(R, f) Field<R, decltype(R::f)>{#f, &R::f, {}, true}
// clang-format on

template <>
struct RecordFields<SaveAchievement> {
    static constexpr std::string_view name = "SaveAchievement";
    static constexpr auto fields = std::make_tuple(RB_RANGED(SaveAchievement, index, kIndexRange),
                                                   RB_RANGED(SaveAchievement, rewardCount, kCountRange),
                                                   RB_RANGED(SaveAchievement, achievementCount, kCountRange));
};
template <>
struct RecordFields<SaveBall> {
    static constexpr std::string_view name = "SaveBall";
    static constexpr auto fields = std::make_tuple(RB_RANGED(SaveBall, index, kIndexRange),
                                                   RB_FIELD(SaveBall, state), RB_FIELD(SaveBall, isSelect));
};
template <>
struct RecordFields<SaveCoinPig> {
    static constexpr std::string_view name = "SaveCoinPig";
    static constexpr auto fields =
        std::make_tuple(RB_RANGED(SaveCoinPig, index, kIndexRange), RB_RANGED(SaveCoinPig, coin, kGemRange),
                        RB_FIELD(SaveCoinPig, deleteTime), RB_FIELD(SaveCoinPig, isEnableShowFullPopup));
};
template <>
struct RecordFields<SaveDailyBonus> {
    static constexpr std::string_view name = "SaveDailyBonus";
    static constexpr auto fields = std::make_tuple(RB_FIELD(SaveDailyBonus, enableReward),
                                                   RB_RANGED(SaveDailyBonus, nextReward, kIndexRange));
};
template <>
struct RecordFields<SaveClassic> {
    static constexpr std::string_view name = "SaveClassic";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveClassic, bestTurn), RB_FIELD(SaveClassic, bestScore));
};
template <>
struct RecordFields<SaveDailyFree> {
    static constexpr std::string_view name = "SaveDailyFree";
    static constexpr auto fields = std::make_tuple(RB_RANGED(SaveDailyFree, rewardCount, kCountRange));
};
template <>
struct RecordFields<SaveItem> {
    static constexpr std::string_view name = "SaveItem";
    static constexpr auto fields = std::make_tuple(
        RB_RANGED(SaveItem, index, kIndexRange), RB_FIELD(SaveItem, state),
        RB_RANGED(SaveItem, count, kCountRange), RB_RANGED(SaveItem, prevAddCount, kCountRange));
};
template <>
struct RecordFields<SaveStartItem> {
    static constexpr std::string_view name = "SaveStartItem";
    // The same four fields as SaveItem, but in a list of their own, because the lookup goes by
    // record type and each list carries its own class name.
    static constexpr auto fields = std::make_tuple(
        RB_RANGED(SaveStartItem, index, kIndexRange), RB_FIELD(SaveStartItem, state),
        RB_RANGED(SaveStartItem, count, kCountRange), RB_RANGED(SaveStartItem, prevAddCount, kCountRange));
};
template <>
struct RecordFields<SaveLevel> {
    static constexpr std::string_view name = "SaveLevel";
    static constexpr auto fields =
        std::make_tuple(RB_RANGED(SaveLevel, level, kLevelRange), RB_RANGED(SaveLevel, star, kStarRange),
                        RB_FIELD(SaveLevel, state), RB_FIELD(SaveLevel, enableAdsSplash));
};
template <>
struct RecordFields<SaveMusic> {
    static constexpr std::string_view name = "SaveMusic";
    static constexpr auto fields =
        std::make_tuple(RB_RANGED(SaveMusic, index, kIndexRange), RB_FIELD(SaveMusic, state));
};
template <>
struct RecordFields<SavePass> {
    static constexpr std::string_view name = "SavePass";
    static constexpr auto fields = std::make_tuple(
        RB_RANGED(SavePass, index, kIndexRange), RB_FIELD(SavePass, getPremium), RB_FIELD(SavePass, getFree));
};
template <>
struct RecordFields<SavePlayTime> {
    static constexpr std::string_view name = "SavePlayTime";
    static constexpr auto fields =
        std::make_tuple(RB_RANGED(SavePlayTime, index, kIndexRange), RB_FIELD(SavePlayTime, state));
};
template <>
struct RecordFields<SaveSetting> {
    static constexpr std::string_view name = "SaveSetting";
    // EnableReduceMotion is the only entry in these lists marked optional; the others leave the
    // flag false.
    static constexpr auto fields = std::make_tuple(
        RB_FIELD(SaveSetting, EnableBGM), RB_FIELD(SaveSetting, EnableSFX), RB_FIELD(SaveSetting, EnablePush),
        RB_FIELD(SaveSetting, language), RB_FIELD_ADDED(SaveSetting, EnableReduceMotion));
};
template <>
struct RecordFields<SaveUserData> {
    static constexpr std::string_view name = "SaveUserData";
    static constexpr auto fields =
        std::make_tuple(RB_RANGED(SaveUserData, gem, kGemRange), RB_RANGED(SaveUserData, prevGem, kGemRange),
                        RB_RANGED(SaveUserData, clearLevel, kClearedLevelRange),
                        RB_RANGED(SaveUserData, rewardClearLevel, kClearedLevelRange),
                        RB_RANGED(SaveUserData, additiveBall, kCountRange),
                        RB_RANGED(SaveUserData, eventStarCount, kCountRange),
                        RB_RANGED(SaveUserData, selectMusic, kIndexRange));
};
template <>
struct RecordFields<SaveLocalUserData> {
    static constexpr std::string_view name = "SaveLocalUserData";
    static constexpr auto fields = std::make_tuple(
        RB_FIELD(SaveLocalUserData, lastLoginDate), RB_FIELD(SaveLocalUserData, lobbyAdsRewardTime),
        RB_FIELD(SaveLocalUserData, shopAdsRewardTime), RB_FIELD(SaveLocalUserData, shopPopupAdsRewardTime),
        RB_FIELD(SaveLocalUserData, ingameItemShopAdsTime), RB_FIELD(SaveLocalUserData, isShowChangeBricks),
        RB_FIELD(SaveLocalUserData, isShowBallSkinPopup), RB_FIELD(SaveLocalUserData, isShowReviewPopup),
        RB_FIELD(SaveLocalUserData, isShowSplashTutorial), RB_FIELD(SaveLocalUserData, isFirstPlay),
        RB_FIELD(SaveLocalUserData, isEnableFreeGem));
};

#undef RB_FIELD
#undef RB_RANGED

// Empty when the record's value of the field lies in the field's range, else what is wrong.
template <class Record, class T>
std::string OutOfRange(const Field<Record, T>& field, const Record& record) {
    // The check is compiled only for members of exactly int32_t. Other types, including an
    // enumeration with int32_t underneath, always give the empty string here, so their validity
    // has to be checked elsewhere.
    if constexpr (std::is_same_v<T, int32_t>) {
        const int32_t v = record.*(field.member);
        if (!field.range.Contains(v))
            return "holds " + std::to_string(v) + ", outside " + std::to_string(field.range.min) + " to " +
                   std::to_string(field.range.max);
    }
    return {};
}

// Calls fn(field) for every field of the record, in order; stops early when fn returns false.
template <class Record, class Fn>
bool ForEachField(Fn&& fn) {
    // std::apply unpacks the tuple and the fold over && calls fn from left to right, ending at the
    // first false, which is also the result. If fn fails on clearLevel, the third of
    // SaveUserData's seven fields, the remaining four are not visited. fn must accept a Field of
    // any member type, as a generic lambda does, and return something usable as a bool.
    return std::apply([&](const auto&... field) { return (fn(field) && ...); }, RecordFields<Record>::fields);
}

}  // namespace Save::detail
