/*
 * Checks calendar arithmetic on a tick count, and the clocks that hand out such dates. Fixed dates
 * pin the numbering, a walk through 400 years checks each day's conversion both ways, and further
 * tests cover fractional steps and the limits of the range. The manual clock is moved by hand and
 * read through its interface, while the system clock is compared with the C library's local time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/loop/CalendarClock.h"

namespace platform::loop::testing {
namespace {

struct KnownDate {
    int year, month, day, hour, minute, second;
    std::int64_t ticks;  // 100-ns ticks since the year 1
    int dayOfYear;
    // Monday is 1, Thursday 4 and Friday 5.
    int dayOfWeek;
};

class DateTimeKnownDates : public ::testing::TestWithParam<KnownDate> {};

TEST_P(DateTimeKnownDates, TicksAndFieldsMatchTheRuntimeNumbering) {
    const auto& c = GetParam();
    const DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(d.Ticks(), c.ticks);
    // Built from the expected ticks rather than from d, so a mistake in one direction can't be
    // cancelled by the same mistake in the other.
    const DateTime back = DateTime::FromTicks(c.ticks);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
    EXPECT_EQ(back.Hour(), c.hour);
    EXPECT_EQ(back.Minute(), c.minute);
    EXPECT_EQ(back.Second(), c.second);
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
}

// The epoch row is 719,162 days of 864,000,000,000 ticks each. Day 60 appears twice on purpose: 31
// + 29 reaches 29 February 2000, while 31 + 28 + 1 reaches 1 March 1900.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DateTimeKnownDates,
    ::testing::Values(KnownDate{1, 1, 1, 0, 0, 0, 0, 1, 1},                                  // Monday
                      KnownDate{1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, 1, 4},         // Unix epoch
                      KnownDate{2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000, 60, 2},    // leap day
                      KnownDate{1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000, 60, 4},        // 1900 not leap
                      KnownDate{2024, 12, 31, 23, 59, 59, 638'712'863'990'000'000, 366, 2},  // leap year end
                      KnownDate{9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000, 365, 5}));

TEST(DateTime, RoundTripsEveryDayAcrossFourHundredYears) {
    // One full Gregorian cycle holds every leap rule.
    const DateTime start(1601, 1, 1);
    // The expected date is counted forward by hand, a day at a time, so it doesn't depend on the
    // tick arithmetic under test; only the month lengths come from DateTime.
    int expectedYear = 1601, expectedMonth = 1, expectedDay = 1;
    // 400 years of 365 days plus 97 leap days make 146,097. The last pass checks 31 December 2000.
    for (int i = 0; i < 146097; ++i) {
        const DateTime d = start.AddDays(i);
        // ASSERT stops at the first wrong day, since one slip would make the following days fail
        // too.
        ASSERT_EQ(d.Year(), expectedYear) << i;
        ASSERT_EQ(d.Month(), expectedMonth) << i;
        ASSERT_EQ(d.Day(), expectedDay) << i;
        ASSERT_EQ(DateTime(expectedYear, expectedMonth, expectedDay), d);
        if (++expectedDay > DateTime::DaysInMonth(expectedYear, expectedMonth)) {
            expectedDay = 1;
            if (++expectedMonth > 12) {
                expectedMonth = 1;
                ++expectedYear;
            }
        }
    }
    EXPECT_EQ(start.AddDays(146097), DateTime(2001, 1, 1));
}

TEST(DateTime, ArithmeticKeepsFractionsToTheTickAndCrossesMonthsAndYears) {
    const DateTime d(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(d.AddSeconds(30), DateTime(2024, 1, 1));
    // 31 days reach 31 January and 29 more reach 29 February; Date() then drops the 23:59:30.
    EXPECT_EQ(d.AddDays(60).Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(d.AddHours(-24), DateTime(2023, 12, 30, 23, 59, 30));
    // 90 seconds from 23:59:30: 30 to midnight, then 60 into the new year.
    EXPECT_EQ(d.AddMinutes(1.5), DateTime(2024, 1, 1, 0, 1, 0));
    EXPECT_EQ(d.AddMilliseconds(250).Millisecond(), 250);
    EXPECT_EQ(d.AddDays(0.5), DateTime(2024, 1, 1, 11, 59, 30));

    DateTime stepped = d;
    // 0.1 has no exact binary form, so each step must land on exactly 1,000,000 ticks for ten of
    // them to equal one second with no drift.
    for (int i = 0; i < 10; ++i)
        stepped = stepped.AddSeconds(0.1);
    EXPECT_EQ(stepped, d.AddSeconds(1));

    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), std::chrono::hours(48));
    EXPECT_EQ(d.Date(), DateTime(2023, 12, 31));
    EXPECT_EQ(d.TimeOfDay(), std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(30));
    // Seven fraction digits, the last one standing for a single 100-ns tick.
    EXPECT_EQ(d.ToString(), "2023-12-31 23:59:30.0000000");
}

TEST(DateTime, RejectsFieldsAndResultsOutsideTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), std::out_of_range);
    // A default DateTime is already the earliest one, so a single second back leaves the calendar.
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    // Far beyond what a 64-bit tick count holds. Converting such a double to an integer is
    // undefined in C++, so the range has to be checked before the conversion.
    EXPECT_THROW(DateTime().AddDays(1e300), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(ManualCalendarClock, StandsStillUntilSetOrAdvanced) {
    ManualCalendarClock clock(DateTime(2024, 5, 1, 23, 0, 0));
    // Refers to the same clock, so moves made through clock must show up in reads through the
    // interface.
    const ICalendarClock& view = clock;
    EXPECT_EQ(view.Now(), DateTime(2024, 5, 1, 23, 0, 0));
    clock.Advance(std::chrono::hours(2));
    EXPECT_EQ(view.Now(), DateTime(2024, 5, 2, 1, 0, 0));
    EXPECT_EQ(view.Today(), DateTime(2024, 5, 2));
    // From 01:00:00, 1,500 ms leads to second 1 and millisecond 500, so the part below a second
    // isn't lost.
    clock.Advance(std::chrono::milliseconds(1500));
    EXPECT_EQ(view.Now().Second(), 1);
    EXPECT_EQ(view.Now().Millisecond(), 500);
    clock.Set(DateTime(2030, 1, 1));
    EXPECT_EQ(view.Now().Year(), 2030);
}

TEST(SystemCalendarClock, GivesTheLocalDateOfTheMachine) {
    const DateTime now = SystemCalendarClock().Now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Compared by date and hour, so only a call straddling an hour boundary could differ.
    const DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour);
    // The time past the hour: at 14:25:10 it is 25 minutes and 10 seconds. The upper bound allows
    // two seconds beyond a full hour.
    const auto gap = now - expected;
    EXPECT_GE(gap, Ticks(0));
    EXPECT_LT(gap, std::chrono::hours(1) + std::chrono::seconds(2));
}

}  // namespace
}  // namespace platform::loop::testing
