#pragma once
// The player's gem balance and pending gems, first-clear counters, the day change, and the
// consent checks of the start-up.
//
// Gem contract: AddGem does not check the balance. Spending passes a negative amount, and every
// caller checks that the player holds enough gems before it spends; the balance is never
// bounded here.
#include <cstdint>
#include <string>

#include "platform/ListenerList.h"
#include "services/Clock.h"

namespace Controller::User {

extern platform::SharedListenerList<> m_eventChangeGem;  // the gem balance changed

// gem += amount (negative to spend, unchecked: see above); notifies.
void AddGem(int32_t gem);
// Gems earned whose arrival has not been shown yet; they stay in the save until CheckPrevGem.
void AddPrevGem(int32_t gem);
// Moves the pending gems into the balance; notifies. Run at start-up and when a gem-arrival
// effect ends, so a pending grant survives quitting.
void CheckPrevGem();

void AddBall(int32_t count);  // extra balls of every volley
void ClearLevel();            // counts one more first clear

// The day-change rule: when a whole day has passed since the last day change (stored as a local
// midnight), the daily rewards start over. Fires on the first check after each local midnight and
// at once on a fresh save. True when a new day began.
bool CheckNewDate();

services::Clock::TimeSpan GetRemainNextDay();
std::string GetStrRemainNextDay();  // "HH:MM:SS" to the next local midnight

// Whether the Korean (European) consent screen must be shown: not yet agreed to ("TermKR" /
// "TermEU" in the preference store still 0) and the device is in that region.
bool IsCheckKRTerm();
bool IsCheckEUTerm();

// A full-screen advert is open: silence everything; afterwards restore both from the settings.
void SystemPause(bool isPause);

}  // namespace Controller::User
