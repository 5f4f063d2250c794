#pragma once
// The game's constants. Gem amounts are the fixed amounts of the economy; the geometry values are
// world units of the brick field.
#include <cstdint>

#include "save/SaveRanges.h"

namespace ConstData {

inline constexpr int32_t levelCount = Save::kLevelCount;
inline constexpr int32_t baseBallCount = 50;  // balls of every volley before bonuses

inline constexpr float brickImgSize = 0.63f;   // width of a one-cell brick sprite
inline constexpr float brickAreaSize = 0.64f;  // width of a one-cell brick collider
inline constexpr float blockGap = 0.65f;       // cell pitch

// Star thresholds, per cent of the score of breaking every counted brick in one volley.
inline constexpr float twoStarScoreRate = 5.0f;
inline constexpr float threeStarScoreRate = 10.0f;

inline constexpr int32_t adsGemCount = 50;  // every advert gem reward
inline constexpr int32_t passFreeGem = 10;
inline constexpr int32_t passPayGem = 100;
inline constexpr int32_t lvBonusGem = 20;  // level-clear bonus, per five first clears

inline constexpr int32_t splashEnergyMaxCount = 5;

inline constexpr float ballSmallRadius = 10.0f;
inline constexpr float ballMediumRadius = 11.0f;
inline constexpr float ballLargeRadius = 12.0f;

}  // namespace ConstData
