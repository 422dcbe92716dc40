// Fireballs: the fall by kind, the silent end at the bottom, the guard item and the guard boost
// against a hit, the hit that kills, and what a fireball leaves on the block it bursts on.
#include "boss_fixture.h"
#include "common/HostCalls.h"
#include "features/Item.h"
#include "features/ItemBoard.h"

namespace {

using BossFire = BossRun;

// Matches part of a call's text, so "PlayGroundExp" finds every numbered variant of that sound.
bool audioHas(const GameHarness& game, const std::string& sound)
{
    for (const std::string& call : game.audioCalls())
        if (call.find(sound) != std::string::npos) return true;
    return false;
}

TEST_F(BossFire, ALargeFireballFallsAFifthFasterThanASmallOne)
{
    startRun();
    callBossAndWait();
    Fire* large = freeFire();
    // Placing the large one first takes it out of the free ones, so the next freeFire call returns
    // another. The two fall in columns 0 and 4, apart from each other.
    large->setFireXY(0, 9, gneFireLarge);
    Fire* small = freeFire();
    small->setFireXY(4, 9, gneFireSmall);
    const float largeY = large->position().y, smallY = small->position().y;
    game->step();
    // Both distances come from the same single step: the small one moves by fireSpeed and the
    // large one by 1.2 times that.
    EXPECT_NEAR(largeY - large->position().y, 1.2f * layer->bossFight->fireSpeed, 1e-3);
    EXPECT_NEAR(smallY - small->position().y, layer->bossFight->fireSpeed, 1e-3);
}

TEST_F(BossFire, AtTheBottomAFireballVanishesWithoutABurst)
{
    startRun();
    callBossAndWait();
    game->clearLog();
    Fire* fire = freeFire();
    fire->setFireXY(0, 3, gneFireSmall);
    // The position is set after setFireXY so that it replaces the place given by column and row.
    fire->setPosition({-400, 20});  // clear of every block
    game->step();
    EXPECT_EQ(fire->state, gneFSSpent);
    // A spent fireball is not free at once; it gets a quarter of a second before it must be ready
    // for use again.
    game->step(15);
    EXPECT_TRUE(fire->isFree());
    EXPECT_FALSE(audioHas(*game, "PlayGroundExp"));
}

TEST_F(BossFire, TheGuardItemTakesAHitAndEnds)
{
    startRun();
    callBossAndWait();
    // The guard is switched on by its flag, with no item picked up. The hit must switch it off and
    // leave the hero with some power time.
    layer->itemBoard->itemActive[gneItemGuard] = true;
    Fire* fire = fireOnHero();
    game->step(2);
    EXPECT_EQ(fire->state, gneFSOnHero);
    EXPECT_FALSE(info->isGameOver);
    EXPECT_FALSE(layer->guardItemActive());
    EXPECT_GT(layer->hero->powerTime, 0);
    EXPECT_TRUE(game->logContains("Just Guard Item END"));
}

TEST_F(BossFire, TheGuardBoostTakesOneHitAndTheSecondKills)
{
    // The boost is armed in the profile before launch, since the layer's boostArmed is already
    // expected to be set once the run has started.
    startRun(0, 0, [](GNUserInfo* user) {
        user->boostDigits[2] = '1';
        user->boostCount[2] = 1;
    });
    ASSERT_TRUE(layer->boostArmed[2]);
    callBossAndWait();
    fireOnHero();
    game->step(2);
    EXPECT_FALSE(info->isGameOver);
    EXPECT_FALSE(layer->boostArmed[2]);
    EXPECT_EQ(GNUserInfo::sharedUserInfo()->boostCount[2], 0);

    // The first hit used up the boost, both on the layer and in the profile, so even a small
    // fireball now ends the run.
    fireOnHero(gneFireSmall);
    game->step(2);
    EXPECT_TRUE(info->isGameOver);
    EXPECT_TRUE(game->logContains("DIE "));
    EXPECT_EQ(boss->armature->currentMovement(), "Win1");
}

TEST_F(BossFire, AHitAfterTheEndOnlyMakesTheBossGloat)
{
    startRun();
    callBossAndWait();
    // Only the flag is set, without heroDie, so a "DIE " line in the log could come only from the
    // hit below.
    info->isGameOver = true;
    // The contact pass hands over no pair once the run is over, so the pair is given directly.
    Fire* fire = fireOnHero();
    layer->checkFireHit(fire->body, layer->hero->body);
    EXPECT_EQ(fire->state, gneFSOnHero);
    EXPECT_FALSE(game->logContains("DIE "));
    EXPECT_EQ(boss->armature->currentMovement(), "Win1");
}

TEST_F(BossFire, OnlyAFireballThatCarriesAnItemLeavesTheBomb)
{
    startRun();
    callBossAndWait();
    // Picks a column the hero is not in: 4 when the hero stands in column 0, otherwise 0. The
    // fireball then meets the block and not the hero.
    const int column = layer->hero->currentColumn == 0 ? 4 : 0;
    ASSERT_NE(fireOnBlock(column, false), nullptr);
    game->step(2);
    EXPECT_TRUE(layer->itemBoard->items[gneItemBomb]->isFree());
    EXPECT_TRUE(audioHas(*game, "PlayGroundExp0.mp3"));

    // The landed block is looked up again, as the first fireball may have changed the column. Null
    // would mean that no landed block is there.
    ASSERT_NE(fireOnBlock(column, true), nullptr);
    game->step(2);
    const Item* bomb = layer->itemBoard->items[gneItemBomb];
    ASSERT_EQ(bomb->state, gneISInPlay);
    // Checked before the column is read through it. The bomb must sit on a block of the column
    // that was hit.
    ASSERT_NE(bomb->attachedBlock, nullptr);
    EXPECT_EQ(bomb->attachedBlock->column, column);
}

TEST_F(BossFire, NoFireballFallsOrHitsOutsideAFight)
{
    startRun();
    // The boss is never called in here. The fireball already touches the hero, yet three steps
    // must neither move it nor count as a hit.
    Fire* fire = fireOnHero();
    const float y = fire->position().y;
    game->step(3);
    EXPECT_EQ(fire->state, gneFSFalling);
    EXPECT_FLOAT_EQ(fire->position().y, y);
    EXPECT_FALSE(info->isGameOver);
}

}  // namespace
