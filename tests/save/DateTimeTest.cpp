// The save records' date-time: calendar arithmetic, the 64-bit binary form and the ISO 8601 text
// of the JSON copies (with a fixed POSIX time zone, so local offsets are known).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "save/DateTime.h"

namespace {

// Pins the process-wide time zone for each test and puts the old one back afterwards. POSIX zone
// strings count hours west of UTC as positive, so "KST-9" is nine hours east, or +09:00.
class DateTimeTest : public ::testing::Test {
protected:
    void UseZone(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    void SetUp() override {
        // The value is copied at once, because the setenv call in UseZone may invalidate the
        // pointer that getenv returned.
        if (const char* tz = std::getenv("TZ")) m_old = tz;
        UseZone("KST-9");
    }
    void TearDown() override {
        if (!m_old.empty())
            UseZone(m_old.c_str());
        else {
            ::unsetenv("TZ");
            ::tzset();
        }
    }
    std::string m_old;
};

// A refused date is recorded as a failure and replaced by a default DateTime, so the calling test
// can go on without reading an empty optional.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int64_t f = 0,
            DateTimeKind k = DateTimeKind::Unspecified) {
    auto value = DateTime::FromCivil(y, mo, d, h, mi, s, f, k);
    EXPECT_TRUE(value) << y << "-" << mo << "-" << d;
    return value.value_or(DateTime{});
}

// Ticks are 100 ns steps counted from the first day of year 1. For 1970 that is 719162 days of
// 864000000000 ticks each, which gives 621355968000000000.
TEST_F(DateTimeTest, CivilDatesMapToTicksAndBack) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 621355968000000000},
        {1990, 11, 23, 0, 0, 0, 627949152000000000},
        {2000, 2, 29, 12, 0, 0, 630874224000000000},
        {9999, 12, 31, 23, 59, 59, 3155378975990000000},
    };
    for (const Case& c : cases) {
        const DateTime t = At(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ticks, c.ticks) << c.y;
        const DateTime::Civil back = t.ToCivil();
        EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second),
                  std::tie(c.y, c.mo, c.d, c.h, c.mi, c.s));
    }
    for (auto bad : {std::array{2023, 2, 29}, std::array{2024, 13, 1}, std::array{0, 1, 1},
                     std::array{10000, 1, 1}, std::array{2024, 4, 31}})
        EXPECT_FALSE(DateTime::FromCivil(bad[0], bad[1], bad[2])) << bad[0] << "-" << bad[1] << "-" << bad[2];
    EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 24));
    // The fraction must stay below one whole second; it is not carried into the seconds.
    EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTime::TicksPerSecond));
}

TEST_F(DateTimeTest, DayArithmeticKeepsTheKind) {
    const DateTime t = At(2024, 2, 28, 23, 30, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(t.Date(), At(2024, 2, 28, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(t.AddDays(1), At(2024, 2, 29, 23, 30, 0, 0, DateTimeKind::Local));
    // 1800 seconds after 23:30 is exactly midnight, and since 2024 is a leap year the new day is
    // 29 February.
    EXPECT_EQ(t.AddSeconds(1800), At(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(t.AddSeconds(0.0004), t);  // rounded to the millisecond
    EXPECT_EQ(t.AddSeconds(std::nan("")), t);
    // Results outside the calendar are clamped to its first or last tick instead of wrapping or
    // failing.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(At(9999, 12, 31).AddDays(400000).ticks, DateTime::MaxTicks);
    EXPECT_LT(At(2024, 1, 1), At(2024, 1, 2));
}

TEST_F(DateTimeTest, BinaryFormHoldsTicksAndKind) {
    const DateTime local = At(1990, 11, 24, 0, 0, 0, 0, DateTimeKind::Local);
    // The top two bits hold the kind and the other 62 the ticks. The leading hex digit 8 is binary
    // 1000, so the kind is 2, Local; the leading 4 two lines below gives kind 1, Utc.
    EXPECT_EQ(local.ToBinaryRaw(), 0x88B6ED3668618000ull);
    EXPECT_EQ(DateTime::FromBinaryRaw(0x88B6ED3668618000ull), local);
    EXPECT_EQ(DateTime::FromBinaryRaw(0x48B6EDFF92CB4000ull)->kind, DateTimeKind::Utc);
    // Kind 3 marks a local time inside a daylight-saving overlap.
    EXPECT_EQ(DateTime::FromBinaryRaw(0xC000000000000000ull | 5)->kind, DateTimeKind::Local);
    EXPECT_FALSE(DateTime::FromBinaryRaw(static_cast<uint64_t>(DateTime::MaxTicks) + 1));
}

TEST_F(DateTimeTest, IsoTextHasTheFractionAndTheOffsetOfTheKind) {
    // The fraction has up to seven digits with trailing zeros dropped: 2500000 ticks print as .25,
    // a single tick as .0000001 and zero as nothing. Unspecified times get no suffix.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {At(2024, 3, 5, 14, 7, 9, 2'500'000), "2024-03-05T14:07:09.25"},
        {At(2024, 3, 5, 14, 7, 9, 1), "2024-03-05T14:07:09.0000001"},
        {At(2024, 3, 5, 14, 7, 9, 9'999'999, DateTimeKind::Utc), "2024-03-05T14:07:09.9999999Z"},
        {At(2024, 3, 5, 0, 0, 0, 0, DateTimeKind::Local), "2024-03-05T00:00:00+09:00"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToIsoString(value), text);
        EXPECT_EQ(ParseIsoString(text), value) << text;
    }
    UseZone("NST3:30");  // west of UTC, with minutes
    EXPECT_EQ(ToIsoString(At(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Local)), "2024-01-02T03:04:05-03:30");
}

TEST_F(DateTimeTest, IsoTextWithAnOffsetIsConvertedToLocalTime) {
    // Midnight at -05:00 is 05:00 UTC, and nine hours more give 14:00 in the test zone.
    EXPECT_EQ(ParseIsoString("2024-03-05T00:00:00-05:00"), At(2024, 3, 5, 14, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(ParseIsoString("2024-03-05T23:30:00.5+00:00"),
              At(2024, 3, 6, 8, 30, 0, 5'000'000, DateTimeKind::Local));
    // Fourteen hours back and nine forward would land five hours before year 1.
    EXPECT_EQ(ParseIsoString("0001-01-01T00:00:00+14:00"), (DateTime{0, DateTimeKind::Local}));  // clamped
    for (const char* bad : {"", "2024-03-05", "2024-03-05 00:00:00", "2024-02-30T00:00:00",
                            "2024-03-05T00:00:00.", "2024-03-05T00:00:00Zx", "2024-03-05T00:00:00+25:00",
                            "24-03-05T00:00:00", "2024-03-05T00:00:00.12345678"})
        EXPECT_FALSE(ParseIsoString(bad)) << bad;
}

TEST_F(DateTimeTest, NowIsLocalWallClockTime) {
    const DateTime utc = DateTime::UtcNow();
    const DateTime now = DateTime::Now();
    EXPECT_EQ(utc.kind, DateTimeKind::Utc);
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    const int64_t offset = now.ticks - utc.ticks;
    // The two clocks are read one after the other, so the difference is nine hours only to within
    // the minute allowed here.
    EXPECT_NEAR(static_cast<double>(offset), 9.0 * 3600 * DateTime::TicksPerSecond,
                60.0 * DateTime::TicksPerSecond);
}

}  // namespace
