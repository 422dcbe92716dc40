// The boost flight from start to landing, the spring jump, the wing burst, and a boost taken
// in the middle of a spring jump.
#include <map>
#include <set>

#include "feature_fixture.h"
#include "features/Boss.h"
#include "features/BossFight.h"
#include "features/CoinField.h"
#include "features/Fire.h"
#include "features/Warp.h"

namespace {

using Jumps = FeatureRun;

// Gives the credit the test expects for one pickup: gold coins and gold stars count 2, the other
// kinds 1. Three silver coins and one gold coin make 5.
int valueOf(int16_t kind)
{
    return kind == gneCoinGold || kind == gneStarGold ? 2 : 1;
}

TEST_F(Jumps, BoostFlightCreditsEachTrailCoinOnceAndLandsOnANewRow)
{
    const int coinsBefore = user->coin, starsBefore = user->star;
    forceItemAtHero(gneItemBoost);
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemBoost]; }, 5));
    EXPECT_TRUE(game->logContains("BOOST ITEM ACTION"));
    EXPECT_TRUE(game->logContains("BOOST JUMP START"));
    EXPECT_EQ(hero->heroState, gneHSEvent);
    int inTrail = 0;
    for (const Coin* coin : layer->coinField->coins) inTrail += coin->state == gneCSInPlay;
    EXPECT_EQ(inTrail, 100);

    // Every coin the hero takes is seen once in state 1 before it goes back to the pool.
    std::set<const Coin*> collected;
    int coinValue = 0, starValue = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
            for (const Coin* coin : layer->coinField->coins) {
                if (coin->state != gneCSCollected || collected.count(coin)) continue;
                collected.insert(coin);
                (coin->kind >= gneStarSilver ? starValue : coinValue) += valueOf(coin->kind);
            }
            return !layer->itemBoard->itemActive[gneItemBoost];
        },
        60 * 12));
    EXPECT_TRUE(game->logContains("BOOST END"));
    EXPECT_GT(collected.size(), 5u);
    EXPECT_EQ(user->coin - coinsBefore, coinValue);
    EXPECT_EQ(user->star - starsBefore, starValue);
    EXPECT_EQ(layer->coinField->coinsGained, coinValue);
    EXPECT_EQ(audioCount("PlayCoinInAir.mp3") + audioCount("PlayStar.mp3"), static_cast<int>(collected.size()));

    // The landing: a fresh row, the hero back on its feet and the rows coming again.
    ASSERT_TRUE(stepUntil([&] { return hero->heroState == gneHSIdle; }, 240));
    EXPECT_TRUE(game->logContains("JUMP START generateLandingBlock"));
    EXPECT_EQ(layer->pickupScrollSpeed, 0);
    game->step(60);
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver);
    int landing = 0;
    layer->blockPool->forEachBlock([&](Block* block) { landing += block->row == 1 && block->blockState >= 1; });
    EXPECT_GE(landing, 5);
    EXPECT_NE(layer->generateState, gneGSStopped);
}

TEST_F(Jumps, FlightWithTheWholePoolBusyStillFliesAndLands)
{
    // The seam: every coin out and decorative, every ring busy.
    for (Coin* coin : layer->coinField->coins) {
        coin->setCoinXY(gneCoinSilver, 1500, 800);
        coin->state = gneCSDecorative;
    }
    for (int i = 0; i < 11; ++i) layer->playBlockRing(0, {320, 480});
    EXPECT_TRUE(game->logContains("Effect is nil: 0"));
    Block* block = layer->blockPool->getBlock(gneBTPlain);
    ASSERT_NE(block, nullptr);
    layer->makeBlockAlive(block);  // a block that cannot awaken (not landed) must not need a coin
    forceItemAtHero(gneItemBoost);
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemBoost]; }, 5));
    EXPECT_FALSE(game->logContains("Coin ["));
    ASSERT_TRUE(stepUntil([&] { return !layer->itemBoard->itemActive[gneItemBoost]; }, 60 * 8));
    ASSERT_TRUE(stepUntil([&] { return hero->heroState == gneHSIdle; }, 240));
    EXPECT_EQ(layer->coinField->coinsGained, 0);
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver);
}

TEST_F(Jumps, AwakenedBlockWithAnEmptyPoolComesAliveWithoutACoin)
{
    ASSERT_TRUE(settleOnBlock());
    for (Coin* coin : layer->coinField->coins) coin->setCoinXY(gneCoinSilver, 1500, 800);  // a flight's trail, say
    Block* block = layer->blockPool->getBlock(gneBTPlain);
    ASSERT_NE(block, nullptr);
    if (!block->parent()) layer->addChild(block, 5);
    block->setBlockXY(0, 6);
    block->updateBlockInfo(gneBTPlain);
    block->blockState = gneBSLanded;
    const int coinsBefore = user->coin;
    for (int i = 0; i < 30 && block->blockType == gneBTPlain; ++i) layer->makeBlockAlive(block);
    EXPECT_TRUE(block->isAwake);
    EXPECT_EQ(user->coin, coinsBefore) << "no coin to pop, no credit";
    for (const Coin* coin : layer->coinField->coins) EXPECT_EQ(coin->state, gneCSInPlay) << "the trail keeps its coins";
}

TEST_F(Jumps, SpringBlockUnderTheHeroLaunchesAJumpThatLandsOnANewRow)
{
    ASSERT_TRUE(settleOnBlock());
    Block* under = hero->neighbourBlocks[2][2];
    // The seam: the block under the hero becomes a spring, as the spring item makes one.
    under->updateBlockInfo(gneBTSpring);
    under->blockState = gneBSLanded;
    game->clearLog();
    ASSERT_TRUE(stepUntil([&] { return game->logContains("JUMP START"); }, 5));
    EXPECT_EQ(hero->heroState, gneHSPrepareEvent);
    EXPECT_EQ(audioCount("PlaySpring.mp3"), 1);
    int eventBlocks = 0;
    for (auto& row : layer->stackGrid)
        for (Block* block : row) eventBlocks += block != nullptr;
    EXPECT_EQ(eventBlocks, 25);
    play(60);
    EXPECT_EQ(layer->stackScrollSpeed, 30);
    EXPECT_TRUE(layer->flights->warps[gneWarpBooster2]->isVisible());
    ASSERT_TRUE(stepUntil([&] { return game->logContains("SPRING JUMP END"); }, 600));
    EXPECT_TRUE(game->logContains("JUMP START generateLandingBlock"));
    EXPECT_EQ(layer->stackScrollSpeed, 0);
    ASSERT_TRUE(stepUntil([&] { return hero->heroState == gneHSIdle; }, 240));
    play(90);
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver);
}

TEST_F(Jumps, BoostTakenDuringASpringJumpFinishesWhatTheSpringLeft)
{
    ASSERT_TRUE(settleOnBlock());
    hero->neighbourBlocks[2][2]->updateBlockInfo(gneBTSpring);
    hero->neighbourBlocks[2][2]->blockState = gneBSLanded;
    ASSERT_TRUE(stepUntil([&] { return layer->stackScrollSpeed == 30; }, 120));
    ASSERT_EQ(hero->heroState, gneHSPrepareEvent);
    layer->itemBoard->items[gneItemBoost]->setItemXYPos(hero->position());
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemBoost]; }, 5));
    EXPECT_EQ(layer->stackScrollSpeed, 0);
    EXPECT_FALSE(layer->flights->springCameoStarted);
    for (auto& row : layer->stackGrid)
        for (Block* block : row) EXPECT_EQ(block, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !layer->itemBoard->itemActive[gneItemBoost]; }, 60 * 8));
    EXPECT_FALSE(game->logContains("SPRING JUMP END"));
    ASSERT_TRUE(stepUntil([&] { return hero->heroState == gneHSIdle; }, 240));
    EXPECT_FALSE(layer->flights->warps[gneWarpBooster2]->isVisible());
}

// A boost taken while the spring's boss cameo is under way sends the boss away for good: the
// cameo's own flight to the centre must not bring it back to idle and throw fireballs with no
// fight on, which would wait above the screen and fall together on the next boss.
TEST_F(Jumps, BoostTakenDuringTheSpringsBossCameoSendsTheBossAwayForGood)
{
    for (int intoCameo : {6, 12, 24}) {
        SCOPED_TRACE(intoCameo);
        start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(settleOnBlock());
        hero->neighbourBlocks[2][2]->updateBlockInfo(gneBTSpring);
        hero->neighbourBlocks[2][2]->blockState = gneBSLanded;
        ASSERT_TRUE(stepUntil([&] { return layer->flights->springCameoStarted; }, 120));
        hero->currentColumn = hero->targetColumn = 2;  // the cameo's hit needs the middle column
        game->step(intoCameo);
        layer->itemBoard->items[gneItemBoost]->setItemXYPos(hero->position());
        ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemBoost]; }, 5));
        game->step(60);
        EXPECT_FALSE(layer->bossFight->boss->isVisible());
        // Until a real fight begins (the score may call one) or the idle hero dies (the boss
        // comes to gloat), no boss and no fireball.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            game->step();
            if (layer->bossFight->bossActive || GNGameInfo::sharedGameInfo()->isGameOver) break;
            ASSERT_FALSE(layer->bossFight->boss->isVisible()) << "the boss came back at frame " << frame;
            for (const Fire* fire : layer->bossFight->fires) ASSERT_TRUE(fire->isFree()) << "a fireball with no fight";
        }
    }
}

TEST_F(Jumps, WingBurstLengthensTheFlightAndTheTrailSlowsBack)
{
    forceItemAtHero(gneItemBoost);
    ASSERT_TRUE(stepUntil([&] { return layer->pickupScrollSpeed == 15; }, 120));
    const float left = layer->itemBoard->itemTime[gneItemBoost];
    layer->itemBoard->items[gneItemWing]->setItemXYPos(hero->position());
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemWing]; }, 5));
    EXPECT_NEAR(layer->itemBoard->itemTime[gneItemBoost], left + 3, 0.1);
    EXPECT_FLOAT_EQ(layer->pickupScrollSpeed, 30);
    play(60);
    EXPECT_FALSE(layer->itemBoard->itemActive[gneItemWing]);
    ASSERT_TRUE(stepUntil([&] { return layer->pickupScrollSpeed == 15; }, 52));
}

// However the flight ends (the hero standing in a column, halfway through a step, or tapped on
// the way up or down), it lands in the middle of the column it counts itself in, on the
// landing row, and a later step never carries it past the stack's edge.
TEST_F(Jumps, EveryEndOfAFlightLandsTheHeroInTheMiddleOfItsColumn)
{
    struct Case {
        const char* name;
        int column;     // where the flight carries the hero first
        int step;       // -1 left, 1 right, 0 none: a step the player taps
        int stepFrame;  // when, from the flight's end (negative: before it, so it is cut short)
    };
    const Case cases[] = {
        {"standing in the middle", 2, 0, 0},     {"standing at the left edge", 0, 0, 0},
        {"standing at the right edge", 4, 0, 0}, {"halfway to the left", 2, -1, -3},
        {"halfway to the right edge", 3, 1, -3}, {"halfway off the left edge", 1, -1, -3},
        {"tapped on the way up", 3, -1, 10},     {"tapped on the way up at the edge", 4, 1, 10},
        {"tapped after the rise", 1, 1, 32},     {"tapped after the rise at the edge", 0, -1, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        if (HasFatalFailure()) return;
        forceItemAtHero(gneItemBoost);
        ASSERT_TRUE(stepUntil([&] { return layer->pickupScrollSpeed == 15; }, 120));
        for (int i = 0; i < 5 && hero->targetColumn != c.column; ++i) {
            hero->moveHero(hero->targetColumn > c.column);
            game->step(12);
        }
        game->step(12);
        ASSERT_EQ(hero->currentColumn, c.column);
        layer->itemBoard->itemTime[gneItemBoost] = 0.05f;  // the flight ends in three frames
        const int endFrame = 3;
        for (int frame = -endFrame; frame < 120; ++frame) {
            if (c.step != 0 && frame == c.stepFrame) hero->moveHero(c.step < 0);
            game->step();
        }
        EXPECT_TRUE(game->logContains("BOOST END"));
        ASSERT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver) << "the hero fell";
        EXPECT_NEAR(hero->position().x, kCell * float(hero->currentColumn) + kCell / 2, 1.0f);
        EXPECT_GT(hero->position().y, 100.0f) << "on the landing row";
        const Block* under = hero->neighbourBlocks[2][2];
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->column, hero->currentColumn);
        // Steps toward the edge stop there.
        for (int i = 0; i < 5; ++i) {
            hero->moveHero(c.column < 2);
            game->step(20);
        }
        EXPECT_GE(hero->position().x, kCell / 2 - 1);
        EXPECT_LE(hero->position().x, 4 * kCell + kCell / 2 + 1);
        EXPECT_GT(hero->position().y, 0.0f);
    }
}

TEST_F(Jumps, WingTakenWithNoFlightIsUsedUpWithoutABurst)
{
    layer->itemBoard->items[gneItemWing]->setItemXYPos(hero->position());
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->items[gneItemWing]->state != gneISInPlay; }, 5));
    EXPECT_FALSE(layer->itemBoard->itemActive[gneItemWing]);
    EXPECT_EQ(layer->pickupScrollSpeed, 0);
}

}  // namespace
