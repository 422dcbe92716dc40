/*
 * Checks the text header that stores how a run began. A filled-in start is written with header()
 * and read back with parse(), then single lines are damaged to see that parse() refuses the text
 * and names the line at fault. The last test covers the step from a UTC day to its seed and the
 * check for a default daily start.
 */
#include <gtest/gtest.h>

#include "platform/core/UtcDay.h"
#include "play/RunStart.h"

namespace {

// The fields get values that would show a loss on the way through text: the seed is close to the
// largest unsigned 64-bit number, and the clock has a fractional part.
RunStart sample()
{
    RunStart s;
    s.seed = 18446744073709551557ull;
    s.firstFrameSeed = 42;
    s.clock = 1799020927.8998609;
    s.version = "0.1.0";
    s.content = "0123456789abcdef";
    s.daily = "2027-01-04";
    s.hero = 12;
    s.randomHero = 1;
    s.difficulty = 2;
    s.gameMode = 1;
    s.boosts = "1011";
    s.boostCount[0] = 3;
    s.boostCount[3] = 9;
    s.coin = 525;
    s.star = 8;
    s.bestScore = 32;
    s.bestScoreRaid = 4;
    s.tutorialProgress = 9;
    s.playCount = 7;
    s.hasRated = 1;
    s.unlocks = std::string(81, '0');
    s.unlocks[0] = s.unlocks[12] = '1';
    s.options = "1101";
    s.introShown = true;
    s.advertReady = true;
    s.continuePlayCount = 3;
    return s;
}

// The event lines after the header must not disturb the reading. Comparing the two header texts
// covers the fields that header() writes.
TEST(RunStartTest, HeaderLinesReadBackAsTheSameStart)
{
    const RunStart s = sample();
    std::string reason;
    const std::optional<RunStart> back = RunStart::parse(s.header() + "40 down 0 1 2\n41 quit\n", reason);
    ASSERT_TRUE(back) << reason;
    EXPECT_EQ(back->header(), s.header());
    EXPECT_EQ(back->seed, s.seed);
    EXPECT_EQ(back->clock, s.clock);
    EXPECT_EQ(back->daily, "2027-01-04");
}

TEST(RunStartTest, AMissingOrDamagedLineIsNamed)
{
    const std::string header = sample().header();
    // Swaps one piece of a good header for a damaged one. The piece must occur in the header,
    // because replace throws when find gives npos.
    auto without = [&](const std::string& from, const std::string& to) {
        std::string text = header;
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        std::string record;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"1 tap 1 2\n", "seed"},
        {without("# content 0123456789abcdef", "# contents x"), "content"},
        {without("# first 42", "# first x"), "first"},
        {without("# start hero 12", "# start hero 99"), "start"},
        {without("boosts 1011", "boosts 10x1"), "start"},
        {without("# profile coin 525", "# profile coin -5"), "profile"},
        {without("# unlocks 1", "# unlocks 2x"), "unlocks"},
        {without("# options 1101", "# options 11"), "options"},
        {without("# session intro 1", "# session intro 3"), "session"},
        {without("# daily 2027-01-04", "# daily 2027-1-4"), "day"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(RunStart::parse(c.record, reason)) << c.record;
        EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
    }
}

// 1799020800 is 20822 whole days of 86400 s, so one second less falls on the day before. A text
// that isn't a real day, such as one with month 13, gives seed 0.
TEST(RunStartTest, TheDayNamesItsSeed)
{
    EXPECT_EQ(platform::utcDay(1799020800 - 1), "2027-01-03");
    EXPECT_EQ(platform::utcDay(1799020800), "2027-01-04");
    EXPECT_EQ(RunStart::dailySeed("2027-01-03"), 20270103u);
    EXPECT_EQ(RunStart::dailySeed("2027-13-03"), 0u);
    EXPECT_EQ(RunStart::dailySeed("yesterday"), 0u);
    RunStart s;
    EXPECT_TRUE(s.isDailyDefault());
    s.boosts = "0100";
    EXPECT_FALSE(s.isDailyDefault());
}

}  // namespace
