#pragma once
// Play-time rewards: gems for minutes of game time played since the last day change. The minutes
// are not saved, so a restart counts toward the uncollected rows from zero again.
#include <cstdint>

#include "platform/ListenerList.h"

namespace Controller::PlayTime {

extern platform::SharedListenerList<> m_eventChangePlayTime;

// Adds seconds of game time (every frame's delta, so a paused game adds nothing).
void AddPlayTime(float time);
// Every waiting row whose minutes are reached becomes collectable; notifies per row.
void CheckEnableReward();
// Collects a collectable row as pending gems; once every row is collected a new cycle starts
// at once.
void GetPlayTimeReward(int32_t index);
// Day change and end of a cycle: the counter to 0 and every row waiting again.
void SetNewDate();
bool IsAnyEnableReward();

}  // namespace Controller::PlayTime
