/*
 * Checks DateTime and TimeSpan as tick counts: the calendar fields worked out from them, their
 * text and binary forms, and the way to and from the system clock. Most values are written out and
 * read back, and ticks and kind are compared separately because the same ticks can mean UTC, local
 * or unspecified time. Tests whose result depends on local time hold a FixedTimeZone for their
 * whole length, so the expected hours do not vary with the machine's own zone.
 */
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "serialization/FixedTimeZone.h"

#include "platform/DateTime.h"

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using QOVATest::FixedTimeZone;

TEST(DateTime, CalendarFieldsAndTicks) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    DateTime leap(2024, 2, 29, 23, 59, 58, 999, DateTimeKind::Utc);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Minute(), 59);
    EXPECT_EQ(leap.Second(), 58);
    EXPECT_EQ(leap.Millisecond(), 999);
    // January's 31 days plus 29 make 60, so days are counted from 1.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.DayOfWeek(), 4); // a Thursday
    EXPECT_EQ(leap.AddDays(1).Month(), 3);
    // 2025 has no 29 February, so the day is pulled back to the 28th and does not run over into
    // March.
    EXPECT_EQ(leap.AddYears(1).Day(), 28);
    EXPECT_EQ(leap.AddMonths(-1).Month(), 1);
    // The result equals MinValue, so a caller cannot tell an impossible date from the first day by
    // its ticks.
    EXPECT_EQ(DateTime(2023, 2, 29).Ticks(), 0); // no such day
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    // Adding past the end stops at the last tick and does not wrap.
    EXPECT_EQ(DateTime::MaxValue().AddDays(5).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1), TimeSpan(1, 0, 0, 0));
}

TEST(DateTime, RoundTripFormCarriesTheKind) {
    FixedTimeZone zone("UTC-02"); // two hours east of UTC
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
        {DateTime(2024, 5, 17, 9, 0, 0, 0, DateTimeKind::Utc).AddTicks(1234567), "2024-05-17T09:00:00.1234567Z"},
        {DateTime(2024, 5, 17, 9, 0, 0, 0, DateTimeKind::Local), "2024-05-17T09:00:00.0000000+02:00"},
        {DateTime(2001, 2, 3, 4, 5, 6, 7), "2001-02-03T04:05:06.0070000"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.text, back)) << c.text;
        // The suffix carries the kind: Z reads back as UTC, an offset as local, and no suffix as
        // the kind a DateTime has when none is given. The local row agrees only while the fixed
        // zone is in force.
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
    // Another offset is the same instant shown in local time.
    DateTime other;
    ASSERT_TRUE(DateTime::TryParseRoundTrip("2024-05-17T09:00:00.0000000-03:00", other));
    EXPECT_EQ(other.Kind(), DateTimeKind::Local);
    // 09:00 at -03:00 is 12:00 UTC, which is 14:00 in the fixed zone.
    EXPECT_EQ(other.Hour(), 14);
    EXPECT_EQ(other.ToUniversalTime().Hour(), 12);
    // Fewer fraction digits are fine; malformed text is refused.
    ASSERT_TRUE(DateTime::TryParseRoundTrip("2024-05-17T09:00:00.5Z", other));
    // The fraction is read as a decimal part, so .5 is 500 milliseconds and not 5.
    EXPECT_EQ(other.Millisecond(), 500);
    // Among the refused texts are a fraction of eight digits, one more than ticks can hold, an
    // hour of 24, characters after the Z and an offset hour of one digit.
    for (const char* bad : {"", "2024-05-17", "2024-13-01T00:00:00Z", "2024-02-30T00:00:00", "2024-05-17T24:00:00",
                            "2024-05-17T09:00:00.12345678", "2024-05-17T09:00:00Zjunk", "2024-05-17T09:00:00+2:00"}) {
        EXPECT_FALSE(DateTime::TryParseRoundTrip(bad, other)) << bad;
    }
}

TEST(DateTime, BinaryValueMarksUtcWithBit62) {
    FixedTimeZone zone("UTC-02");
    DateTime utc(2024, 5, 17, 9, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (int64_t{1} << 62));
    // The ticks of 2024 are about 6.4e17, which is 18 digits; bit 62 adds about 4.6e18 and brings
    // the number to 19.
    EXPECT_EQ(std::to_string(utc.ToBinary()).size(), 19u);
    DateTime back = DateTime::FromBinary(utc.ToBinary());
    EXPECT_EQ(back.Ticks(), utc.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    DateTime local(2024, 5, 17, 11, 0, 0, 0, DateTimeKind::Local);
    back = DateTime::FromBinary(local.ToBinary());
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    // A small number without any mark bits is taken as plain ticks of no stated kind.
    EXPECT_EQ(DateTime::FromBinary(12345).Kind(), DateTimeKind::Unspecified);
}

// The number of constructor arguments changes their meaning: one is ticks, three are hours,
// minutes and seconds, four put days in front, and five add milliseconds at the end. MinValue is
// one tick further from zero than MaxValue, so a parser cannot build the positive size in 64
// signed bits and negate it afterwards.
TEST(TimeSpan, StandardTextForm) {
    struct Case {
        TimeSpan value;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan(0, 0, 1, 30), "-00:01:30"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        TimeSpan back;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, back)) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
    }
    TimeSpan parsed;
    // A lone number means days, while two parts mean hours and minutes.
    ASSERT_TRUE(TimeSpan::TryParse("3", parsed));
    EXPECT_EQ(parsed, TimeSpan(3, 0, 0, 0));
    ASSERT_TRUE(TimeSpan::TryParse("12:30", parsed));
    EXPECT_EQ(parsed, TimeSpan(12, 30, 0));
    // Hours stop at 23 and minutes at 59, days are set off by a dot and not a colon, and a decimal
    // point needs one to seven digits after it.
    for (const char* bad : {"", "-", "24:00:00", "00:60:00", "1:2:3:4", "00:00:00.", "abc", "00:00:00.12345678"})
        EXPECT_FALSE(TimeSpan::TryParse(bad, parsed)) << bad;
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // A span too large for the tick count ends at MaxValue; converting such a double to an integer
    // directly would be undefined.
    EXPECT_EQ(TimeSpan::FromDays(1e30), TimeSpan::MaxValue());
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalHours(), 1.5);
}

TEST(DateTime, SystemClockInstantsAreUtcTimes) {
    FixedTimeZone zone("UTC-02");
    auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1715936400)); // 2024-05-17 09:00 UTC
    DateTime utc = DateTime::FromTimePoint(instant);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToRoundTripString(), "2024-05-17T09:00:00.0000000Z");
    EXPECT_EQ(utc.ToTimePoint(), instant);
    // A local time is the same instant two hours later on the wall clock.
    EXPECT_EQ(DateTime(2024, 5, 17, 11, 0, 0, 0, DateTimeKind::Local).ToTimePoint(), instant);
    EXPECT_EQ(utc.ToLocalTime().Hour(), 11);
    EXPECT_EQ(utc.ToUnixTimeSeconds(), 1715936400);
}
