#pragma once
// The daily free reward: up to one advert-paid reward per table row each day.
#include "platform/ListenerList.h"

namespace Controller::DailyFree {

extern platform::SharedListenerList<> m_eventChangeDailyFree;

// Day change: no reward taken today; the lobby marker comes on.
void SetNewDate();
void SetDailyFreeAlert(bool isActive);
// Grants the row of the rewards taken so far as pending gems (Data::DailyFree().currentReward)
// and counts it; notifies. Nothing once every row of the day is taken.
void GetReward();

}  // namespace Controller::DailyFree
