#pragma once
// The daily bonus: one collection per calendar day, cycling through the bonus table for ever.
#include "platform/ListenerList.h"

namespace Controller::DailyBonus {

extern platform::SharedListenerList<> m_eventChangeDailyBonus;

// Day change: today's bonus can be collected; notifies.
void SetNewDate();
// Grants the next row as a pending grant (gem rows as gems, every other row as start items),
// uses up today's bonus and moves to the following row, back to the first after the last.
void GetReard();

}  // namespace Controller::DailyBonus
