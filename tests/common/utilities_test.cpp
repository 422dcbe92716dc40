/*
 * Pins down small shared helpers: number grouping, string splitting, the clock reading, effect
 * playback and the start values of the globals. The text helpers are mostly run over tables of
 * input and expected output. The tests that use the director or the globals work on shared state,
 * so they reset it before checking.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "profile/GNUtil.h"
#include "common/Globals.h"
#include "common/Utilities.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"

namespace {

TEST(MakeStringCurrency, GroupsDigitsInThrees)
{
    // The minus sign does not count as a digit, so -100 gets no comma while -1000 becomes -1,000.
    const struct {
        int64_t number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {100, "100"},
        {999, "999"},
        {1000, "1,000"},
        {100000, "100,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {-100, "-100"},
        {-1000, "-1,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeStringCurrency(c.number), c.text) << c.number;
}

TEST(StringToArray, DropsEmptyFields)
{
    using Fields = std::vector<std::string>;
    // `delimiters` is a set of single characters, not one separator string, and an empty set
    // leaves the text whole.
    const struct {
        const char* text;
        const char* delimiters;
        Fields fields;
    } cases[] = {
        {"", ";", {}},
        {";;;", ";", {}},
        {"12;-3;", ";", {"12", "-3"}},
        {"a;;b", ";", {"a", "b"}},
        {";a", ";", {"a"}},
        {"a,b;c d", ",; ", {"a", "b", "c", "d"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(GNUtil::StringToArray(c.text, c.delimiters), c.fields) << c.text;
}

TEST(StringToArray, ReadsOnlyTheFirst1024Characters)
{
    std::string text(1020, 'x');
    text += ";yyyyy;zzz";  // only three of the y fit, the z are never read
    std::vector<std::string> fields = GNUtil::StringToArray(text, ";");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], std::string(1020, 'x'));
    EXPECT_EQ(fields[1], "yyy");
}

TEST(GetCurrentTime, FollowsThePlatformClockPast2038)
{
    platform::Director::get().reset();
    platform::Clock& clock = platform::Director::get().clock();
    clock.setVirtual(1700000000.75);
    // The fraction is cut, not rounded: 1700000000.75 reads as 1700000000, and half a second later
    // 1700000001.25 reads as 1700000001.
    EXPECT_EQ(GetCurrentTime(), 1700000000);
    clock.advance(0.5);
    EXPECT_EQ(GetCurrentTime(), 1700000001);
    // Past 2147483647, the largest signed 32-bit number, so the result has to be wider than that.
    clock.setVirtual(2200000000.0);
    EXPECT_EQ(GetCurrentTime(), int64_t{2200000000});
    platform::Director::get().reset();
}

TEST(PlaySound, PlaysTheEffectOnce)
{
    platform::Director::get().reset();
    platform::Audio& audio = platform::Director::get().audio();
    audio.recordCalls(true);
    HC::PlaySound("Button.mp3");
    ASSERT_FALSE(audio.recordedCalls().empty());
    EXPECT_EQ(audio.recordedCalls().back(), "playEffect Button.mp3");
    audio.recordCalls(false);
}

TEST(Globals, StartValues)
{
    // Upsets a few values first, so that the checks prove the reset and not just the initial
    // state.
    _gIsOption[2] = false;
    _gTargetVolume = 0;
    _gIsAD = true;
    gameState().reset();
    EXPECT_EQ(_gGameLanguage, 0);
    EXPECT_TRUE(_gIsKorea);
    for (bool option : _gIsOption) EXPECT_TRUE(option);
    EXPECT_FLOAT_EQ(_gTargetVolume, 1.0f);
    EXPECT_FLOAT_EQ(_gTargetVolumeUp, 0.016666668f);
    EXPECT_FALSE(_gIsAD);
    EXPECT_EQ(_gShowADType, 0);
    EXPECT_FALSE(_gIsEPSupport);
    EXPECT_FALSE(_gIsEPRSupport);
    EXPECT_EQ(_gContinueCount + _gADContinueCount + _gContinuePlayCount, 0);
}

}  // namespace
