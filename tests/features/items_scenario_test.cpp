// Each item kind forced onto the block under the hero: its effect starts when the hero touches
// it and its timer ends it.
#include "feature_fixture.h"
#include <cstdlib>

#include "features/CoinField.h"
#include "features/EffectPool.h"

namespace {

using ItemsInPlay = FeatureRun;

TEST_F(ItemsInPlay, SpeedRunsTenSecondsWithTheGlowAndTheIcon)
{
    forceItemAtHero(gneItemSpeed);
    // The touch is due in the next frame; five frames leave slack, and the wait returns as soon as
    // the flag is up, so the frame counts below start close to the pickup.
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemSpeed]; }, 5));
    EXPECT_TRUE(hero->speedItemOn);
    EXPECT_TRUE(hero->itemIcons[gneItemSpeed]->isVisible());
    EXPECT_TRUE(layer->singleEffectPlaying(gneSEPowerUp));
    EXPECT_EQ(audioCount("PlayItemGet.mp3"), 1);
    // Ten seconds are 600 frames of 1/60 s. The flag is checked after 598 and again after 602,
    // which leaves room for float steps and the pickup frame itself.
    play(598);
    EXPECT_TRUE(layer->itemBoard->itemActive[gneItemSpeed]);
    play(4);
    EXPECT_FALSE(layer->itemBoard->itemActive[gneItemSpeed]);
    EXPECT_FALSE(hero->speedItemOn);
    EXPECT_FALSE(hero->itemIcons[gneItemSpeed]->isVisible());
    // The glow gets 30 more frames to fade, as it is not required to vanish in the frame the timer
    // ends.
    play(30);
    EXPECT_FALSE(layer->singleEffectPlaying(gneSEPowerUp));
}

TEST_F(ItemsInPlay, GuardStaysUntilUsed)
{
    forceItemAtHero(gneItemGuard);
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemGuard]; }, 5));
    EXPECT_TRUE(layer->guardItemActive());
    play(120);
    EXPECT_TRUE(layer->guardItemActive()) << "the guard has no timer";
    // Called directly, so the guard is spent without staging a crush.
    layer->makeJustGuardAction();
    EXPECT_FALSE(layer->guardItemActive());
    EXPECT_TRUE(game->logContains("Just Guard Item END"));
}

TEST_F(ItemsInPlay, BombIsThrownAndUsedUp)
{
    Item* bomb = forceItemAtHero(gneItemBomb);
    // The log line marks the pickup here, because the bomb's active flag is already down again by
    // the time it is checked.
    ASSERT_TRUE(stepUntil([&] { return game->logContains("ITEM POS : "); }, 5));
    EXPECT_EQ(bomb->state, gneISTaken);
    EXPECT_FALSE(layer->itemBoard->itemActive[gneItemBomb]);
    EXPECT_TRUE(layer->itemBoard->bombSprites[0]->isVisible());
    play(60);
    EXPECT_FALSE(layer->itemBoard->bombSprites[0]->isVisible());
    EXPECT_EQ(bomb->state, gneISFree);
    EXPECT_EQ(audioCount("PlayBomb.mp3"), 1);
}

TEST_F(ItemsInPlay, SpringTurnsALandedBlockIntoASpring)
{
    // The spring needs a landed block to change, so the hero must first be standing on one.
    ASSERT_TRUE(settleOnBlock());
    forceItemAtHero(gneItemSpring);
    ASSERT_TRUE(stepUntil([&] { return game->logContains("ITEM ACTION 4"); }, 5));
    int springs = 0;
    layer->blockPool->forEachBlock([&](Block* block) { springs += block->blockType == gneBTSpring; });
    EXPECT_GE(springs, 1);
    EXPECT_FALSE(layer->itemBoard->itemActive[gneItemSpring]);
}

TEST_F(ItemsInPlay, MagnetRunsFiveSeconds)
{
    forceItemAtHero(gneItemMagnet);
    ASSERT_TRUE(stepUntil([&] { return layer->itemBoard->itemActive[gneItemMagnet]; }, 5));
    EXPECT_TRUE(game->logContains("ITEM WING OR MAGNETIC"));
    EXPECT_TRUE(hero->itemIcons[gneItemMagnet]->isVisible());
    // Five seconds are 300 frames: still on after 298, off after 302.
    play(298);
    EXPECT_TRUE(layer->itemBoard->itemActive[gneItemMagnet]) << "not a frame short of five seconds";
    play(4);
    EXPECT_FALSE(layer->itemBoard->itemActive[gneItemMagnet]);
    EXPECT_FALSE(hero->itemIcons[gneItemMagnet]->isVisible());
}

TEST_F(ItemsInPlay, MagnetPullsCoinsWithinReachOnly)
{
    // Flag and timer are set by hand, so no pickup is needed and the hero's position stays the
    // reference for both coins.
    layer->itemBoard->itemActive[gneItemMagnet] = true;
    layer->itemBoard->itemTime[gneItemMagnet] = 5;
    const platform::Vec2 at = hero->position();
    Coin* near = layer->coinField->getUsableCoin();
    near->setCoinXY(gneCoinSilver, at.x, at.y + 160);
    Coin* far = layer->coinField->getUsableCoin();
    far->setCoinXY(gneCoinSilver, at.x, at.y + 320);
    play(1);
    EXPECT_GT(near->numberOfRunningActions(), 0);
    EXPECT_EQ(far->numberOfRunningActions(), 0) << "320 points away is out of reach";
    play(12);
    // The player may move the hero sideways meanwhile, so x is compared with where the hero is
    // now, while y is compared with the height saved before the pull: a coin starting 160 above it
    // ends about 200 above.
    EXPECT_NEAR(near->position().x, hero->position().x, 1);
    EXPECT_NEAR(near->position().y, at.y + 200, 8);
}

TEST_F(ItemsInPlay, ABlockFallingOnAnItemCrushesIt)
{
    ASSERT_TRUE(settleOnBlock());
    Block* under = hero->neighbourBlocks[2][2];
    ASSERT_NE(under, nullptr);
    // The seam: an item resting on a block beside the hero, and a block falling on it.
    Block* beside = nullptr;
    layer->blockPool->forEachBlock([&](Block* block) {
        // Two columns or more away keeps both the item and the falling block clear of the hero:
        // from column 2, only columns 0 and 4 qualify. The first match is kept.
        if (!beside && block->blockState == gneBSLanded && std::abs(block->column - hero->currentColumn) >= 2)
            beside = block;
    });
    ASSERT_NE(beside, nullptr);
    Item* item = layer->itemBoard->items[gneItemSpeed];
    item->setItemXY(beside);
    Block* falling = layer->blockPool->getBlock(gneBTPlain);
    ASSERT_NE(falling, nullptr);
    // A block from the pool may already be in the layer, so it is added only when it has no
    // parent.
    if (!falling->parent()) layer->addChild(falling, 5);
    falling->touchable = true;
    falling->TouchableBody();
    // Same column as the item, but higher up at row 4, so the fall ends on it.
    falling->setBlockXY(beside->column, 4);
    falling->updateBlockInfo(gneBTPlain);
    falling->changeState(gneBSReady);
    falling->changeState(gneBSFalling);
    ASSERT_TRUE(stepUntil([&] { return item->state == gneISDestroyed; }, 120));
    // A crushed item must not count as a pickup, so its effect stays off.
    EXPECT_FALSE(layer->itemBoard->itemActive[gneItemSpeed]);
    EXPECT_EQ(audioCount("PlayGroundExp0.mp3"), 1);
}

}  // namespace
