// Move locks from the cells around the hero, the step each lock set leads to, and the taps that
// are refused or retried.
#include <gtest/gtest.h>

#include <string>

#include "platform/armature/Armature.h"
#include "play/hero_fixture.h"

namespace {

// Cells around the hero as three rows of five, above / level / below, 'X' for a block.
void layCells(Hero* hero, Block* any, const std::string& cells)
{
    hero->clearNeighbourBlocks();
    ASSERT_EQ(cells.size(), 17u);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            if (cells[r * 6 + c] == 'X') hero->neighbourBlocks[r][c] = any;
}

struct LockCase {
    const char* what;
    const char* cells;
    int column;
    int score;
    int state;
    int bits;
};

TEST_F(HeroTest, LockBitsFollowTheCellsAroundTheHero)
{
    const LockCase cases[] = {
        {"flat stack: run either way", ".....|.....|XXXXX", 2, 0, gneHSIdle, 0xF0},
        {"alone on a pillar: run either way", ".....|.....|..X..", 2, 0, gneHSIdle, 0xF0},
        {"a step up on the left: hop left", ".....|.X...|XXXXX", 2, 0, gneHSIdle, 0xE1},
        {"a wall on the left: left shut", ".X...|.X...|XXXXX", 2, 0, gneHSIdle, 0xF1},
        {"a block above the right cell: right shut", "...X.|.....|XXXXX", 2, 0, gneHSIdle, 0xF2},
        {"a gap on the left, ground beyond: jump left", ".....|.....|X.XXX", 2, 0, gneHSIdle, 0xB0},
        {"the same gap, landing blocked", ".....|X....|X.XXX", 2, 0, gneHSIdle, 0xF0},
        {"the same gap next to the edge: no jump", ".....|.....|X.XXX", 1, 0, gneHSIdle, 0xF0},
        {"nothing underfoot once scoring", ".....|.....|XX.XX", 2, 2, gneHSIdle, 0xF3},
        {"nothing underfoot, high up", ".....|.....|X...X", 2, 0, gneHSIdle, 0xF3},
        {"nothing underfoot, mid-jump", ".....|.....|.....", 2, 0, gneHSJump, 0xF0},
    };
    Block* any = landed(0, 0);
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(c.column, 2);
        layer->score = c.score;
        hero->heroState = c.state;
        layCells(hero, any, c.cells);
        hero->decideMoveLock();
        EXPECT_EQ(hero->lockBits, c.bits);
    }
}

struct StepCase {
    const char* what;
    const char* cells;
    bool left;
    int state;   // after the step starts
    int target;  // from column 2
    bool moves;
};

TEST_F(HeroTest, TheStepIsAJumpAHopOrARunByTheLocks)
{
    const StepCase cases[] = {
        {"run right on a flat stack", ".....|.....|XXXXX", false, gneHSRun, 3, true},
        {"hop onto the step", ".....|.X...|XXXXX", true, gneHSJump, 1, true},
        {"jump the gap, two columns", ".....|.....|X.XXX", true, gneHSJump, 0, true},
        {"walled in: skipped", ".X...|.X...|XXXXX", true, gneHSIdle, 1, false},
    };
    Block* any = landed(0, 0);
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(2, 2);
        hero->stopAllActions();
        hero->heroState = gneHSIdle;
        layCells(hero, any, c.cells);
        hero->decideMoveLock();
        hero->targetColumn = c.left ? 1 : 3;
        hero->heroMoveAction();
        EXPECT_EQ(hero->heroState, c.state);
        EXPECT_EQ(hero->targetColumn, c.target);
        EXPECT_EQ(hero->numberOfRunningActions() > 0, c.moves);
        EXPECT_EQ(hero->facing, c.left ? 0 : 1);
        EXPECT_EQ(hero->armature->scaleX() < 0, c.left);
    }
}

TEST_F(HeroTest, TapsPastTheEdgesOrDuringALockedEventDoNothing)
{
    hero->targetColumn = 0;
    hero->moveHero(true);
    EXPECT_EQ(hero->targetColumn, 0);
    hero->targetColumn = 4;
    hero->moveHero(false);
    EXPECT_EQ(hero->targetColumn, 4);

    hero->targetColumn = 2;
    hero->heroState = gneHSEvent;
    hero->lockBits = kLockAll;
    hero->moveHero(true);
    EXPECT_EQ(hero->targetColumn, 2);
    EXPECT_EQ(hero->moveHolder->numberOfRunningActions(), 0);
}

TEST_F(HeroTest, ATapTowardAShutSideTurnsTheHeroAndRetries)
{
    Block* any = landed(0, 0);
    standAt(2, 2);
    hero->heroState = gneHSIdle;
    layCells(hero, any, ".X...|.X...|XXXXX");
    hero->decideMoveLock();
    hero->moveHero(true);
    EXPECT_EQ(hero->targetColumn, 2);
    EXPECT_LT(hero->armature->scaleX(), 0);
    EXPECT_EQ(hero->moveHolder->numberOfRunningActions(), 1);
    // A second tap replaces the pending retry rather than adding one.
    hero->moveHero(true);
    EXPECT_EQ(hero->moveHolder->numberOfRunningActions(), 1);
}

// While every move is locked the step waits and tries again; a tap in that time clears the
// tap retries and must not lose the waiting step with them.
TEST_F(HeroTest, AStepWaitingForTheLocksSurvivesATap)
{
    layer->score = 2;  // no block underfoot now locks every move
    hero->moveHero(true);
    EXPECT_EQ(hero->targetColumn, 1);
    frames(3);
    EXPECT_EQ(hero->heroState, gneHSRun);
    EXPECT_EQ(hero->currentColumn, 2);

    hero->moveHero(true);
    frames(10);
    EXPECT_EQ(hero->currentColumn, 2);

    layer->score = 0;
    frames(90);
    EXPECT_EQ(hero->currentColumn, 0);
    EXPECT_EQ(hero->heroState, gneHSIdle);
}

}  // namespace
