#pragma once

// Dates as text in the invariant culture (English month and day names, "AM" / "PM").

#include <string>
#include <string_view>

#include "platform/loop/CalendarClock.h"

namespace platform::format {

// Custom patterns:
//   d dd          day of the month, 1..31 / 01..31      ddd dddd  "Mon" / "Monday"
//   M MM          month, 1..12 / 01..12                  MMM MMMM  "Jan" / "January"
//   y yy          year modulo 100 (no padding / 2 digits) yyy... at least that many digits
//   H HH h hh     hour 0..23 / 1..12, without / with padding
//   m mm s ss     minutes, seconds                       f..fffffff fractions of a second
//   t tt          "A" / "AM"
//   'text' "text" \c   literal                            %c  the single pattern letter c
//   anything else stands as it is ("d-M-yyyy" of 5 March 2025 gives "5-3-2025").
// A pattern of one letter is a standard one: d "MM/dd/yyyy", D "dddd, dd MMMM yyyy",
// t "HH:mm", T "HH:mm:ss", g "MM/dd/yyyy HH:mm", G "MM/dd/yyyy HH:mm:ss", s "yyyy-MM-ddTHH:mm:ss";
// any other single letter, or a run of more than seven 'f', throws FormatError.
// An empty pattern is G. Pure and thread-safe.
std::string FormatDate(const loop::DateTime& date, std::string_view pattern);

}  // namespace platform::format
