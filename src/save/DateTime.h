#pragma once
// A calendar date and time of day with 100-nanosecond resolution and a kind flag, the date-time
// of the save records. Ticks count from 0001-01-01 00:00:00 in the clock the kind names (local
// wall-clock time, UTC, or unspecified); the proleptic Gregorian calendar is used throughout.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Ordered by ticks first; equal only when the kinds agree too.
    auto operator<=>(const DateTime&) const = default;

    static DateTime MinValue() { return {}; }
    static DateTime Now();     // local wall-clock time, kind Local
    static DateTime UtcNow();  // kind Utc
    // Nullopt for a date or time outside the calendar (month 13, 30 February, year 0, ...).
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int64_t fractionTicks = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    struct Civil {
        int year, month, day, hour, minute, second;
        int64_t fractionTicks;  // 0 .. TicksPerSecond - 1
    };
    Civil ToCivil() const;

    DateTime Date() const { return {ticks - ticks % TicksPerDay, kind}; }  // midnight of the same day
    DateTime AddTicks(int64_t delta) const { return {ticks + delta, kind}; }
    // Rounded to the millisecond and clamped to the calendar; NaN changes nothing.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }

    // The 64-bit form of the binary save format: ticks in the low 62 bits, kind in the top two
    // (3, a local time inside a daylight-saving overlap, reads as Local). Nullopt when the ticks
    // lie outside 0 .. MaxTicks.
    uint64_t ToBinaryRaw() const;
    static std::optional<DateTime> FromBinaryRaw(uint64_t raw);
};

// ISO 8601 text as the JSON copies hold it: "2024-03-05T14:07:09.25+09:00" - seconds always, the
// fraction only when non-zero and without trailing zeros, then "Z" for UTC, the local zone's offset
// at that time for Local, nothing for Unspecified.
std::string ToIsoString(const DateTime& value);
// Reads that text back (and the same forms with a full 7-digit fraction or none): with an offset
// the instant is converted to local time (kind Local), "Z" gives Utc, no suffix Unspecified.
std::optional<DateTime> ParseIsoString(std::string_view text);
