// The real-number texts of plists, scripts and record headers. The browser build has its own
// implementation of the same functions; these cases are the contract both meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/NumberText.h"

using namespace platform;

namespace {

// A text counts as a number only if all of it is one: a leading plus, spaces on either side,
// hexadecimal and trailing letters are refused.
TEST(NumberTextTest, ParsesOnlyWholeRealTexts)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5}, {"-2", true, -2},   {"1e3", true, 1000}, {"0.001", true, 0.001},
        {"+1", false, 0},   {" 1", false, 0},   {"1 ", false, 0},    {"", false, 0},
        {"0x10", false, 0}, {"1.5a", false, 0}, {"-", false, 0},
    };
    for (const Case& c : cases) {
        // The odd start value makes a parse that reports success without storing a result fail the
        // comparison.
        double out = -99;
        EXPECT_EQ(parseReal(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }
    double out = 0;
    EXPECT_TRUE(parseReal("inf", out));
    EXPECT_TRUE(std::isinf(out));
}

TEST(NumberTextTest, WritesTheShortestTextThatReadsBack)
{
    EXPECT_EQ(shortestRealText(0.1), "0.1");
    EXPECT_EQ(shortestRealText(100), "100");
    EXPECT_EQ(shortestRealText(-2.5), "-2.5");
    EXPECT_EQ(shortestRealText(1e20), "1e+20");
    EXPECT_EQ(shortestRealText(0), "0");
    // Besides ordinary fractions, the list holds the smallest positive double and the largest
    // finite one. The comparison is exact, so no digit may be lost.
    for (double value : {1.0 / 3, 2.0 / 3 * 1e-7, 123456.789, 5e-324, 1.7976931348623157e308}) {
        double back = 0;
        ASSERT_TRUE(parseReal(shortestRealText(value), back)) << value;
        EXPECT_EQ(back, value);
    }
}

TEST(NumberTextTest, WritesFixedTextWithoutExponent)
{
    EXPECT_EQ(fixedRealText(1798129691), "1798129691");
    EXPECT_EQ(fixedRealText(0.5), "0.5");
    // The shortest form of this value is "1e+20". It is also beyond 64-bit integers, so the digits
    // can't come from a cast to one.
    EXPECT_EQ(fixedRealText(1e20), "100000000000000000000");
    EXPECT_EQ(fixedRealText(-0.25), "-0.25");
}

}  // namespace
