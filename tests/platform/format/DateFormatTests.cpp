/*
 * Pins the text of dates for custom patterns, one-letter standard patterns and the empty pattern,
 * with English day and month names. Most cases call FormatDate directly; one goes through Format
 * to show that both accept the same pattern.
 */
#include <gtest/gtest.h>

#include "platform/format/CompositeFormat.h"
#include "platform/format/DateFormat.h"
#include "platform/format/FormatError.h"

namespace fmt = platform::format;
using platform::loop::DateTime;

namespace platform::format::testing {
namespace {

TEST(DateFormat, DayKeyWithoutLeadingZeros) {
    EXPECT_EQ(fmt::FormatDate(DateTime(2025, 3, 5), "d-M-yyyy"), "5-3-2025");
    EXPECT_EQ(fmt::FormatDate(DateTime(2026, 1, 9), "d-M-yyyy"), "9-1-2026");
    EXPECT_EQ(fmt::FormatDate(DateTime(2026, 11, 19), "d-M-yyyy"), "19-11-2026");
}

TEST(DateFormat, PatternTable) {
    const DateTime t(2024, 2, 29, 13, 5, 7, 250);  // a Thursday
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // A lone letter selects a standard format, so "d" gives the whole date. The percent sign in
    // "%y" forces the custom meaning, and a backslash or quotes make letters literal.
    for (const Case& c :
         {Case{"dd/MM/yyyy", "29/02/2024"}, Case{"yy", "24"}, Case{"%y", "24"}, Case{"HH:mm:ss", "13:05:07"},
          Case{"h:mm tt", "1:05 PM"}, Case{"H:m:s", "13:5:7"}, Case{"fff", "250"},
          Case{"ddd d MMM", "Thu 29 Feb"}, Case{"dddd, MMMM", "Thursday, February"},
          Case{"'Day' d", "Day 29"}, Case{"\\d d", "d 29"}, Case{"s", "2024-02-29T13:05:07"},
          Case{"d", "02/29/2024"}, Case{"T", "13:05:07"}, Case{"", "02/29/2024 13:05:07"}})
        EXPECT_EQ(fmt::FormatDate(t, c.pattern), c.expected) << c.pattern;
    // Midnight is hour 12 on the 12-hour clock, and a single t keeps only the first letter of AM.
    EXPECT_EQ(fmt::FormatDate(DateTime(2024, 1, 1, 0, 30), "hh:mm t"), "12:30 A");
    EXPECT_EQ(fmt::FormatDate(DateTime(7, 1, 1), "yyyy"), "0007");
    EXPECT_EQ(fmt::Format("{0:d-M-yyyy}", DateTime(2025, 3, 5)), "5-3-2025");
}

TEST(DateFormat, UnknownPatternsRaise) {
    EXPECT_THROW(fmt::FormatDate(DateTime(), "Q"), fmt::FormatError);
    // Three f print milliseconds, but eight ask for more fraction digits than are supported.
    EXPECT_THROW(fmt::FormatDate(DateTime(), "ffffffff"), fmt::FormatError);
}

}  // namespace
}  // namespace platform::format::testing
