/*
 * Keeps a date and time as one count of ticks from 0001-01-01, and reads the system's local time
 * into that form. The constructor checks its fields and packs them into ticks; the date getters
 * divide down to a day number, which FromDayNumber turns back into year, month and day. Additions
 * given as a double pass through AddUnits into AddTicks, which holds the result within
 * 0..MaxTicks. Input outside the calendar throws std::out_of_range.
 */
#include "platform/loop/CalendarClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace platform::loop {

namespace {

// Row 0 is a common year, row 1 a leap year. Entry m - 1 holds the days before month m; the
// thirteenth entry, the year's length, lets December be measured and searched like the other
// months.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 to January 1 of `year`.
std::int64_t DaysBeforeYear(std::int64_t year) {
    // Counts the full years passed and the leap days among them. For 2001, y is 2000: 730000 + 500
    // - 20 + 5 = 730485.
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;
};

Civil FromDayNumber(std::int64_t days) {
    // 146097 days per 400 years gives a guess within a year; walk to the exact one.
    std::int64_t year = days * 400 / 146097 + 1;
    // The guess can fall short: day 365 gives 146000 / 146097 = 0, so year 1, and this loop moves
    // on to year 2, which starts on day 365.
    while (DaysBeforeYear(year + 1) <= days)
        ++year;
    while (DaysBeforeYear(year) > days)
        --year;
    const int dayOfYear = static_cast<int>(days - DaysBeforeYear(year));  // 0-based
    const auto& table = kDaysBeforeMonth[DateTime::IsLeapYear(static_cast<int>(year)) ? 1 : 0];
    int month = 1;
    // table[month] is the 0-based day on which the next month starts: day 30 stays in January, day
    // 31 becomes February 1.
    while (dayOfYear >= table[month])
        ++month;
    return Civil{static_cast<int>(year), month, dayOfYear - table[month - 1] + 1, dayOfYear + 1};
}

[[noreturn]] void OutOfRange(const char* what) {
    throw std::out_of_range(what);
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) OutOfRange("year outside 1..9999");
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) OutOfRange("month outside 1..12");
    const auto& table = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return table[month] - table[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // DaysInMonth throws for a bad month or year, so the table below is indexed only with a
    // checked month.
    if (day < 1 || day > DaysInMonth(year, month)) OutOfRange("day outside the month");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        OutOfRange("time of day outside 00:00:00..23:59:59");
    if (millisecond < 0 || millisecond > 999) OutOfRange("millisecond outside 0..999");
    const std::int64_t days =
        DaysBeforeYear(year) + kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + (day - 1);
    _ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) OutOfRange("ticks outside the calendar");
    return DateTime(ticks, Raw{});
}

int DateTime::Year() const {
    return FromDayNumber(_ticks / TicksPerDay).year;
}
int DateTime::Month() const {
    return FromDayNumber(_ticks / TicksPerDay).month;
}
int DateTime::Day() const {
    return FromDayNumber(_ticks / TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return FromDayNumber(_ticks / TicksPerDay).dayOfYear;
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1 and day 6 gives 0, so the week counts from Sunday as 0.
    return static_cast<int>((_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    if ((ticks > 0 && _ticks > MaxTicks - ticks) || (ticks < 0 && _ticks < -ticks))
        OutOfRange("the result is outside the calendar");
    return DateTime(_ticks + ticks, Raw{});
}

DateTime DateTime::AddUnits(double value, std::int64_t ticksPerUnit) const {
    if (!std::isfinite(value)) OutOfRange("the amount to add is not finite");
    const double limit = static_cast<double>(MaxTicks) / static_cast<double>(ticksPerUnit);
    // A coarse bound that keeps the cast and the product below in range; AddTicks makes the exact
    // check against this date.
    if (std::fabs(value) > limit + 1.0) OutOfRange("the result is outside the calendar");
    // Whole units exactly, the fraction to the tick, so adding 0.1 s ten times is exactly 1 s.
    const double whole = std::trunc(value);
    const auto units = static_cast<std::int64_t>(whole);
    // Both parts carry the sign of value: -1.5 splits into -1 and -0.5, and their ticks add up to
    // one and a half units back.
    const auto fraction = static_cast<std::int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
    return AddTicks(units * ticksPerUnit + fraction);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddUnits(milliseconds, TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddUnits(seconds, TicksPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddUnits(minutes, TicksPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddUnits(hours, TicksPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddUnits(days, TicksPerDay);
}

std::string DateTime::ToString() const {
    const Civil c = FromDayNumber(_ticks / TicksPerDay);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%07lld", c.year, c.month, c.day, Hour(),
                  Minute(), Second(), static_cast<long long>(_ticks % TicksPerSecond));
    return text;
}

DateTime SystemCalendarClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto subsecond = duration_cast<platform::loop::Ticks>(
        now.time_since_epoch() - duration_cast<std::chrono::seconds>(now.time_since_epoch()));
    // A leap second shows as :60; hold it at :59.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    const DateTime whole(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         second);
    // Before 1970 the remainder can be negative, and it then counts as 0.
    return whole.AddTicks(subsecond.count() >= 0 ? subsecond.count() : 0);
}

}  // namespace platform::loop
