#pragma once
// The field lists of the save records, in file order, with the class names the binary files
// use. The binary and JSON codecs are written once against these lists.
#include <string_view>
#include <tuple>

#include "save/SaveRecords.h"

namespace Save::detail {

template <class Record, class T>
struct Field {
    std::string_view name;
    T Record::*member;
    // A member added after files were written: a file without it keeps the record's default.
    bool optional = false;
};

template <class Record>
struct RecordFields;

// clang-format off
#define RB_FIELD(R, f) Field<R, decltype(R::f)>{#f, &R::f}
#define RB_FIELD_ADDED(R, f) Field<R, decltype(R::f)>{#f, &R::f, true}
// clang-format on

template <>
struct RecordFields<SaveAchievement> {
    static constexpr std::string_view name = "SaveAchievement";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveAchievement, index), RB_FIELD(SaveAchievement, rewardCount),
                        RB_FIELD(SaveAchievement, achievementCount));
};
template <>
struct RecordFields<SaveBall> {
    static constexpr std::string_view name = "SaveBall";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveBall, index), RB_FIELD(SaveBall, state), RB_FIELD(SaveBall, isSelect));
};
template <>
struct RecordFields<SaveCoinPig> {
    static constexpr std::string_view name = "SaveCoinPig";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveCoinPig, index), RB_FIELD(SaveCoinPig, coin),
                        RB_FIELD(SaveCoinPig, deleteTime), RB_FIELD(SaveCoinPig, isEnableShowFullPopup));
};
template <>
struct RecordFields<SaveDailyBonus> {
    static constexpr std::string_view name = "SaveDailyBonus";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveDailyBonus, enableReward), RB_FIELD(SaveDailyBonus, nextReward));
};
template <>
struct RecordFields<SaveDailyFree> {
    static constexpr std::string_view name = "SaveDailyFree";
    static constexpr auto fields = std::make_tuple(RB_FIELD(SaveDailyFree, rewardCount));
};
template <>
struct RecordFields<SaveItem> {
    static constexpr std::string_view name = "SaveItem";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveItem, index), RB_FIELD(SaveItem, state), RB_FIELD(SaveItem, count),
                        RB_FIELD(SaveItem, prevAddCount));
};
template <>
struct RecordFields<SaveStartItem> {
    static constexpr std::string_view name = "SaveStartItem";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveStartItem, index), RB_FIELD(SaveStartItem, state),
                        RB_FIELD(SaveStartItem, count), RB_FIELD(SaveStartItem, prevAddCount));
};
template <>
struct RecordFields<SaveLevel> {
    static constexpr std::string_view name = "SaveLevel";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SaveLevel, level), RB_FIELD(SaveLevel, star), RB_FIELD(SaveLevel, state),
                        RB_FIELD(SaveLevel, enableAdsSplash));
};
template <>
struct RecordFields<SaveMusic> {
    static constexpr std::string_view name = "SaveMusic";
    static constexpr auto fields = std::make_tuple(RB_FIELD(SaveMusic, index), RB_FIELD(SaveMusic, state));
};
template <>
struct RecordFields<SavePass> {
    static constexpr std::string_view name = "SavePass";
    static constexpr auto fields = std::make_tuple(RB_FIELD(SavePass, index), RB_FIELD(SavePass, getPremium),
                                                   RB_FIELD(SavePass, getFree));
};
template <>
struct RecordFields<SavePlayTime> {
    static constexpr std::string_view name = "SavePlayTime";
    static constexpr auto fields =
        std::make_tuple(RB_FIELD(SavePlayTime, index), RB_FIELD(SavePlayTime, state));
};
template <>
struct RecordFields<SaveSetting> {
    static constexpr std::string_view name = "SaveSetting";
    static constexpr auto fields = std::make_tuple(
        RB_FIELD(SaveSetting, EnableBGM), RB_FIELD(SaveSetting, EnableSFX), RB_FIELD(SaveSetting, EnablePush),
        RB_FIELD(SaveSetting, language), RB_FIELD_ADDED(SaveSetting, EnableReduceMotion));
};
template <>
struct RecordFields<SaveUserData> {
    static constexpr std::string_view name = "SaveUserData";
    static constexpr auto fields = std::make_tuple(
        RB_FIELD(SaveUserData, gem), RB_FIELD(SaveUserData, prevGem), RB_FIELD(SaveUserData, clearLevel),
        RB_FIELD(SaveUserData, rewardClearLevel), RB_FIELD(SaveUserData, additiveBall),
        RB_FIELD(SaveUserData, eventStarCount), RB_FIELD(SaveUserData, selectMusic));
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

// Calls fn(field) for every field of the record, in order; stops early when fn returns false.
template <class Record, class Fn>
bool ForEachField(Fn&& fn) {
    return std::apply([&](const auto&... field) { return (fn(field) && ...); }, RecordFields<Record>::fields);
}

}  // namespace Save::detail
