// The boss's two attacks, planned for every health an appearance can start with at each
// difficulty: every plan ends, keeps to the pool and the columns, and a spot attack never puts
// two fireballs in one column.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "features/Boss.h"
#include "features/BossAttack.h"
#include "platform/core/Random.h"

namespace {

// The range of starting healths to try at one difficulty, both ends included.
struct Reach {
    int difficulty;
    int lowest;  // spring-jump hits can bring an appearance down to 2
    int highest;
};
constexpr Reach kReaches[] = {{0, 2, 7}, {1, 2, 10}, {2, 2, 15}};

// Marks every fireball of the pool as free. The 15 values must match kPoolSize: with a larger pool
// the remaining entries would be false, meaning busy.
bool allFree[BossAttack::kPoolSize] = {true, true, true, true, true, true, true, true,
                                       true, true, true, true, true, true, true};

// Ties the ranges above to the game's own caps, so a changed cap fails here instead of leaving
// healths untested.
TEST(BossAttackPlan, TheCapsOfTheDifficultiesAreTheHighestHealths)
{
    for (const Reach& reach : kReaches) EXPECT_EQ(Boss::strengthFor(reach.difficulty).hpCap, reach.highest);
}

TEST(BossAttackPlan, EverySpotAttackEndsWithOneFireballPerColumnAtMostFive)
{
    for (const Reach& reach : kReaches) {
        for (int fullHp = reach.lowest; fullHp <= reach.highest; ++fullHp) {
            SCOPED_TRACE("difficulty " + std::to_string(reach.difficulty) + " fullHp " + std::to_string(fullHp));
            // Seeded from the health, so each case repeats exactly from run to run; the 50 draws
            // then vary the plan within it.
            platform::Random random(static_cast<uint64_t>(fullHp));
            for (int draw = 0; draw < 50; ++draw) {
                const BossAttack::Plan plan = BossAttack::spotAttack(fullHp, allFree, random);
                // Half the health, at least 1, plus one more, capped at 7. For health 7 that is 3
                // + 1 = 4, so 3 or 4 fireballs are accepted; for 15 it is 7, but the five columns
                // limit it to 5.
                const int asked = std::min(std::max(fullHp / 2, 1) + 1, 7);
                ASSERT_GE(int(plan.fires.size()), std::min(std::max(fullHp / 2, 1), 5));
                ASSERT_LE(int(plan.fires.size()), std::min(asked, 5));
                std::set<int> columns;
                for (const auto& fire : plan.fires) columns.insert(fire.column);
                // A set drops duplicates, so equal sizes mean that no column was used twice.
                EXPECT_EQ(columns.size(), plan.fires.size()) << "two fireballs in one column";
                // The rows are 10, 12, 14 and so on in list order, so spot fireballs also never
                // share a row.
                for (size_t i = 0; i < plan.fires.size(); ++i) EXPECT_EQ(plan.fires[i].row, 10 + 2 * int(i));
            }
        }
    }
}

TEST(BossAttackPlan, EveryWideAttackEndsWithinItsWavesAndThePool)
{
    for (const Reach& reach : kReaches) {
        for (int fullHp = reach.lowest; fullHp <= reach.highest; ++fullHp) {
            SCOPED_TRACE("difficulty " + std::to_string(reach.difficulty) + " fullHp " + std::to_string(fullHp));
            platform::Random random(static_cast<uint64_t>(100 + fullHp));
            for (int draw = 0; draw < 50; ++draw) {
                const BossAttack::Plan plan = BossAttack::wideAttack(fullHp, allFree, random);
                ASSERT_GE(plan.waves, 1);
                ASSERT_LE(plan.waves, 4);
                // Low healths, 2 and 3 in these ranges, are held to a single wave.
                if (fullHp <= 3) {
                    EXPECT_EQ(plan.waves, 1);
                }
                ASSERT_LE(plan.fires.size(), size_t(BossAttack::kPoolSize));
                std::set<int> slots;
                for (const auto& fire : plan.fires) {
                    // A slot stands for one fireball of the pool, which can be in one place only,
                    // so no slot may appear twice in a plan.
                    slots.insert(fire.slot);
                    EXPECT_GE(fire.column, 0);
                    EXPECT_LT(fire.column, 5);
                    // Rows start from 10 in steps of five: 10, 15, 20 and so on.
                    EXPECT_EQ((fire.row - 10) % 5, 0);
                }
                EXPECT_EQ(slots.size(), plan.fires.size()) << "a fireball placed twice";
                // There must be one aim column for each fireball, even when the pool limits their
                // number.
                EXPECT_EQ(plan.aimColumns.size(), plan.fires.size());
            }
        }
    }
}

TEST(BossAttackPlan, WideFireballsSpreadOverTheLeastUsedColumns)
{
    platform::Random random(5);
    for (int draw = 0; draw < 50; ++draw) {
        const BossAttack::Plan plan = BossAttack::wideAttack(8, allFree, random);
        int counts[5] = {};
        for (const auto& fire : plan.fires) counts[fire.column] += 1;
        // The fullest and emptiest columns may differ by one at most: eight fireballs would have
        // to fall as 2, 2, 2, 1, 1 in some order.
        EXPECT_LE(*std::max_element(counts, counts + 5) - *std::min_element(counts, counts + 5), 1);
    }
}

TEST(BossAttackPlan, ABusyPoolLeavesFireballsOutInsteadOfWaiting)
{
    bool free[BossAttack::kPoolSize] = {};
    // With only slots 3 and 9 free, even health 15 can place no more than two fireballs, and a
    // spot attack must pick just those slots.
    free[3] = free[9] = true;
    platform::Random random(9);
    for (int fullHp : {3, 7, 15}) {
        const BossAttack::Plan spot = BossAttack::spotAttack(fullHp, free, random);
        const BossAttack::Plan wide = BossAttack::wideAttack(fullHp, free, random);
        EXPECT_LE(spot.fires.size(), 2u);
        EXPECT_LE(wide.fires.size(), 2u);
        for (const auto& fire : spot.fires) EXPECT_TRUE(fire.slot == 3 || fire.slot == 9);
    }
    // With no free slot the plan must come back empty; a planner that kept drawing until it found
    // one would never return.
    bool none[BossAttack::kPoolSize] = {};
    EXPECT_TRUE(BossAttack::spotAttack(7, none, random).fires.empty());
    EXPECT_TRUE(BossAttack::wideAttack(7, none, random).fires.empty());
}

// Half of 0 is raised to 1, so the spot attack asks for one or two fireballs, as it would for a
// health of 1.
TEST(BossAttackPlan, AHealthOfNothingPlansLikeOne)
{
    platform::Random random(2);
    EXPECT_LE(BossAttack::spotAttack(0, allFree, random).fires.size(), 2u);
    EXPECT_EQ(BossAttack::wideAttack(0, allFree, random).waves, 1);
}

}  // namespace
