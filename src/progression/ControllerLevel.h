#pragma once
// The level results: stars, first clears with what they open, the advert splash offer of the
// current level, and how often a level result may be followed by an interstitial.
#include <cstdint>

#include "platform/ListenerList.h"

namespace Controller::Level {

extern platform::SharedListenerList<> m_eventChangeEnableSplashAds;  // the current level's offer changed

// Stars of a finished round: 3 above the third-star score, 2 from the second-star score on, else 1.
int32_t GetStarCount(int32_t score, int32_t secondStarScore, int32_t maxStarScore);

// Records the clear of the round's level (Data::Ingame().level): on a first clear it opens what
// the level unlocks and reports it; every clear keeps the best stars, feeds the piggy bank with
// the stars gained, opens reached music tracks, and saves.
void ClearLevel();
// The splash-for-an-advert offer of the round's level; notifies.
void SetEnableAdsSplash(bool isEnable);
// Counts one level result; true on every N-th call (N from GetLevelInterCount), which restarts
// the count.
bool IsEnableLevelInterAds();
// 1 once level 100 is cleared, else 2 once level 50 is, else 3 once level 30 is, else 5.
int32_t GetLevelInterCount();

}  // namespace Controller::Level
