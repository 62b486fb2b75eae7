/*
 * Pins the exact text that composite format strings produce, from timers and game messages to
 * escapes, alignment and repeated arguments. Malformed text, missing arguments and formats that do
 * not suit the value's type must raise FormatError. The last test covers TimeSpan, both its signed
 * parts and its text when passed through Format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/format/CompositeFormat.h"
#include "platform/format/FormatError.h"
#include "platform/format/TimeSpan.h"

namespace fmt = platform::format;

namespace platform::format::testing {
namespace {

// The pattern 00 sets a minimum of two digits, not a maximum: 6000 seconds are 100 minutes and
// print as 100:00.
TEST(CompositeFormat, TimerTextWithMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* expected;
    };
    for (const Case& c : {Case{59, "00:59"}, Case{60, "01:00"}, Case{6000, "100:00"}, Case{0, "00:00"},
                          Case{50, "00:50"}, Case{49, "00:49"}})
        EXPECT_EQ(fmt::Format("{0:00}:{1:00}", c.seconds / 60, c.seconds % 60), c.expected) << c.seconds;
}

TEST(CompositeFormat, GameTexts) {
    EXPECT_EQ(fmt::Format("{0}K", 1500.0f / 1000.0f), "1.5K");
    EXPECT_EQ(fmt::Format("{0}M", 2500000.0f / 1000000.0f), "2.5M");
    EXPECT_EQ(fmt::Format("{0}K", 1000.0f / 1000.0f), "1K");
    EXPECT_EQ(fmt::Format("{0}", 999.0f), "999");
    EXPECT_EQ(fmt::Format("World{0}", 0), "World0");
    EXPECT_EQ(fmt::Format("Level {0}", 0 + 1), "Level 1");
    EXPECT_EQ(fmt::Format(" {0:0.00}", 4.99f), " 4.99");
    EXPECT_EQ(fmt::Format("{0} Collectables {1}/{2}", "<color=\"red\">", 3, 5),
              "<color=\"red\"> Collectables 3/5");
    EXPECT_EQ(fmt::Format("{0} Collectables {1}/{2}", "", 5, 5), " Collectables 5/5");
    // Only the first colon ends the index; the second is literal text within the number pattern.
    // The value 15 fills the four digit places as 0015, which reads 00:15.
    EXPECT_EQ(fmt::Format("This message will self-destruct in<color=red> {0:00:00} seconds</color>", 15.0f),
              "This message will self-destruct in<color=red> 00:15 seconds</color>");
    EXPECT_EQ(fmt::Format("Hours Since Last Reset {0}", 23.5), "Hours Since Last Reset 23.5");
    // A # place prints nothing when it has no digit to show, so 100 gets neither a group separator
    // nor a decimal point.
    EXPECT_EQ(fmt::Format("{0:#,###.##}", 100.0f), "100");
    EXPECT_EQ(fmt::Format("equippedWeaponBox: {0} {1}", "AK47", std::string("inst-1")),
              "equippedWeaponBox: AK47 inst-1");
    EXPECT_EQ(fmt::Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(fmt::Format("{0}{1}", 'a', 5), "a5");
}

TEST(CompositeFormat, EscapesAlignmentAndReuse) {
    EXPECT_EQ(fmt::Format("{{0}} {0}", 7), "{0} 7");
    EXPECT_EQ(fmt::Format("}}{{"), "}{");
    EXPECT_EQ(fmt::Format("{0,5}|", 42), "   42|");
    EXPECT_EQ(fmt::Format("{0,-4}|", 42), "42  |");
    // A space after the comma is allowed. 1.25 is exact in binary, so this is a true tie and it
    // rounds away from zero to 1.3, then is padded to six characters.
    EXPECT_EQ(fmt::Format("{0, 6:0.0}|", 1.25f), "   1.3|");
    EXPECT_EQ(fmt::Format("{0,3}|", "\xC3\xA9"), "  \xC3\xA9|");  // width counts characters, not bytes
    EXPECT_EQ(fmt::Format("{1}{0}{1}", "a", "b"), "bab");
    // Text has no use for a number pattern, so the pattern is ignored instead of raising.
    EXPECT_EQ(fmt::Format("{0:00}", "ab"), "ab");
    // Inside the item the doubled brace stands for one brace, the quotes make it literal, and the
    // last brace closes the item.
    EXPECT_EQ(fmt::Format("{0:0'}}'}", 5), "5}");
}

TEST(CompositeFormat, BrokenItemsRaiseFormatError) {
    // An argument is supplied for index 0, so items that use it fail for their syntax and not for
    // a missing value.
    for (const char* text :
         {"{0", "{", "{x}", "}", "a}b", "{0:00", "{0,}", "{0,x}", "{0 1}", "{99999999}", "{0:{}"})
        EXPECT_THROW(fmt::Format(text, 1), fmt::FormatError) << text;
    EXPECT_THROW(fmt::Format("{1}", 1), fmt::FormatError);
    EXPECT_THROW(fmt::Format("{0}"), fmt::FormatError);
    // D is for whole numbers, so a float raises instead of being rounded.
    EXPECT_THROW(fmt::Format("{0:D2}", 1.5f), fmt::FormatError);
}

TEST(TimeSpanParts, SecondsAndMillisecondsCarryTheSign) {
    fmt::TimeSpan t = fmt::TimeSpan::FromSeconds(1.25);
    EXPECT_EQ(fmt::Format("{0}:{1}", t.Seconds(), t.Milliseconds()), "1:250");
    fmt::TimeSpan late = fmt::TimeSpan::FromSeconds(-1.25);
    // Both parts are cut toward zero and each carries the sign, so joining them prints two minus
    // signs.
    EXPECT_EQ(fmt::Format("{0}:{1}", late.Seconds(), late.Milliseconds()), "-1:-250");
    fmt::TimeSpan d = fmt::TimeSpan::FromHours(26.5);
    // 26.5 hours split into 1 day, 2 hours and 30 minutes; Hours is the remainder after whole
    // days, while TotalHours is the full length.
    EXPECT_EQ(d.Days(), 1);
    EXPECT_EQ(d.Hours(), 2);
    EXPECT_EQ(d.Minutes(), 30);
    EXPECT_DOUBLE_EQ(d.TotalHours(), 26.5);
    EXPECT_EQ(fmt::TimeSpan::FromSeconds(15).ToString(), "00:00:15");
    EXPECT_EQ(fmt::TimeSpan::FromHours(26.5).ToString(), "1.02:30:00");
    // The fraction appears only when it is not zero, then with seven digits, and one minus sign
    // covers the whole text.
    EXPECT_EQ(fmt::TimeSpan::FromSeconds(-0.5).ToString(), "-00:00:00.5000000");
    EXPECT_EQ(fmt::Format("{0}", fmt::TimeSpan::FromMinutes(2)), "00:02:00");
    EXPECT_THROW(fmt::Format("{0:hh}", fmt::TimeSpan{}), fmt::FormatError);
    EXPECT_THROW(fmt::TimeSpan::FromDays(1e30), std::overflow_error);
    // NaN fits no duration and is reported like a value out of range.
    EXPECT_THROW(fmt::TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
}

}  // namespace
}  // namespace platform::format::testing
