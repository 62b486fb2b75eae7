/*
 * Pins the easing curves to known values: each table row gives a curve and its expected result at
 * t = 0.25 and t = 0.5, and one parameterized test checks these along with the end points and the
 * clamping outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/tween/Ease.h"

using platform::tween::Ease;
using platform::tween::Evaluate;

namespace platform::tween::testing {

struct EaseCase {
    const char* name;
    Ease ease;
    float quarter;  // value at t = 0.25
    float half;     // value at t = 0.5
};

void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenEaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseCurves, FollowsItsFormulaAndMapsTheEndPointsExactly) {
    const auto& c = GetParam();
    // Exact comparison at the ends, where a tween must land on its target value; the inner points
    // allow for float rounding.
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.25f), c.quarter);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.half);
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << "clamped below";
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << "clamped above";
}

// InCirc is 1 - sqrt(1 - t * t): t = 0.25 gives the 0.9375 under the root and t = 0.5 gives 0.75.
INSTANTIATE_TEST_SUITE_P(
    Curves, TweenEaseCurves,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f, 0.5f},
                      EaseCase{"InQuad", Ease::InQuad, 0.0625f, 0.25f},
                      EaseCase{"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
                      EaseCase{"InCubic", Ease::InCubic, 0.015625f, 0.125f},
                      EaseCase{"OutSine", Ease::OutSine, 0.38268343f, 0.70710678f},  // sin(pi/8), sin(pi/4)
                      EaseCase{"InCirc", Ease::InCirc, 1.0f - std::sqrt(0.9375f), 1.0f - std::sqrt(0.75f)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace platform::tween::testing
