// The platform parser reads a text quickly and then answers exactly as nlohmann::json would: the
// same verdict, the same values (number kinds, float digits and bits, repeated keys), the same
// reason for a refusal. The texts are those where a quick parser is most tempted to part from it.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "ParseEvents.h"
#include "platform/json/Document.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace platform::json::testing {
namespace {

struct Text {
    const char* name;
    std::string text;
    bool json;  // whether nlohmann takes it (within the depth limit)
};

void PrintTo(const Text& c, std::ostream* out) {
    *out << c.name;
}

class JsonParserAgainstNlohmann : public ::testing::TestWithParam<Text> {};

TEST_P(JsonParserAgainstNlohmann, GivesTheSameVerdictValuesAndReason) {
    const Text& c = GetParam();
    EXPECT_EQ(NlohmannReads(c.text).events.has_value(), c.json) << "the case's own expectation is wrong";
    EXPECT_EQ(Disagreement(c.text), "");
}

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParserAgainstNlohmann,
    ::testing::Values(
        // Every kind of value, with whitespace everywhere JSON allows it.
        Text{"AllKinds", " {\"a\" : [1, -2, 2.5, \"x\", null, true, false, {}, []],\r\n\t\"b\":{\"c\":{}}} ",
             true},
        Text{"Scalars", "\"only a string\"", true}, Text{"Zero", "0", true},
        Text{"RepeatedKeys", R"({"k":1,"j":[true],"k":{"x":2},"k":3})", true},
        Text{"EmptyKey", R"({"":1})", true},
        // Integers keep their kind; past 64 bits they are floats that keep their digits.
        Text{"MinusZero", "-0", true}, Text{"LargestUnsigned", "18446744073709551615", true},
        Text{"PastUnsigned", "18446744073709551616", true},
        Text{"SmallestSigned", "-9223372036854775808", true},
        Text{"PastSigned", "-9223372036854775809", true},
        Text{"ManyDigits", "[" + std::string(300, '9') + "]", true},
        Text{"WholeNumberBelowTheLargestDouble", "1" + std::string(308, '0'), true},
        Text{"WholeNumberPastTheLargestDouble", "1" + std::string(309, '0'), false},
        // Floats: kept as written; too large for a double is refused, too small is zero.
        Text{"Fractions", "[0.1,1e5,1E+5,2.5e-3,-0.0,0e0,123.456e-7]", true},
        Text{"LargestDouble", "1.7976931348623157e308", true},
        Text{"JustPastTheLargestDouble", "1.7976931348623159e308", false},
        Text{"ExponentPastADouble", "1e309", false}, Text{"DigitsPastADouble", "10e308", false},
        Text{"SmallFractionWithALargeExponent", "0.00001e310", true},
        Text{"ZeroWithAHugeExponent", "0e400", true}, Text{"SmallestDouble", "4.9e-324", true},
        Text{"BelowTheSmallestDouble", "-1e-400", true},
        Text{"HugeNegativeExponent", "1e-99999999999999999999", true},
        Text{"HugePositiveExponent", "1e99999999999999999999", false},
        // Strings: escapes decoded, a NUL escape kept, surrogate pairs joined, lone ones refused.
        Text{"Escapes", R"(["\"\\\/\b\f\n\r\t","\u00e9\u20AC","\u0000"])", true},
        Text{"SurrogatePair", R"("\ud83d\ude00")", true}, Text{"LoneHighSurrogate", R"("\ud83d")", false},
        Text{"HighSurrogateThenLetter", R"("\ud83dx")", false},
        Text{"LoneLowSurrogate", R"("\ude00")", false},
        Text{"LoneLowSurrogateInAKey", R"({"\udc00":1})", false},
        Text{"EscapedNonCharacter", R"("\uffff")", true},
        Text{"RawUtf8", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbf\"", true},
        Text{"BadEscape", R"("\x")", false}, Text{"ShortUnicodeEscape", R"("\u12")", false},
        Text{"ControlCharacter", "\"a\tb\"", false}, Text{"DeleteCharacter", "\"\x7f\"", true},
        // UTF-8 that is not: each refused, in a string and outside one.
        Text{"Overlong", "\"\xc0\xaf\"", false}, Text{"EncodedSurrogate", "\"\xed\xa0\x80\"", false},
        Text{"PastTheLastCodePoint", "\"\xf4\x90\x80\x80\"", false},
        Text{"CutShort", "\"ab\xe2\x82\"", false}, Text{"LoneContinuation", "\"\x80\"", false},
        Text{"Utf8OutsideAString", "[\xc3\xa9]", false},
        // Cut short by the end of the text (long enough to live on the heap, where reading past
        // the end shows under the address sanitizer).
        Text{"CutShortByTheEndOfTheText", "[\"" + std::string(40, 'a') + "\xf1", false},
        Text{"CutShortAfterOneByte", "\"" + std::string(40, 'a') + "\xf4\x8f", false},
        // The byte-order mark that nlohmann skips, once and only at the start.
        Text{"ByteOrderMark", "\xef\xbb\xbf{\"a\":1}", true},
        Text{"ByteOrderMarkTwice", "\xef\xbb\xbf\xef\xbb\xbf{}", false},
        Text{"ByteOrderMarkAlone", "\xef\xbb\xbf", false},
        // Nesting up to the limit and one past it.
        Text{"DeepestAllowed", Nested(Document::MaxDepth), true},
        Text{"TooDeep", Nested(Document::MaxDepth + 1), false},
        Text{"TooDeepObjects", std::string(Document::MaxDepth + 1, '{'), false},
        // Not JSON.
        Text{"Empty", "", false}, Text{"Spaces", "  \n", false}, Text{"LeadingZero", "01", false},
        Text{"LeadingZeroInAList", "[01]", false}, Text{"PointWithoutDigits", "1.", false},
        Text{"ExponentWithoutDigits", "1e+", false}, Text{"MinusAlone", "-", false},
        Text{"LeadingPoint", ".5", false}, Text{"LeadingPlus", "+1", false}, Text{"NaN", "NaN", false},
        Text{"Infinity", "[-Infinity]", false}, Text{"SingleQuotes", "'a'", false},
        Text{"TrailingComma", "{\"a\":1,}", false}, Text{"Comment", "/* c */ 1", false},
        Text{"TwoValues", "1 2", false}, Text{"UnclosedArray", "[1,2", false},
        Text{"UnquotedKey", "{a:1}", false}, Text{"MissingColon", "{\"a\" 1}", false},
        Text{"TruncatedLiteral", "tru", false}, Text{"VerticalTab", "\v1", false}),
    [](const ::testing::TestParamInfo<Text>& info) { return std::string(info.param.name); });

TEST(JsonParser, KeepsTheDigitsOfFloatsAndTheKindsOfIntegers) {
    const Document document = Parse(R"([1e2, 0.10, -0, 7, -7, 18446744073709551616])");
    std::vector<Value> values;
    document.Root().ForEachElement([&](const Value& v) { values.push_back(v); });
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[0].Type(), ValueType::Float);
    EXPECT_EQ(values[0].Text(), "1e2");
    EXPECT_EQ(values[1].Text(), "0.10");
    EXPECT_EQ(values[2].Type(), ValueType::Integer);
    EXPECT_EQ(values[2].Integer(), 0);
    EXPECT_EQ(values[3].Type(), ValueType::Unsigned);
    EXPECT_EQ(values[4].Integer(), -7);
    EXPECT_EQ(values[5].Type(), ValueType::Float);
    EXPECT_EQ(values[5].Text(), "18446744073709551616");
    // Size and Text are those of the value's own kind.
    EXPECT_EQ(values[3].Size(), 0u);
    EXPECT_EQ(values[3].Text(), "");
    EXPECT_EQ(document.Root().Size(), 6u);
}

TEST(JsonParser, TreesTakeTheNearestDoubleAndZeroWithItsSignBelowTheSmallest) {
    const nlohmann::ordered_json tree = ParseOrderedTree("[0.1, 4.9e-324, -1e-400, 1e-400, 5e-324]");
    EXPECT_EQ(tree[0].get<double>(), 0.1);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(tree[1].get<double>()), 1u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(tree[2].get<double>()), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(tree[3].get<double>()), 0u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(tree[4].get<double>()), 1u);
}

TEST(JsonParser, ADocumentKeepsEveryRepeatedKeyWhereTheTreesKeepTheLastValueInTheFirstPlace) {
    const std::string text = R"({"k":1,"j":2,"k":3})";
    std::string keys;
    Parse(text).Root().ForEachMember([&](std::string_view key, const Value& v) {
        keys += std::string(key) + "=" + std::to_string(v.Unsigned()) + " ";
    });
    EXPECT_EQ(keys, "k=1 j=2 k=3 ");
    EXPECT_EQ(ParseOrderedTree(text).dump(), R"({"k":3,"j":2})");
    EXPECT_EQ(ParseTree(text).dump(), R"({"j":2,"k":3})");
}

TEST(JsonParser, ReadsATextThatIsNotNulTerminatedOnlyUpToItsEnd) {
    const std::string backing = "[1,2]]]";
    const std::string_view text(backing.data(), 5);
    EXPECT_EQ(Parse(text).Root().Size(), 2u);
    EXPECT_EQ(ParseOrderedTree(text).dump(), "[1,2]");
    EXPECT_THROW(Parse(std::string_view(backing.data(), 4)), JsonError);
}

}  // namespace
}  // namespace platform::json::testing
