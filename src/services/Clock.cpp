/*
 * Answers every question about the present from one optional pinned moment: while it is set, Now()
 * returns it, otherwise the device clock is read. The spans are measured from Now(), so a pinned
 * clock governs them too, and the two formatters turn spans into text.
 */
#include "services/Clock.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/ProcessState.h"

namespace services::Clock {
namespace {

std::optional<DateTime>& Fixed() {
    static std::optional<DateTime> fixed;
    return fixed;
}

}  // namespace

DateTime Now() {
    if (const auto& fixed = Fixed()) return *fixed;
    return DateTime::Now();
}

void SetFixedNow(const DateTime& now) {
    Fixed() = DateTime{now.ticks, DateTimeKind::Local};
}

void AdvanceSeconds(double seconds) {
    // An unpinned clock is read once here and the sum is stored, so time then stands still until
    // moved or released.
    Fixed() = Now().AddSeconds(seconds);
}

void UseDeviceClock() {
    Fixed().reset();
}

bool IsFixed() {
    return Fixed().has_value();
}

TimeSpan Until(const DateTime& moment) {
    return TimeSpan{moment.ticks - Now().ticks};
}

TimeSpan UntilNextMidnight() {
    const DateTime now = Now();
    // At 23:59:59 this gives one second; exactly at midnight it gives a full day, never zero.
    return TimeSpan{now.Date().ticks + DateTime::TicksPerDay - now.ticks};
}

std::string FormatHms(TimeSpan span) {
    // Flooring comes before the clamp: 59.9 s counts as 59, and -0.5 s becomes -1 and then 0.
    const int64_t seconds = std::max<int64_t>(0, std::chrono::floor<std::chrono::seconds>(span).count());
    char text[32];
    // 25509 s gives 07:05:09. Hours do not wrap at a day: 90000 s gives 25:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string FormatMinSec(TimeSpan span) {
    const int64_t seconds = std::max<int64_t>(0, std::chrono::floor<std::chrono::seconds>(span).count());
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace services::Clock

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Facades, "services::Clock", &services::Clock::UseDeviceClock);
}  // namespace
