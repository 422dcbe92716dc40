// The hero's moves played out frame by frame on a built play layer: a run, a hop onto a step
// and a jump over a gap, each ending idle in its column with its animations and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/armature/Armature.h"
#include "play/hero_fixture.h"

namespace {

class HeroMovesTest : public HeroTest {
protected:
    // A row of held, touchable blocks on the raised floor in the given columns.
    void groundRow(std::initializer_list<int> columns, int level = 0)
    {
        for (int column : columns) {
            Block* block = landed(column, 0);
            block->setPosition({64.0f + 128.0f * column, 134.0f + 128.0f * level});
            block->followSprite = 1;
        }
    }

    // The hero put down standing in `column` on top of `levels` rows of the raised floor.
    void putHero(int column, int levels)
    {
        hero->followSprite = 1;
        hero->setPosition({64.0f + 128.0f * column, 70.0f + 128.0f * levels + 48});
        hero->currentColumn = hero->targetColumn = column;
        hero->update(0);
        hero->followSprite = 0;
        hero->heroState = gneHSIdle;
        frames(5);
    }

    bool played(const std::string& sound) const
    {
        const auto& calls = game.audioCalls();
        return std::find(calls.begin(), calls.end(), "playEffect " + sound) != calls.end();
    }
};

TEST_F(HeroMovesTest, ARunTakesOneColumnAndEndsIdle)
{
    groundRow({0, 1, 2, 3, 4});
    putHero(2, 1);
    hero->moveHero(false);
    frames(3);
    EXPECT_EQ(hero->heroState, gneHSRun);
    EXPECT_EQ(hero->armature->currentMovement(), "Run");
    frames(40);
    EXPECT_EQ(hero->currentColumn, 3);
    EXPECT_NEAR(hero->position().x, 448, 0.5f);
    EXPECT_EQ(hero->heroState, gneHSIdle);
    EXPECT_EQ(hero->facing, 2);
    EXPECT_TRUE(played("PlayRun0.mp3"));
}

TEST_F(HeroMovesTest, AHopClimbsOntoTheNextColumn)
{
    groundRow({0, 1, 2, 3, 4});
    groundRow({1}, 1);
    putHero(2, 1);
    hero->moveHero(true);
    frames(60);
    EXPECT_EQ(hero->currentColumn, 1);
    EXPECT_NEAR(hero->position().y, 70 + 256 + 48, 4);
    EXPECT_EQ(hero->heroState, gneHSIdle);
    EXPECT_TRUE(played("PlayJump0.mp3"));
    EXPECT_TRUE(played("PlayLanding0.mp3"));
}

TEST_F(HeroMovesTest, AJumpClearsAGapAndLandsTwoColumnsOn)
{
    groundRow({0, 2, 3, 4});
    putHero(2, 1);
    hero->moveHero(true);
    frames(60);
    EXPECT_EQ(hero->currentColumn, 0);
    EXPECT_EQ(hero->targetColumn, 0);
    EXPECT_NEAR(hero->position().y, 70 + 128 + 48, 4);
    EXPECT_EQ(hero->heroState, gneHSIdle);
    EXPECT_TRUE(game.logContains("LOCATION CALIBRATION 1 to 0"));
}

TEST_F(HeroMovesTest, AMoveTowardAWallWaitsAndGoesOnceTheWayIsFree)
{
    groundRow({0, 1, 2, 3, 4});
    groundRow({1}, 1);
    groundRow({1}, 2);
    putHero(2, 1);
    hero->moveHero(true);
    frames(30);
    EXPECT_EQ(hero->targetColumn, 2);
    EXPECT_LT(hero->armature->scaleX(), 0);

    for (auto& block : pool->smallBlocks)
        if (block->column == 1 && block->position().y > 300) block->goInitialPos();
    frames(60);
    EXPECT_EQ(hero->currentColumn, 1);
}

}  // namespace
