#pragma once

// The daily reward's calendar: the key of a date as stored in the preference "Day" (day, month and
// year joined by "-", no leading zeros: 9-1-2026), and the day box that a stored day index points at
// (the strip starts again at day 1 after its last configured day).

#include <string>

#include "platform/loop/CalendarClock.h"

namespace Corvel::InterfacesAdapters::DailyReward {

inline constexpr const char* DailyRewardId = "DailyReward";
inline constexpr const char* DayPreference = "Day";
inline constexpr const char* ClaimedIcon = "Claimed";

inline std::string DateKey(const platform::loop::DateTime& date) {
    return std::to_string(date.Day()) + "-" + std::to_string(date.Month()) + "-" +
           std::to_string(date.Year());
}

// The position in a strip of `count` days (count > 0) of the reward with index `dayIndex`.
inline int StripPosition(int dayIndex, int count) {
    const int position = dayIndex % count;
    return position < 0 ? position + count : position;
}

}  // namespace Corvel::InterfacesAdapters::DailyReward
