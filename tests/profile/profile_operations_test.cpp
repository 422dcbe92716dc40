/*
 * Drives the profile's updates and queries for coins, hero unlocks, recruits, option digits, hero
 * choice and the bonus clock, then checks the result in memory, in the save file or after a
 * reload. The reload matters because these updates store themselves, so what comes back proves the
 * write. Cases with odd stored values edit the file behind the loaded profile and reload before
 * asking. Time comes from a virtual clock set relative to kNow.
 */
#include <set>
#include <string>

#include "ProfileFixture.h"
#include "platform/core/Log.h"

namespace {

TEST_F(ProfileTest, CoinsNeverGoBelowZero)
{
    GNUserInfo* info = load();
    // A new profile has 300 coins, so 300 - 500 would give -200 and is held at 0.
    info->updateCoin(-500);
    EXPECT_EQ(info->coin, 0);
    info->updateCoin(-1);
    EXPECT_EQ(reload()->coin, 0);
}

TEST_F(ProfileTest, UnlockQueriesAndRecruiting)
{
    GNUserInfo* info = load();
    // Heroes 56 and 80 count as unlocked here although their digits in a new record are 0, so the
    // answer does not rest on the digit alone.
    for (int hero : {56, 80, 1000}) EXPECT_TRUE(info->getCharUnlock(hero)) << hero;
    EXPECT_FALSE(info->getCharUnlock(-1));
    EXPECT_TRUE(info->getCharUnlock(0));
    EXPECT_FALSE(info->getCharUnlock(12));

    info->updateCharUnlock(12);
    EXPECT_TRUE(info->getCharUnlock(12));
    EXPECT_EQ(info->getCharUnlockCondition(12), '1');
    // The digit counts unlocks as a character and stops at 9: one earlier unlock plus ten more
    // would be 11, which does not fit.
    for (int i = 0; i < 10; ++i) info->updateCharUnlock(12);
    EXPECT_EQ(info->getCharUnlockCondition(12), '9');
    EXPECT_EQ(reload()->getCharUnlockCondition(12), '9');

    // Out of range: refused, nothing else changes.
    info = load();
    info->updateCharUnlock(81);
    info->updateCharUnlock(-1);
    EXPECT_EQ(info->getCharUnlockCondition(81), '0');
    EXPECT_EQ(std::string(info->unlockDigits).size(), 81u);
}

TEST_F(ProfileTest, RecentRecruitsShiftNewestFirst)
{
    GNUserInfo* info = load();
    for (int hero = 1; hero <= 6; ++hero) info->UpdateLastGotchad(hero);
    platform::LogCapture log;
    info->UpdateLastGotchad(7);
    EXPECT_TRUE(log.contains("from 6 5 4 3 2"));
    EXPECT_TRUE(log.contains("to 7 6 5 4 3"));
    GNUserInfo* again = reload();
    const int expected[5] = {7, 6, 5, 4, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(again->recentRecruits[i], expected[i]);
}

TEST_F(ProfileTest, OptionAndBoostDigits)
{
    GNUserInfo* info = load();
    info->UpdateUserOption(1, 0);
    info->UpdateBoostOn(2, 1);
    EXPECT_EQ(text(readSave(), "ControlType"), "1010000000");
    EXPECT_EQ(text(readSave(), "Boost"), "0010000000");

    // Refused: outside the ten digits, or not a digit.
    for (auto [index, value] : {std::pair{10, 1}, {-1, 1}, {0, 10}, {0, -1}}) {
        info->UpdateUserOption(index, value);
        info->UpdateBoostOn(index, value);
    }
    EXPECT_STREQ(info->optionDigits, "1010000000");
    EXPECT_STREQ(info->boostDigits, "0010000000");
}

TEST_F(ProfileTest, HeroForARunFallsBackToHeroZero)
{
    const struct {
        platform::PlistValue stored;
        bool unlockHero3;
        int hero;
    } cases[] = {
        {"3", true, 3},   {"3", false, 0},  {"70", true, 0},
        {"-1", true, 0},  {"abc", true, 0}, {"99999999999999", true, 0},
        {"100", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.asString());
        GNUserInfo* info = load();
        // Clears the hero 3 unlock of the first case, which would otherwise let the second case
        // return 3.
        info->resetInfo(true);
        if (c.unlockHero3) info->updateCharUnlock(3);
        editSave([&](platform::PlistDict& save) { save.set("Info1", c.stored); });
        info = reload();
        EXPECT_EQ(info->heroForRun(), c.hero);
        // The stored choice is left alone until the player changes it.
        EXPECT_EQ(readSave().find("Info1")->asString(), c.stored.asString());
    }
}

TEST_F(ProfileTest, RandomHeroDrawsOnlyUnlockedHeroes)
{
    GNUserInfo* info = load();
    info->randomHero = 1;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(info->heroForRun(), 0);

    for (int hero : {7, 30}) info->updateCharUnlock(hero);
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) drawn.insert(info->heroForRun());
    EXPECT_EQ(drawn, (std::set<int>{0, 7, 30}));
}

TEST_F(ProfileTest, RandomHeroWithNothingUnlockedEnds)
{
    GNUserInfo* info = load();
    info->randomHero = 1;
    // Even hero 0 is locked in this record of 81 zeros, so the draw has to end with the fallback
    // instead of searching on.
    info->userDict.set("Info2", *GNCrypto::encryptByKey(std::string(81, '0')));
    platform::LogCapture log;
    EXPECT_EQ(info->heroForRun(), 0);
    EXPECT_TRUE(log.contains("no unlocked hero"));
}

TEST_F(ProfileTest, BonusClockIsDueFrom28790Seconds)
{
    platform::Clock& clock = platform::Director::get().clock();
    GNUserInfo* info = load();
    info->bonusReady = false;
    info->updateBonusTime();

    // A ready bonus is due once a second has passed, an unready one from 28790 seconds. At zero or
    // negative elapsed time, being ready does not help.
    const struct {
        int64_t elapsed;
        bool ready;
        bool due;
    } cases[] = {
        {0, true, false},      {1, false, false},    {1, true, true},
        {28789, false, false}, {28790, false, true}, {-5, true, false},  // device time moved back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.elapsed) + (c.ready ? " ready" : ""));
        clock.setVirtual(static_cast<double>(kNow + c.elapsed));
        info->bonusReady = c.ready;
        EXPECT_EQ(info->isBonusTimePassed(), c.due);
    }
}

TEST_F(ProfileTest, BonusIndexRunsThroughSevenAndSurvivesAReload)
{
    GNUserInfo* info = load();
    ASSERT_EQ(info->bonusIndex, 0);
    for (int i = 1; i <= 7; ++i) {
        info->updateBonusTime();
        // The index stays within 0 to 6: the seventh update gives 7 % 7 = 0, and the eighth,
        // below, gives 1.
        EXPECT_EQ(info->bonusIndex, i % 7);
    }
    info->updateBonusTime();
    EXPECT_EQ(reload()->bonusIndex, 1);
}

TEST_F(ProfileTest, BonusClockWorksAfter2038)
{
    // Above 2147483647, the largest signed 32-bit value, so a time cut to 32 bits would come back
    // wrong.
    const int64_t later = 2200000000;
    platform::Director::get().clock().setVirtual(static_cast<double>(later));
    GNUserInfo* info = load();
    EXPECT_EQ(GNCrypto::decryptByKeyWithSemicolon(text(readSave(), "Info3")), "2200000000;0");
    info->bonusReady = false;
    platform::Director::get().clock().setVirtual(static_cast<double>(later + 28790));
    EXPECT_TRUE(reload()->isBonusTimePassed());
    EXPECT_EQ(load()->bonusTime, later);
}

TEST_F(ProfileTest, DamagedBonusRecordValues)
{
    // An index that is missing or outside 0 to 6 reads as 0 while the time is kept. A time too
    // small for 64 bits is clamped to INT64_MIN, and subtracting that from the current time would
    // overflow, so the due check has to cope with it.
    const struct {
        const char* plain;
        int64_t time;
        int index;
    } cases[] = {
        {"1699990000;4", 1699990000, 4},           {"1699990000;9", 1699990000, 0}, {"1699990000;-3", 1699990000, 0},
        {"-99999999999999999999;2", INT64_MIN, 2}, {"1699990000", 1699990000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        load();
        editSave([&](platform::PlistDict& save) { save.set("Info3", fieldRecord(c.plain)); });
        GNUserInfo* info = reload();
        EXPECT_EQ(info->bonusTime, c.time);
        EXPECT_EQ(info->bonusIndex, c.index);
        info->bonusReady = false;
        EXPECT_EQ(info->isBonusTimePassed(), c.time <= kNow - 28790);
        info->updateBonusTime();
    }
}

}  // namespace
