// The recruit draw: its odds against the rules over many seeded draws, the heroes it never gives,
// and that it always ends, also when no hero can be drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "characters/RecruitDraw.h"
#include "data/CharPrice.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/ProfileFixture.h"

namespace {

class Draw : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        user = load();
    }
    // Unlock digits straight into the record, as many recruits would leave them.
    void setDigits(const std::map<int, char>& digits)
    {
        for (const auto& [hero, digit] : digits) {
            while (user->unlockDigits[hero] < digit) user->updateCharUnlock(hero);
        }
    }
    void setRecent(std::initializer_list<int> heroes)
    {
        int i = 0;
        for (int hero : heroes) user->recentRecruits[i++] = hero;
    }
    GNUserInfo* user = nullptr;
    platform::LogCapture quiet;
};

// The chance that one attempt accepts `hero`, by the rules in their order.
double acceptance(const GNUserInfo& user, int lastGacha, int hero)
{
    const char digit = user.unlockDigits[hero];
    if (hero == 0 || hero == lastGacha || digit >= '9' || std::abs(lastGacha - hero) <= 3) return 0;
    for (int recent : user.recentRecruits)
        if (recent == hero) return 0;
    double p = 1;
    if (digit > '0' && user.recruitMisses > 2) p /= 7;
    if (digit > '1') p /= 3;
    if (_gCharPrice[hero] == 1) p /= 5;
    return p;
}

TEST_F(Draw, GivesEachHeroByTheOddsOfTheRules)
{
    setDigits({{8, '1'}, {9, '2'}, {10, '3'}, {30, '1'}, {44, '9'}, {53, '1'}});
    setRecent({12, 13, 0, 0, 0});
    user->recruitMisses = 3;
    const int lastGacha = 20;

    double total = 0;
    double p[56] = {};
    for (int hero = 0; hero < 56; ++hero) total += p[hero] = acceptance(*user, lastGacha, hero);

    constexpr int kDraws = 40000;
    int counts[56] = {};
    platform::Random random(12345);
    for (int i = 0; i < kDraws; ++i) {
        const int hero = RecruitDraw::draw(*user, lastGacha, random);
        ASSERT_GE(hero, 0);
        ++counts[hero];
    }
    for (int hero = 0; hero < 56; ++hero) {
        const double expected = p[hero] / total;
        const double sigma = std::sqrt(expected * (1 - expected) / kDraws);
        EXPECT_NEAR(double(counts[hero]) / kDraws, expected, 5 * sigma + 1e-9) << "hero " << hero;
        if (expected == 0) {
            EXPECT_EQ(counts[hero], 0) << "hero " << hero << " must never be drawn";
        }
    }
}

TEST_F(Draw, TheFirstDrawOfAProgramRunNeverGivesTheFirstHeroes)
{
    platform::Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const int hero = RecruitDraw::draw(*user, 0, random);
        EXPECT_GT(hero, 3);
    }
}

TEST_F(Draw, EndsWithNoHeroWhenEveryHeroIsRuledOut)
{
    std::map<int, char> full;
    for (int hero = 1; hero < 56; ++hero) full[hero] = '9';
    setDigits(full);
    EXPECT_TRUE(RecruitDraw::candidates(*user, 0).empty());
    platform::Random random(1);
    EXPECT_EQ(RecruitDraw::draw(*user, 0, random), RecruitDraw::kNoHero);
}

TEST_F(Draw, EndsOnTheOneHeroLeftHoweverRareItsChance)
{
    // Every hero but 37 is at nine; 37 is owned twice over, rare, and misses run high: one
    // attempt in 56 x 105 accepts it, so the loop may hit its cap and then settles for it.
    std::map<int, char> digits;
    for (int hero = 1; hero < 56; ++hero) digits[hero] = hero == 37 ? '2' : '9';
    setDigits(digits);
    user->recruitMisses = 10;
    ASSERT_EQ(RecruitDraw::candidates(*user, 0), std::vector<int>{37});
    platform::Random random(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RecruitDraw::draw(*user, 0, random), 37);
}

}  // namespace
