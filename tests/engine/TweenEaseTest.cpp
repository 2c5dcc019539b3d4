/*
 * Checks the easing curves on their own, without a tween: end values, midpoints, the overshoot of
 * OutBack and the mapping between curves and names. The parameterised test runs once for each
 * curve in the table, and the plain tests cover what one midpoint cannot show.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Ease;

struct Midpoint {
    Ease ease;
    float expected;
};

class EaseCurve : public ::testing::TestWithParam<Midpoint> {};

// The ends are compared exactly and only the midpoint gets a tolerance.
TEST_P(EaseCurve, ExactAtTheEndsAndKnownAtTheMidpoint) {
    const auto [ease, expected] = GetParam();
    EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
    EXPECT_NEAR(engine::Evaluate(ease, 0.5f), expected, 1e-6f);
    // Outside [0, 1] the curve holds its end values.
    EXPECT_EQ(engine::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 1.5f), 1.0f);
}

// The midpoints follow from the formulas: InQuad is 0.5² = 0.25, OutCubic is 1 - 0.5³ = 0.875, and
// OutBack is 1 minus InBack.
INSTANTIATE_TEST_SUITE_P(Tween, EaseCurve,
                         ::testing::Values(Midpoint{Ease::Linear, 0.5f}, Midpoint{Ease::InQuad, 0.25f},
                                           Midpoint{Ease::OutQuad, 0.75f}, Midpoint{Ease::InOutQuad, 0.5f},
                                           Midpoint{Ease::OutCubic, 0.875f},
                                           Midpoint{Ease::OutQuart, 0.9375f},
                                           Midpoint{Ease::InBack, -0.0876975f},
                                           Midpoint{Ease::OutBack, 1.0876975f}));

TEST(TweenEase, OutBackOvershootsByTenPercentThenSettles) {
    float peak = 0;
    float peakAt = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        const float value = engine::Evaluate(Ease::OutBack, t);
        // A strict comparison keeps the first sample that reaches the peak, at about t = 0.58.
        if (value > peak) peak = value, peakAt = t;
    }
    // The standard overshoot of 1.70158 is the one that peaks 10% past the end.
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_GT(peakAt, 0.5f);
    EXPECT_LT(peakAt, 1.0f);
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.9f), 1.0f);
}

TEST(TweenEase, NamesRoundTripAndUnknownNamesAreRefused) {
    // EaseFromName returns an optional, and an empty one equals no curve, so an unrecognised name
    // fails here.
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                      Ease::OutQuart, Ease::InBack, Ease::OutBack})
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
    EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
    // Names are case-sensitive.
    EXPECT_FALSE(engine::EaseFromName("outback").has_value());
    EXPECT_FALSE(engine::EaseFromName("").has_value());
}

} // namespace
