/*
 * Converts between tick counts, calendar fields, a packed 64-bit form and ISO text. Ticks count
 * 100 ns steps from the start of year 1, and the day arithmetic goes through days since 1970. A
 * Local value stores wall-clock ticks, so its zone offset is looked up from the C library when
 * needed. Calendar conversion and arithmetic clamp to the supported range, while invalid fields,
 * packed values and text yield nullopt.
 */
#include "save/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
constexpr int64_t kTicksPerMinute = 60 * DateTime::TicksPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before. The result is then assembled from 400-year eras of 146097 days.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 =
    // 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil. Month index 0 is March, so indexes 10 and 11 become January and
// February and the year goes up by one.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

constexpr int64_t kDaysBeforeYear1 = -DaysFromCivil(1, 1, 1);  // 719162

// The month must already be 1 to 12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Rounds towards minus infinity where C++ division truncates: -15 / 10 gives -2 here, not -1.
// Instants before 1970 thus fall into the right second.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Offset of the local zone, in seconds east of UTC, at a UTC instant.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, DateTime::TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return local.tm_gmtoff;
}

// Offset of the local zone at a local wall-clock time (the earlier reading inside an overlap is
// whatever the C library picks).
int64_t LocalOffsetAtWallClock(int64_t localTicks) {
    const DateTime::Civil c = DateTime{localTicks, DateTimeKind::Local}.ToCivil();
    // The fields are read as local time; tm_isdst = -1 leaves it to mktime to decide whether
    // daylight saving applies, and mktime fills in tm_gmtoff.
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    t.tm_isdst = -1;
    // mktime returns -1 on failure but also for the second just before 1970 in UTC; a non-zero
    // offset marks the latter as a valid result.
    if (std::mktime(&t) == static_cast<std::time_t>(-1) && t.tm_gmtoff == 0) return 0;
    return t.tm_gmtoff;
}

int64_t UtcTicksNow() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // Nanoseconds to ticks: 100 ns each, with the remainder cut off.
    return kUnixEpochTicks + sinceEpoch / 100;
}

}  // namespace

DateTime DateTime::UtcNow() {
    return {UtcTicksNow(), DateTimeKind::Utc};
}

DateTime DateTime::Now() {
    const int64_t utc = UtcTicksNow();
    // The offset is added to the ticks themselves, so the value reads as local wall-clock time and
    // is no longer a UTC instant.
    return {Clamp(utc + LocalOffsetAtUtc(utc) * TicksPerSecond), DateTimeKind::Local};
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, DateTimeKind kind) {
    // The month is tested before DaysInMonth is called, which relies on it. Second 60 is rejected,
    // so leap seconds cannot be represented.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        fractionTicks < 0 || fractionTicks >= TicksPerSecond)
        return std::nullopt;
    // Shifts the day count so that 1 January of year 1 becomes day 0 and tick 0.
    const int64_t days = DaysFromCivil(year, month, day) + kDaysBeforeYear1;
    const int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * TicksPerSecond + fractionTicks, kind};
}

DateTime::Civil DateTime::ToCivil() const {
    Civil c{};
    // Out-of-range ticks are clamped first, so the fields always describe a date within the
    // calendar.
    const int64_t t = Clamp(ticks);
    CivilFromDays(t / TicksPerDay - kDaysBeforeYear1, c.year, c.month, c.day);
    const int64_t inDay = t % TicksPerDay;
    c.hour = static_cast<int>(inDay / (3600 * TicksPerSecond));
    // Whole minutes of the day, reduced to the hour: 13:45:30 is minute 825, and 825 % 60 = 45.
    c.minute = static_cast<int>(inDay / kTicksPerMinute % 60);
    c.second = static_cast<int>(inDay / TicksPerSecond % 60);
    c.fractionTicks = inDay % TicksPerSecond;
    return c;
}

// For example, 1.2346 s becomes 1235 ms and adds 12,350,000 ticks. NaN leaves the value unchanged.
DateTime DateTime::AddSeconds(double seconds) const {
    // Rounded to the millisecond, as the platform's date type does; clamped to the calendar.
    const double millis = std::round(seconds * 1000.0);
    if (std::isnan(millis)) return *this;
    // Compared as doubles before the cast, because converting an out-of-range double to int64_t is
    // undefined. Infinities are caught here too.
    const double limit = static_cast<double>(MaxTicks / 10'000);
    if (millis > limit) return {MaxTicks, kind};
    if (millis < -limit) return {0, kind};
    return {Clamp(ticks + static_cast<int64_t>(millis) * 10'000), kind};
}

uint64_t DateTime::ToBinaryRaw() const {
    // The kind takes the top two bits and the ticks the 62 below; clamping keeps a negative count
    // from spilling into the kind.
    return static_cast<uint64_t>(Clamp(ticks)) | (static_cast<uint64_t>(kind) << 62);
}

std::optional<DateTime> DateTime::FromBinaryRaw(uint64_t raw) {
    const auto t = static_cast<int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
    if (t > MaxTicks) return std::nullopt;
    const uint64_t bits = raw >> 62;
    // Both 2 and 3 in the top bits are read as Local.
    const DateTimeKind kind = bits == 0   ? DateTimeKind::Unspecified
                              : bits == 1 ? DateTimeKind::Utc
                                          : DateTimeKind::Local;
    return DateTime{t, kind};
}

// Writes a fraction only when there is one and a zone suffix only for Utc and Local; an
// Unspecified value ends after the time.
std::string ToIsoString(const DateTime& value) {
    const DateTime::Civil c = value.ToCivil();
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day,
                          c.hour, c.minute, c.second);
    std::string out(buffer, static_cast<size_t>(n));
    if (c.fractionTicks != 0) {
        std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(c.fractionTicks));
        // Padding to seven digits keeps leading zeros: 50,000 ticks give "0050000", trimmed to
        // ".005". A non-zero fraction has a non-zero digit, so the trimming loop stops before the
        // string is empty.
        std::string digits(buffer);
        while (digits.back() == '0') digits.pop_back();
        out += '.';
        out += digits;
    }
    if (value.kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (value.kind == DateTimeKind::Local) {
        const int64_t offset = LocalOffsetAtWallClock(value.ticks);
        // The sign is split off first, so hours and minutes are both positive: -12,600 s is 210
        // minutes and prints as "-03:30".
        const int64_t minutes = (offset < 0 ? -offset : offset) / 60;
        std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                      static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
        out += buffer;
    }
    return out;
}

// Accepts the fixed-width date and time, an optional fraction and an optional zone. The whole text
// must be consumed, so trailing characters make it fail.
std::optional<DateTime> ParseIsoString(std::string_view text) {
    size_t pos = 0;
    // Reads exactly the given number of digits and moves pos only on success.
    auto number = [&](size_t digits, int& out) {
        if (pos + digits > text.size()) return false;
        out = 0;
        for (size_t i = 0; i < digits; ++i) {
            const char ch = text[pos + i];
            if (ch < '0' || ch > '9') return false;
            out = out * 10 + (ch - '0');
        }
        pos += digits;
        return true;
    };
    auto literal = [&](char ch) {
        if (pos >= text.size() || text[pos] != ch) return false;
        ++pos;
        return true;
    };
    int year, month, day, hour, minute, second;
    if (!number(4, year) || !literal('-') || !number(2, month) || !literal('-') || !number(2, day) ||
        !literal('T') || !number(2, hour) || !literal(':') || !number(2, minute) || !literal(':') ||
        !number(2, second))
        return std::nullopt;
    int64_t fraction = 0;
    // Takes one to seven digits; an eighth is left in the text and makes the zone check fail.
    if (literal('.')) {
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" is read as 5 and becomes 5,000,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    auto wall = DateTime::FromCivil(year, month, day, hour, minute, second, fraction);
    if (!wall) return std::nullopt;
    if (pos == text.size()) return wall;
    if (literal('Z')) {
        if (pos != text.size()) return std::nullopt;
        return DateTime{wall->ticks, DateTimeKind::Utc};
    }
    // The sign must be looked at before literal consumes it.
    const bool west = pos < text.size() && text[pos] == '-';
    if (!literal('+') && !literal('-')) return std::nullopt;
    int offsetHours = 0, offsetMinutes = 0;
    if (!number(2, offsetHours)) return std::nullopt;
    // Minutes are optional but need the colon: "+05" and "+05:30" pass, while "+0530" leaves
    // digits over and is rejected below.
    if (literal(':') && !number(2, offsetMinutes)) return std::nullopt;
    if (pos != text.size() || offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
    const int64_t offset = (offsetHours * 60 + offsetMinutes) * kTicksPerMinute * (west ? -1 : 1);
    // Goes through UTC to this machine's zone: 12:00 at +02:00 is 10:00 UTC, to which the local
    // offset at that instant is added. The offset written in the text is not kept.
    const int64_t utc = wall->ticks - offset;
    return DateTime{Clamp(utc + LocalOffsetAtUtc(utc) * DateTime::TicksPerSecond), DateTimeKind::Local};
}
