// The guard saving the hero from one crush and not from the next, and the advertisement's coin
// reward, granted only for an advertisement that was asked for.
#include "common/Globals.h"
#include "common/HostCalls.h"
#include "feature_fixture.h"
#include "features/CoinField.h"

namespace {

using GuardAndReward = FeatureRun;

// The seam: a landed block dropped into the cell over the hero's head.
Block* blockOverHead(PlayLayer* layer, Hero* hero)
{
    Block* block = layer->blockPool->getBlock(gneBTPlain);
    if (!block) return nullptr;
    if (!block->parent()) layer->addChild(block, 5);
    block->touchable = true;
    block->TouchableBody();
    block->updateBlockInfo(gneBTPlain);
    block->changeState(gneBSReady);
    block->setPosition({hero->position().x, hero->position().y + 128});
    block->blockState = gneBSLanded;
    return block;
}

TEST_F(GuardAndReward, GuardSavesFromOneCrushNotTheSecond)
{
    forceItemAtHero(gneItemGuard);
    ASSERT_TRUE(stepUntil([&] { return layer->guardItemActive(); }, 5));
    ASSERT_TRUE(settleOnBlock());
    ASSERT_TRUE(layer->guardItemActive());
    ASSERT_NE(blockOverHead(layer, hero), nullptr);
    game->step(2);
    EXPECT_TRUE(game->logContains("Guard Item END"));
    EXPECT_FALSE(layer->guardItemActive());
    game->step(2);
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver) << "saved in the frame of the crush and after";

    // Once the guard's grace time is over, the next crush ends the run.
    ASSERT_TRUE(settleOnBlock());
    game->step(130);
    ASSERT_TRUE(settleOnBlock());
    ASSERT_LE(hero->powerTime, 0);
    ASSERT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver);
    const int saves = game->logCount("Guard Item Start");
    ASSERT_NE(blockOverHead(layer, hero), nullptr);
    game->step(3);
    EXPECT_TRUE(GNGameInfo::sharedGameInfo()->isGameOver);
    EXPECT_EQ(game->logCount("Guard Item Start"), saves);
}

TEST_F(GuardAndReward, RewardComesOnlyForTheAdvertisementAskedFor)
{
    const int before = user->coin;
    game->hostCallback("ADWatchFinish");
    game->step(2);
    EXPECT_EQ(user->coin, before) << "a stray result is ignored";

    _gShowADType = 0;
    HostCalls::JavaADShow();
    game->hostCallback("ADWatchFinish");
    game->step(2);
    EXPECT_EQ(user->coin, before + 100);
    EXPECT_EQ(audioCount("PlayRewards.mp3"), 1);
    int flying = 0;
    for (const Coin* coin : layer->coinField->coins) flying += coin->isVisible() && coin->numberOfRunningActions() > 0;
    EXPECT_EQ(flying, 3);
    game->step(120);
    for (const Coin* coin : layer->coinField->coins) EXPECT_FALSE(coin->isVisible() && coin->state == gneCSDecorative);
    EXPECT_EQ(user->coin, before + 100) << "the flying coins credit nothing";

    game->hostCallback("ADWatchFinish");
    game->step(2);
    EXPECT_EQ(user->coin, before + 100) << "a repeated result is ignored";
}

}  // namespace
