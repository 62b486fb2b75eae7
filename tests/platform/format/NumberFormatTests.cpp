/*
 * Checks the text that platform::format makes from numbers, with and without a format string. The
 * first tests call fmt::ToString directly and fix the general form: shortest text that reads back,
 * the switch to exponents, and the special values. Most formatted cases are rows of a table: each
 * suite feeds Row values to one parameterised test, which hands them to Apply to choose the
 * ToString overload before comparing the text exactly. The last test covers format strings that
 * must raise FormatError and near misses that must be taken as literals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/format/FormatError.h"
#include "platform/format/NumberFormat.h"

namespace fmt = platform::format;

namespace platform::format::testing {
namespace {

struct FloatCase {
    float value;
    const char* expected;
};

// The general text of a float: shortest round trip, exponent outside the fixed range.
TEST(GeneralFloatText, ShortestTextThatReadsBack) {
    // The expected texts follow the stored float, not the literal. 123456789.0f is held as
    // 123456792, and 123456790 is the shortest text that still reads back to it. 0.3f * 3.0f lands
    // one step above the float nearest 0.9, so it needs all eight digits. Fixed notation holds up
    // to 1e8 and down to 0.0001; 1e9 and 1e-05 take an exponent of at least two digits.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {60.0f, "60"},
        {37.5f, "37.5"},
        {1.5f, "1.5"},
        {352.35f, "352.35"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {-2.5f, "-2.5"},
        {0.0001f, "0.0001"},
        {1e-05f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {1e8f, "100000000"},
        {1e9f, "1E+09"},
        {123456789.0f, "123456790"},
        {3.4028235e38f, "3.4028235E+38"},
        {16777216.0f, "16777216"},
        {0.3f * 3.0f, "0.90000004"},
        {1.0f / 3.0f, "0.33333334"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmt::ToString(c.value), c.expected) << "value " << c.value;
    // Every float text reads back to the same float.
    for (float v : {0.1f, 3.2f, 713.3f, 1e-30f, 7.006492e-45f, 1.17549435e-38f})
        EXPECT_EQ(std::strtof(fmt::ToString(v).c_str(), nullptr), v);
}

TEST(GeneralFloatText, DoublesAndSpecialValues) {
    EXPECT_EQ(fmt::ToString(0.1), "0.1");
    EXPECT_EQ(fmt::ToString(1.0 / 3.0), "0.3333333333333333");
    // Doubles stay in fixed notation longer than floats: 1e16 is written out in full and 1e17 is
    // the first power of ten here with an exponent, while a float already changes at 1e9.
    EXPECT_EQ(fmt::ToString(1e16), "10000000000000000");
    EXPECT_EQ(fmt::ToString(1e17), "1E+17");
    EXPECT_EQ(fmt::ToString(23.5), "23.5");
    EXPECT_EQ(fmt::ToString(1e-300), "1E-300");
    EXPECT_EQ(fmt::ToString(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(fmt::ToString(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(fmt::ToString(-std::numeric_limits<double>::infinity()), "-Infinity");
    // Infinity keeps its word even under a digit pattern; the pattern applies to finite values
    // only.
    EXPECT_EQ(fmt::ToString(std::numeric_limits<double>::infinity(), "0.00"), "Infinity");
    // The magnitude of this value does not fit in int64_t, so a formatter that simply negates it
    // before writing digits would overflow.
    EXPECT_EQ(fmt::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(fmt::ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

// One table entry. The value is kept as a double whatever the kind, so integer rows must stay
// within the range a double holds exactly (up to 2^53).
struct Row {
    double value;
    enum Kind { Int, Float, Double } kind;
    const char* format;
    const char* expected;
};

// Turns the row's kind into a static type, because ToString picks its behaviour by overload. The
// cast to float matters: 0.1 has to arrive as 0.1f for the "G" and "R" rows to test float digits
// rather than double digits.
std::string Apply(const Row& r) {
    switch (r.kind) {
        case Row::Int:
            return fmt::ToString(static_cast<std::int64_t>(r.value), r.format);
        case Row::Float:
            return fmt::ToString(static_cast<float>(r.value), r.format);
        default:
            return fmt::ToString(r.value, r.format);
    }
}

class NumberFormatTable : public ::testing::TestWithParam<Row> {};

TEST_P(NumberFormatTable, GivesTheExpectedText) {
    const Row& r = GetParam();
    EXPECT_EQ(Apply(r), r.expected) << r.value << " with \"" << r.format << "\"";
}

INSTANTIATE_TEST_SUITE_P(ZeroPadding, NumberFormatTable,
                         ::testing::Values(Row{5, Row::Int, "00", "05"}, Row{123, Row::Int, "00", "123"},
                                           Row{0, Row::Int, "00", "00"}, Row{200, Row::Int, "0000", "0200"},
                                           Row{1500, Row::Int, "0000", "1500"},
                                           Row{12345, Row::Int, "0000", "12345"},
                                           Row{-7, Row::Int, "00", "-07"}, Row{4.6, Row::Float, "00", "05"}));

// Ties go away from zero: 2.5 gives 3 and -2.5 gives -3. The double nearest 2.675 lies slightly
// below it, yet 2.68 is expected, so custom patterns cannot round by the exact binary value. A
// negative number that rounds to zero loses its sign, as -0.001 shows.
INSTANTIATE_TEST_SUITE_P(
    Decimals, NumberFormatTable,
    ::testing::Values(Row{0.5, Row::Float, "0.00", "0.50"}, Row{60, Row::Float, "0.00", "60.00"},
                      Row{4.99, Row::Float, "0.00", "4.99"}, Row{2.675, Row::Float, "0.00", "2.68"},
                      Row{2.675, Row::Double, "0.00", "2.68"}, Row{0.125, Row::Double, "0.00", "0.13"},
                      Row{9.999, Row::Float, "0.00", "10.00"}, Row{-1.5, Row::Float, "0.00", "-1.50"},
                      Row{-0.001, Row::Float, "0.00", "0.00"}, Row{0.5, Row::Double, "#", "1"},
                      Row{1.5, Row::Double, "0", "2"}, Row{2.5, Row::Double, "0", "3"},
                      Row{-2.5, Row::Double, "0", "-3"}, Row{7, Row::Int, "0.00", "7.00"},
                      Row{0.05, Row::Float, ".0", ".1"}, Row{12.5, Row::Double, ".0", "12.5"}));

INSTANTIATE_TEST_SUITE_P(
    GroupsAndOptionalDigits, NumberFormatTable,
    ::testing::Values(Row{100, Row::Float, "#,###.##", "100"}, Row{0, Row::Float, "#,###.##", ""},
                      Row{1234.5, Row::Float, "#,###.##", "1,234.5"},
                      Row{1234567.891, Row::Double, "#,###.##", "1,234,567.89"},
                      Row{0.5, Row::Float, "#,###.##", ".5"}, Row{12.345, Row::Float, "#,###.##", "12.35"},
                      Row{37.8, Row::Float, "#,###.##", "37.8"}, Row{999999, Row::Int, "#,##0", "999,999"},
                      Row{1000, Row::Int, "#,#", "1,000"}, Row{1234567890, Row::Int, "0,,", "1235"},
                      Row{1234567890, Row::Int, "#,##0,", "1,234,568"}));

// Digits fill the places from the right around literals, and surplus digits go before the first
// place: 12345 under "00:00" gives 123:45. Sections are for positive, negative and zero. The
// negative section brings its own sign, an empty one falls back to the first with a minus, and
// 0.001 counts as zero because it rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    LiteralsAndSections, NumberFormatTable,
    ::testing::Values(Row{15, Row::Float, "00:00", "00:15"}, Row{9, Row::Float, "00:00", "00:09"},
                      Row{123, Row::Int, "00:00", "01:23"}, Row{12345, Row::Int, "00:00", "123:45"},
                      Row{14.6, Row::Float, "00:00", "00:15"}, Row{5, Row::Int, "\\#0", "#5"},
                      Row{5, Row::Int, "'#'0\" pts\"", "#5 pts"}, Row{0.25, Row::Float, "0%", "25%"},
                      Row{-5, Row::Int, "0;(0);zero", "(5)"}, Row{0, Row::Int, "0;(0);zero", "zero"},
                      Row{5, Row::Int, "0;(0);zero", "5"}, Row{0.001, Row::Double, "0.0;-0.0;zero", "zero"},
                      Row{-5, Row::Int, "0;;zero", "-5"}, Row{0, Row::Int, "0;(0);zero;more", "zero"},
                      Row{5, Row::Int, "abc", "abc"}));

// Unlike the custom patterns, "F2" goes by the stored value: 1.005 is held slightly below that, so
// it gives 1.00, while the exact tie 0.125 still goes up to 0.13. In D3 the precision counts
// digits without the sign, and a bare N means two decimals.
INSTANTIATE_TEST_SUITE_P(
    Standard, NumberFormatTable,
    ::testing::Values(Row{0.125, Row::Double, "F2", "0.13"}, Row{2.5, Row::Double, "F0", "3"},
                      Row{2.25, Row::Float, "F1", "2.3"}, Row{1.005, Row::Double, "F2", "1.00"},
                      Row{7, Row::Int, "F1", "7.0"}, Row{1234.5, Row::Double, "N0", "1,235"},
                      Row{-1234.567, Row::Double, "N2", "-1,234.57"}, Row{1234, Row::Int, "N", "1,234.00"},
                      Row{7, Row::Int, "D3", "007"}, Row{-7, Row::Int, "d3", "-007"},
                      Row{1234.5, Row::Double, "G3", "1.23E+03"}, Row{0.1, Row::Float, "G", "0.1"},
                      Row{0.1, Row::Float, "R", "0.1"}, Row{12, Row::Int, "G", "12"}));

// D is refused for a float though it works for integers, and F100 fails on its precision alone. In
// "0.0E+0" the E is followed by a sign and a placeholder, which makes it exponent notation and an
// error.
TEST(NumberFormatErrors, BadFormatsRaiseFormatError) {
    EXPECT_THROW(fmt::ToString(1.5f, "D2"), fmt::FormatError);
    EXPECT_THROW(fmt::ToString(1, "X"), fmt::FormatError);
    EXPECT_THROW(fmt::ToString(1, "Q2"), fmt::FormatError);
    EXPECT_THROW(fmt::ToString(1, "F100"), fmt::FormatError);
    EXPECT_THROW(fmt::ToString(1.5, "0.0E+0"), fmt::FormatError);
    // A lone 'E' not followed by a placeholder is a literal.
    EXPECT_EQ(fmt::ToString(5, "0E"), "5E");
    // Unclosed quotes and a trailing escape take the rest as it stands.
    EXPECT_EQ(fmt::ToString(5, "0'abc"), "5abc");
    // The backslash has no character after it to escape, so it adds nothing to the text.
    EXPECT_EQ(fmt::ToString(5, "0\\"), "5");
}

}  // namespace
}  // namespace platform::format::testing
