// Number forms: stored settings and catalogue stats are single-precision game values that must
// come back bit for bit, and counters and ticks are integers that must fit their member.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "TestRecords.h"
#include "platform/json/EngineJson.h"
#include "platform/json/ExtendedJson.h"
#include "platform/json/RuntimeJson.h"

namespace platform::json::testing {
namespace {

using platform::json::EngineJson;
using platform::json::ExtendedJson;
using platform::json::JsonError;
using platform::json::RuntimeJson;

// One float and the text each flavour must give for it.
struct FloatCase {
    float value;
    const char* runtime;    // shortest form
    // Differs from the runtime form only for whole numbers written without an exponent, such as 70
    // and 70.0. 1e+20 gets no point, and negative zero is -0.0 in both.
    const char* withPoint;  // the extended and engine form
};

class JsonFloatForms : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatForms, AreShortestWithEachFlavoursWholeNumberRuleAndReadBackExactly) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(RuntimeJson::Write(c.value), c.runtime);
    EXPECT_EQ(ExtendedJson::Write(c.value), c.withPoint);
    // Engine is tested through a record with one member, so the expected text is the same number
    // wrapped in an object.
    EXPECT_EQ(EngineJson::Write(AimHolder{c.value}), std::string(R"({"Aim":)") + c.withPoint + "}");
    // Both forms go through both readers, so text written by one flavour yields the same float in
    // the other.
    for (const char* text : {c.runtime, c.withPoint}) {
        // The bits are compared because 0.0 == -0.0 is true and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(RuntimeJson::Read<float>(text)),
                  std::bit_cast<std::uint32_t>(c.value))
            << text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ExtendedJson::Read<float>(text)),
                  std::bit_cast<std::uint32_t>(c.value))
            << text;
    }
}

// Besides everyday values, the rows cover both zeros, 16777216 (2 to the 24th, where floats stop
// holding every integer), and the largest, smallest normal and smallest subnormal floats.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonFloatForms,
    ::testing::Values(FloatCase{70, "70", "70.0"}, FloatCase{37.5f, "37.5", "37.5"},
                      FloatCase{0.1f, "0.1", "0.1"}, FloatCase{1.0f / 3, "0.33333334", "0.33333334"},
                      FloatCase{0, "0", "0.0"}, FloatCase{-0.0f, "-0.0", "-0.0"},
                      FloatCase{-2.5f, "-2.5", "-2.5"}, FloatCase{16777216, "16777216", "16777216.0"},
                      FloatCase{1e20f, "1e+20", "1e+20"},
                      FloatCase{std::numeric_limits<float>::max(), "3.4028235e+38", "3.4028235e+38"},
                      FloatCase{std::numeric_limits<float>::min(), "1.1754944e-38", "1.1754944e-38"},
                      FloatCase{std::numeric_limits<float>::denorm_min(), "1e-45", "1e-45"}));

TEST(JsonFloatReading, TakesTheNearestFloatToTheDigitsWritten) {
    // Digits that a double would round first: the float is taken from the text itself.
    EXPECT_EQ(RuntimeJson::Read<float>("0.10000000149011612"), 0.1f);
    // 16777217 lies exactly between the floats 16777216 and 16777218; the tie goes to the one with
    // the even significand.
    EXPECT_EQ(RuntimeJson::Read<float>("16777217"), 16777216.0f);
    EXPECT_EQ(RuntimeJson::Read<float>("7e1"), 70.0f);
    EXPECT_EQ(RuntimeJson::Read<float>("1e-50"), 0.0f);  // too small for a float: zero
    // Thirty digits fit no 64-bit integer, but the member is a float, so only the float range
    // matters.
    EXPECT_EQ(RuntimeJson::Read<float>("123456789012345678901234567890"), 1.2345679e29f);
    // The largest float is about 3.4e38. Too large a number is refused and does not become
    // infinity, unlike the tiny one above, which becomes zero.
    EXPECT_THROW(RuntimeJson::Read<float>("1e39"), JsonError);
    // Beyond the range of a double as well, and reported as the same type of error.
    EXPECT_THROW(RuntimeJson::Read<float>("1e400"), JsonError);
}

TEST(JsonFloatWriting, RefusesNumbersWithoutAJsonForm) {
    // JSON has no notation for NaN or the infinities, so writing has to fail and name the member.
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        try {
            ExtendedJson::Write(AimConfiguration{value});
            ADD_FAILURE() << "written: " << value;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Record(), "AimConfiguration");
            EXPECT_EQ(error.Member(), "Aim");
        }
    }
}

TEST(JsonIntegers, KeepEveryValueOfTheirTypeAndRefuseTheRest) {
    Measures m;
    m.Distance = 12.5;
    m.Small = 255;
    m.Big = std::numeric_limits<std::uint64_t>::max();
    m.Ticks = std::numeric_limits<std::int64_t>::min();
    const std::string text = EngineJson::Write(m);
    // Big is above the largest signed 64-bit value, and a double could not hold all its digits, so
    // the exact text shows that it passed through neither.
    EXPECT_EQ(text,
              R"({"Distance":12.5,"Small":255,"Big":18446744073709551615,"Ticks":-9223372036854775808})");
    const auto back = EngineJson::Read<Measures>(text);
    EXPECT_EQ(back.Small, m.Small);
    EXPECT_EQ(back.Big, m.Big);
    EXPECT_EQ(back.Ticks, m.Ticks);
    EXPECT_EQ(EngineJson::Write(Measures{100, 0, 0, 0}), R"({"Distance":100.0,"Small":0,"Big":0,"Ticks":0})");

    // Values one past each limit (256, -1, 2 to the 64th, 2 to the 63rd), then values of the wrong
    // form. 1.0 and 1e3 are refused although they are whole, because an integer member takes no
    // point or exponent, and neither a string nor a boolean is converted.
    for (const char* text :
         {R"({"Small":256})", R"({"Small":-1})", R"({"Big":-1})", R"({"Big":18446744073709551616})",
          R"({"Ticks":9223372036854775808})", R"({"Ticks":1.0})", R"({"Ticks":1e3})", R"({"Ticks":"5"})",
          R"({"Ticks":true})"}) {
        EXPECT_THROW(EngineJson::Read<Measures>(text), JsonError) << text;
    }
    EXPECT_EQ(RuntimeJson::Read<std::int32_t>("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int.
    EXPECT_EQ(RuntimeJson::Read<std::int32_t>("-2147483648"), -2147483647 - 1);
    EXPECT_THROW(RuntimeJson::Read<std::int32_t>("2147483648"), JsonError);
    EXPECT_THROW(RuntimeJson::Read<std::int32_t>("-2147483649"), JsonError);
}

}  // namespace
}  // namespace platform::json::testing
