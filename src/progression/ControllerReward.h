#pragma once
// The level-clear bonus: gems for every five first clears.
#include <cstdint>

#include "platform/ListenerList.h"

namespace Controller::Reward {

extern platform::SharedListenerList<> m_eventChangeRewardClearCount;

inline constexpr int32_t kClearCountPerReward = 5;

// First clears since the last bonus (the gauge shows it out of five).
int32_t GetClearRewardProgress();
bool IsEnableClearReward();  // five first clears since the last bonus
// Grants the bonus as pending gems and starts the next five; notifies. Refused (false) before
// five first clears have been made since the last bonus.
bool GetClearReward();

}  // namespace Controller::Reward
