// The boosts bought before a run: the start-of-run wing flight, the indicator of the armed ones
// and its guard, and the hero's emotion bubble around the start.
#include "feature_fixture.h"
#include "features/BoostIndicator.h"
#include "features/Emotion.h"

namespace {

class WingBoostRun : public FeatureRun {
protected:
    // The flag is set on the layer itself just before the start tap, while ArmedGuardRun arms its
    // boost through the profile.
    void beforeStartTap() override { layer->startBoostOn = true; }
};

TEST_F(WingBoostRun, StartsAFourSecondFlightThatScoresAndScrollsTheSky)
{
    EXPECT_TRUE(layer->flights->startBoostStarted);
    EXPECT_TRUE(game->logContains("BOOST ITEM ACTION"));
    // Frames are a sixtieth of a second, so this allows two seconds for the flight to reach its
    // scroll speed.
    ASSERT_TRUE(stepUntil([&] { return layer->pickupScrollSpeed == 15; }, 120));
    EXPECT_EQ(layer->backScrollSpeed, 17) << "the start boost keeps the background moving";
    // Five seconds of frames leave a margin over the four-second flight. The active flag going
    // down marks its end.
    ASSERT_TRUE(stepUntil([&] { return !layer->itemBoard->itemActive[3]; }, 300));
    EXPECT_FALSE(layer->startBoostOn);
    // 19 wing points and the flight's 2, from a score of 0.
    EXPECT_GE(layer->score, 21);
    for (const Item* item : layer->itemBoard->items)
        EXPECT_NE(item->state, gneISInPlay) << "no trail items on the start boost";
    // The end of the flight still leaves the hero in the air, so the landing gets its own wait.
    ASSERT_TRUE(stepUntil([&] { return hero->heroState == gneHSIdle; }, 240));
}

class ArmedGuardRun : public FeatureRun {
protected:
    // Both the digit and the count are set: the digit shows as boostArmed[2], and the count must
    // drop from 1 to 0 when the guard is used.
    void prepare() override
    {
        user->boostDigits[2] = '1';
        user->boostCount[2] = 1;
    }
};

TEST_F(ArmedGuardRun, GuardBoostSavesOnceAndTheIndicatorLeaves)
{
    ASSERT_NE(layer->itemBoard->boostIndicator, nullptr);
    EXPECT_TRUE(layer->boostArmed[2]);
    ASSERT_TRUE(settleOnBlock());
    // The hit is staged by hand. A block from the pool is made touchable, put 128 above the hero
    // and marked as landed, so two steps are enough for the guard to be spent. It joins the layer
    // only if it has no parent yet.
    Block* block = layer->blockPool->getBlock(gneBTPlain);
    ASSERT_NE(block, nullptr);
    if (!block->parent()) layer->addChild(block, 5);
    block->touchable = true;
    block->TouchableBody();
    block->updateBlockInfo(gneBTPlain);
    block->setPosition({hero->position().x, hero->position().y + 128});
    block->blockState = gneBSLanded;
    game->step(2);
    EXPECT_FALSE(GNGameInfo::sharedGameInfo()->isGameOver);
    EXPECT_FALSE(layer->boostArmed[2]);
    EXPECT_EQ(user->boostCount[2], 0);
    EXPECT_GE(audioCount("PlayBoosterGuard.mp3"), 1);
    game->step(150);
    EXPECT_EQ(layer->itemBoard->boostIndicator, nullptr) << "blinked, slid out and removed";
    EXPECT_EQ(audioCount("PlayBoosterUse.mp3"), 3);
}

using NoBoostRun = FeatureRun;

TEST_F(NoBoostRun, NoIndicatorWithoutArmedBoostsAndTheEmotionHidesAtTheStart)
{
    EXPECT_EQ(layer->itemBoard->boostIndicator, nullptr);
    EXPECT_FALSE(layer->rushBlockedByBoost());
    // The hero may have no bubble at this point, which passes as well as a hidden one.
    Emotion* bubble = static_cast<Emotion*>(hero->emotion);
    if (bubble) {
        EXPECT_FALSE(bubble->isVisible()) << "the title's emotion is gone once the run is on";
    }
    layer->showHeroEmotion(4, 0);
    game->step(2);
    // The pointer is read again because the hero may have had no bubble before the call above.
    bubble = static_cast<Emotion*>(hero->emotion);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    layer->hideHeroEmotion();
    game->step(30);
    EXPECT_FALSE(bubble->isVisible());

    // The rush's scare lasts one second.
    layer->showHeroEmotionFor(4, 1.0f);
    game->step(2);
    EXPECT_TRUE(bubble->isVisible());
    // With the two steps before, 92 frames or about a second and a half have passed, which covers
    // the second of showing and the hiding after it.
    game->step(90);
    EXPECT_FALSE(bubble->isVisible());
}

}  // namespace
