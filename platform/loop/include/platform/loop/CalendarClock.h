#pragma once

// The calendar: local date and time for the rules that name dates (daily rewards, lives), behind
// an injectable clock. Frame timing never uses it; that is MainLoop's game and real time.

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace platform::loop {

// A span of ticks (100 ns); std::chrono durations convert to it.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// DateTime counts 100-ns ticks since the year 1 (0001-01-01 00:00:00 in the proleptic Gregorian
// calendar); stored tick values are these numbers, so they keep their meaning across versions.
// It carries no time zone: SystemCalendarClock gives local wall-clock time. Valid range:
// 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999; anything that would leave it throws
// std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // 0001-01-01 00:00:00
    // Throws std::out_of_range for a field outside the calendar (month 13, 30 February, hour 24, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static DateTime FromTicks(std::int64_t ticks);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;      // 1..12
    int Day() const;        // 1..31
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    int Hour() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay, Raw{}); }  // midnight of the day
    platform::loop::Ticks TimeOfDay() const { return platform::loop::Ticks(_ticks % TicksPerDay); }

    // Fractions are kept to the tick (whole ticks, toward zero).
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    DateTime operator+(platform::loop::Ticks span) const { return AddTicks(span.count()); }
    DateTime operator-(platform::loop::Ticks span) const { return AddTicks(-span.count()); }
    platform::loop::Ticks operator-(const DateTime& other) const {
        return platform::loop::Ticks(_ticks - other._ticks);
    }
    auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd HH:mm:ss.fffffff"
    std::string ToString() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    struct Raw {};
    constexpr DateTime(std::int64_t ticks, Raw) : _ticks(ticks) {}
    DateTime AddUnits(double value, std::int64_t ticksPerUnit) const;

    std::int64_t _ticks = 0;
};

// The injectable calendar clock.
class ICalendarClock {
public:
    virtual ~ICalendarClock() = default;
    // Local date and time now.
    virtual DateTime Now() const = 0;
    DateTime Today() const { return Now().Date(); }
};

// The machine's wall clock in its local time zone. Thread-safe.
class SystemCalendarClock final : public ICalendarClock {
public:
    DateTime Now() const override;
};

// A clock that stands still until told: for tests and tools. Not thread-safe.
class ManualCalendarClock final : public ICalendarClock {
public:
    explicit ManualCalendarClock(DateTime start = DateTime(2024, 1, 1)) : _now(start) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> span) {
        _now = _now + std::chrono::duration_cast<platform::loop::Ticks>(span);
    }

private:
    DateTime _now;
};

}  // namespace platform::loop
