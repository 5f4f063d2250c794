#pragma once
// The game's calendar clock: the device's local date and time. Every date rule (the day change
// at local midnight, advert cool-downs, the piggy bank's expiry, remaining-time texts) reads
// "now" here and nowhere else, so a test can pin the clock to a fixed moment and move it by hand.
//
// The clock is wall-clock time as the player sees it: when the player sets the device clock
// back, Now() goes back too, and the date rules must cope with that.
#include <chrono>
#include <cstdint>
#include <string>

#include "save/DateTime.h"

namespace services::Clock {

// A span between two moments, in the ticks of DateTime (100 ns).
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

// The current local date and time (kind Local): the device clock, or the fixed moment while one
// is set.
DateTime Now();

// Pins Now() to a moment (its kind becomes Local). Stays until moved or released.
void SetFixedNow(const DateTime& now);
// Moves a pinned clock by a number of seconds (negative goes back); a clock that follows the
// device is pinned at the device's current time first.
void AdvanceSeconds(double seconds);
// Follows the device clock again.
void UseDeviceClock();
bool IsFixed();

// From now to a moment; negative once the moment has passed.
TimeSpan Until(const DateTime& moment);
// From now to the next local midnight: more than 0, at most one day.
TimeSpan UntilNextMidnight();

// "07:05:09": whole hours, minutes and seconds, two digits each (a negative span shows 00:00:00).
std::string FormatHms(TimeSpan span);
// "59:30": whole minutes and seconds, for the advert cool-downs of at most an hour.
std::string FormatMinSec(TimeSpan span);

}  // namespace services::Clock
