/*
 * Checks the easing curves against a table of expected values: both ends must match exactly, and
 * the points at a quarter and at a half within 1e-9. A second test repeats the end checks for the
 * elastic curves with other periods.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/actions/Actions.h"

using namespace platform;

namespace {

struct Curve {
    const char* name;
    std::function<double(double)> fn;
    double at25;
    double at50;
};

// Overshoot of the back curves. At 0.5 backIn gives 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975,
// so it dips below zero first.
const double kS = 1.70158;

// Curves with a second parameter are wrapped in lambdas that fix it, so all rows share one
// signature. For sine and bounce, the InOut value at 0.25 is half the In value at 0.5: 0.234375 /
// 2 for bounce.
const Curve kCurves[] = {
    {"sineIn", ease::sineIn, 1 - std::cos(3.14159265358979 / 8), 0.29289321881345},
    {"sineOut", ease::sineOut, std::sin(3.14159265358979 / 8), 0.70710678118655},
    {"sineInOut", ease::sineInOut, (1 - std::cos(3.14159265358979 / 4)) / 2, 0.5},
    {"backIn", ease::backIn, 0.0625 * ((kS + 1) * 0.25 - kS), -0.0876975},
    {"backOut", ease::backOut, 0.5625 * ((kS + 1) * -0.75 + kS) + 1, 1.0876975},
    {"backInOut", ease::backInOut, -0.09968184375, 0.5},
    {"elasticIn", [](double t) { return ease::elasticIn(t, 0.3); },
     -std::pow(2, -7.5) * std::sin(-0.825 * 2 * 3.14159265358979 / 0.3), -0.015625},
    {"elasticOut", [](double t) { return ease::elasticOut(t, 0.3); },
     std::pow(2, -2.5) * std::sin(0.175 * 2 * 3.14159265358979 / 0.3) + 1, 1.015625},
    {"elasticInOut", [](double t) { return ease::elasticInOut(t, 0.3); }, -0.0078125, 0.5},
    {"bounceIn", ease::bounceIn, 0.02734375, 0.234375},
    {"bounceOut", ease::bounceOut, 7.5625 * 0.0625, 0.765625},
    {"bounceInOut", ease::bounceInOut, (1 - 0.765625) / 2, 0.5},
    {"in rate 2", [](double t) { return ease::in(t, 2); }, 0.0625, 0.25},
    {"out rate 3", [](double t) { return ease::out(t, 3); }, std::cbrt(0.25), std::cbrt(0.5)},
    {"inOut rate 3", [](double t) { return ease::inOut(t, 3); }, 0.0625, 0.5},
};

TEST(Eases, EveryCurveMatchesItsFormulaAndPinsBothEnds)
{
    for (const auto& c : kCurves) {
        // Exact, not near: the formula in the elasticIn row would by itself leave about -0.0005 at
        // 0, so the ends need handling of their own.
        EXPECT_EQ(c.fn(0), 0) << c.name;
        EXPECT_EQ(c.fn(1), 1) << c.name;
        EXPECT_NEAR(c.fn(0.25), c.at25, 1e-9) << c.name;
        EXPECT_NEAR(c.fn(0.5), c.at50, 1e-9) << c.name;
    }
}

TEST(Eases, OtherPeriodsStillPinTheEnds)
{
    // The period shifts the wave and with it the remainder at an end, so the table's 0.3 alone
    // would not prove the rule.
    for (double period : {0.1, 0.45, 1.0}) {
        EXPECT_EQ(ease::elasticInOut(1, period), 1);
        EXPECT_EQ(ease::elasticIn(0, period), 0);
        EXPECT_EQ(ease::elasticOut(1, period), 1);
    }
}

}  // namespace
