#pragma once
// The game's music tracks and sound effects, and the resource name of each one's clip.
// SoundManager exposes these as its nested types (SoundManager::SOUND_BGM_TYPE, ...); they live
// here so tables, saves and the clip generator can name a sound without the audio code.
//
// The clip of a value is the resource "Sounds/<name>"; names are stored in tables and saves, so
// they never change. The asset generator and its build script read the name tables below.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

enum class SOUND_BGM_TYPE : int32_t {
    NONE = -1,  // no track: PlayBGM(NONE) pauses the music
    guitar_bgm1 = 0,
    guitar_bgm2 = 1,
    guitar_bgm3 = 2,
    guitar_bgm4 = 3,
    guitar_bgm5 = 4,
};

enum class SOUND_EFFECT_TYPE : int32_t {
    addBall50 = 0,
    addBallTouch = 1,
    ballCollect = 2,
    boom = 3,
    boxPopup = 4,
    brickArray = 5,
    brickBlast = 6,
    brickDown = 7,
    brickExplosion = 8,
    brickImpact = 9,
    brickImpact_useSkill = 10,
    buffTouch = 11,
    button = 12,
    chestOpen = 13,
    complete = 14,
    death = 15,
    dynamite = 16,
    energyGathering = 17,
    exclamation = 18,
    failed = 19,
    gemFull = 20,
    gemstoneLanding = 21,
    guardianBrick = 22,
    ItemLanding = 23,
    laserScatter = 24,
    levelClearRewardGage = 25,
    lightning = 26,
    velmorLogo = 27,
    popup_open = 28,
    removeHp = 29,
    rewardPopup = 30,
    skillBall = 31,
    starLanding = 32,
    starPoint = 33,
    startPopup = 34,
    titleNeonLight = 35,
    warning = 36,
};

// clang-format off
// Spelling each name once keeps the identifier and its stored name the same.
#define RB_SOUND_ENTRY(TYPE, NAME) \
    std::pair<TYPE, std::string_view> { TYPE::NAME, #NAME }

// Every track that has a clip (all values but NONE), in value order, with its name.
inline constexpr std::array<std::pair<SOUND_BGM_TYPE, std::string_view>, 5> kSoundBgmTracks{
    RB_SOUND_ENTRY(SOUND_BGM_TYPE, guitar_bgm1),
    RB_SOUND_ENTRY(SOUND_BGM_TYPE, guitar_bgm2),
    RB_SOUND_ENTRY(SOUND_BGM_TYPE, guitar_bgm3),
    RB_SOUND_ENTRY(SOUND_BGM_TYPE, guitar_bgm4),
    RB_SOUND_ENTRY(SOUND_BGM_TYPE, guitar_bgm5),
};

// Every effect in value order (entry i has value i), with its name.
inline constexpr std::array<std::pair<SOUND_EFFECT_TYPE, std::string_view>, 37> kSoundEffects{
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, addBall50),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, addBallTouch),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, ballCollect),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, boom),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, boxPopup),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, brickArray),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, brickBlast),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, brickDown),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, brickExplosion),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, brickImpact),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, brickImpact_useSkill),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, buffTouch),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, button),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, chestOpen),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, complete),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, death),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, dynamite),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, energyGathering),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, exclamation),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, failed),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, gemFull),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, gemstoneLanding),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, guardianBrick),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, ItemLanding),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, laserScatter),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, levelClearRewardGage),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, lightning),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, velmorLogo),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, popup_open),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, removeHp),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, rewardPopup),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, skillBall),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, starLanding),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, starPoint),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, startPopup),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, titleNeonLight),
    RB_SOUND_ENTRY(SOUND_EFFECT_TYPE, warning),
};

#undef RB_SOUND_ENTRY
// clang-format on

// Entry i of each table has value i; lookups by value and the generator rely on it.
static_assert([] {
    for (size_t i = 0; i < kSoundEffects.size(); ++i) {
        if (static_cast<size_t>(kSoundEffects[i].first) != i) return false;
    }
    for (size_t i = 0; i < kSoundBgmTracks.size(); ++i) {
        if (static_cast<size_t>(kSoundBgmTracks[i].first) != i) return false;
    }
    return true;
}());

// The value's name as stored in data files ("guitar_bgm1", "NONE"); empty for a value outside
// the enumeration.
constexpr std::string_view SoundTypeName(SOUND_BGM_TYPE type) {
    if (type == SOUND_BGM_TYPE::NONE) return "NONE";
    for (const auto& [value, name] : kSoundBgmTracks) {
        if (value == type) return name;
    }
    return {};
}

constexpr std::string_view SoundTypeName(SOUND_EFFECT_TYPE type) {
    auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kSoundEffects.size())) return {};
    return kSoundEffects[static_cast<size_t>(index)].second;
}

// The value named exactly so (case matters: "ItemLanding" and "popup_open" are both names).
std::optional<SOUND_BGM_TYPE> SoundBgmTypeFromName(std::string_view name);
std::optional<SOUND_EFFECT_TYPE> SoundEffectTypeFromName(std::string_view name);

// The resource name of the value's clip, "Sounds/<name>"; empty for NONE and for values outside
// the enumeration, which have no clip.
std::string SoundClipPath(SOUND_BGM_TYPE type);
std::string SoundClipPath(SOUND_EFFECT_TYPE type);
