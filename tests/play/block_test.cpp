// Block: its make-up per type, the collision groups it moves between, parking, the landing of a
// hole block and the moves of a row clear.
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/director/Director.h"
#include "platform/scene/AnimationCache.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "play/rows_fixture.h"

namespace {

// One line of the make-up table: a block type and what a newly created block of it must report.
// The height is in screen units, so the test multiplies body sizes by PTM_RATIO before comparing
// them.
struct MakeUpCase {
    int16_t type;
    int rowsLeft;
    int smashValue;
    float height;
};

// These blocks come straight from Block::create and not from the pool, so the values are those of
// creation, untouched by any earlier use or parking.
TEST_F(RowsTest, EachTypeHasItsRowsSmashValueAndSize)
{
    const MakeUpCase cases[] = {
        {gneBTColor0, 1, 1, 128},  {3, 1, 1, 128},         {gneBTPlain, 1, -1, 128}, {gneBTDouble, 2, 2, 256},
        {gneBTSpring, 1, -1, 128}, {gneBTHole, 1, 1, 128},
    };
    for (const MakeUpCase& c : cases) {
        SCOPED_TRACE(c.type);
        platform::RefPtr<Block> block = Block::create(layer->world, c.type);
        ASSERT_NE(block->body, nullptr);
        EXPECT_EQ(block->rowsLeft, c.rowsLeft);
        EXPECT_EQ(block->smashValue, c.smashValue);
        EXPECT_FLOAT_EQ(block->blockSize.height, c.height);
        EXPECT_EQ(block->blockState, gneBSFree);
        EXPECT_EQ(block->column, -1);
        EXPECT_EQ(block->filterGroup(), kGroupSolid);
        const b2Fixture* fixture = block->body->GetFixtureList();
        // A double block has about half the density on twice the height: 0.53 * 2 = 1.06, so it
        // weighs nearly the same as a single block of density 1.
        EXPECT_FLOAT_EQ(fixture->GetDensity(), c.type == gneBTDouble ? 0.53f : 1.0f);
        const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
        // The corner read below needs a four-sided shape. Corner 2 is the one with both
        // coordinates positive, so twice its value gives the full size. The body is narrower than
        // its 128 column (128 / 1.05 is about 121.9) but keeps the full height.
        ASSERT_EQ(box->m_count, 4);
        EXPECT_NEAR(box->m_vertices[2].y * 2 * PTM_RATIO, c.height, 1e-3);
        EXPECT_NEAR(box->m_vertices[2].x * 2 * PTM_RATIO, 128 / 1.05f, 1e-3);
        // The pool does not hold this block, so the test takes its body out of the world before
        // the RefPtr lets go at the end of the pass.
        layer->destroyBody(block->body);
    }
}

// Each call replaces the block's collision group, so the last one made decides what it collides
// with, whatever the group was before.
TEST_F(RowsTest, FiltersFollowTouchabilityPassThroughAndDummies)
{
    Block* block = pool->getBlock(gneBTPlain);
    block->TouchableBody();
    EXPECT_TRUE(block->touchable);
    EXPECT_EQ(block->filterGroup(), kGroupSolid);
    block->UnTouchableBody();
    EXPECT_FALSE(block->touchable);
    EXPECT_EQ(block->filterGroup(), kGroupUntouchable);
    block->SetBlockPassThrough();
    EXPECT_EQ(block->filterGroup(), kGroupPassThrough);

    // A dummy stores state changes but neither counts a landing nor plays anything.
    block->TouchableBody();
    // The block was made solid just before, so the pass-through group seen next can only come from
    // setDummy.
    block->setDummy();
    EXPECT_EQ(block->filterGroup(), kGroupPassThrough);
    EXPECT_FALSE(block->sprite->isVisible());
    layer->landedCount = 0;
    block->changeState(gneBSLanded);
    EXPECT_EQ(block->blockState, gneBSLanded);
    EXPECT_EQ(layer->landedCount, 0);
}

// Entering the ready state keeps the collision group chosen earlier and takes the opacity from it:
// 50 for a touchable block, 0 for an untouchable hole. Touchability therefore has to be set before
// the state changes.
TEST_F(RowsTest, ReadyBlocksShowTheirTouchability)
{
    // Box2D gives a new body a gravity scale of 1, so 1.3 shows that the value was taken from the
    // layer.
    layer->blockGravityScale = 1.3f;
    Block* solid = pool->getBlock(gneBTPlain);
    solid->TouchableBody();
    solid->changeState(gneBSReady);
    EXPECT_EQ(solid->sprite->opacity(), 50);
    EXPECT_EQ(solid->filterGroup(), kGroupSolid);
    EXPECT_FLOAT_EQ(solid->body->GetGravityScale(), 1.3f);

    Block* hole = pool->getBlock(gneBTHole);
    hole->UnTouchableBody();
    hole->changeState(gneBSReady);
    EXPECT_EQ(hole->sprite->opacity(), 0);
    EXPECT_EQ(hole->filterGroup(), kGroupUntouchable);
}

TEST_F(RowsTest, OnlyTheFirstLandingOfARowSoundsAndEveryLandingCounts)
{
    // Counting starts from zero here, so landings made while the layer was set up do not matter.
    layer->landedCount = 0;
    Block* first = landed(0, 0);
    Block* second = landed(1, 0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(layer->landedCount, 2);
    int sounds = 0;
    // Log entries are compared as whole strings, so other audio calls do not add to the count.
    for (const std::string& call : game.audioCalls()) sounds += call == "playEffect PlayBlockLanding.mp3" ? 1 : 0;
    EXPECT_EQ(sounds, 1);
}

TEST_F(RowsTest, ParkingPutsABlockBackAtHomeOutOfPlay)
{
    Block* block = landed(2, 3);
    // The fields set here differ from their parked values, so the checks below fail if
    // goInitialPos leaves one of them as it was.
    block->isAwake = block->isRushBlock = block->isEventBlock = true;
    block->smashValue = 0;
    block->followSprite = 0;
    block->goInitialPos();
    EXPECT_EQ(block->blockState, gneBSFree);
    EXPECT_EQ(block->column, -1);
    EXPECT_FALSE(block->isVisible());
    // Parking hides the block node and leaves its sprite visible, which also undoes an earlier
    // setDummy.
    EXPECT_TRUE(block->sprite->isVisible());
    EXPECT_FALSE(block->touchable || block->isAwake || block->isRushBlock || block->isEventBlock || block->isDead);
    EXPECT_EQ(block->followSprite, 1);
    EXPECT_EQ(block->smashValue, -1);
    EXPECT_EQ(block->filterGroup(), kGroupPassThrough);
    EXPECT_EQ(block->position(), block->homePos);
    // Sprite and body must both be home: a body left behind would stay in the field as something
    // unseen to collide with.
    EXPECT_NEAR(block->body->GetPosition().x * PTM_RATIO, block->homePos.x, 1e-3);
    EXPECT_EQ(block->body->GetLinearVelocity(), b2Vec2(0, 0));
    // A parked block is free again, so getBlock can hand out the pool's first small block.
    EXPECT_EQ(pool->getBlock(gneBTPlain), pool->smallBlocks[0].get());
}

TEST_F(RowsTest, AHoleBlockShowsOnLandingAndTurnsSolidHalfASecondLater)
{
    _gIsInteractTutorial = false;  // a hole of a normal run: the tutorial's waits for the player
    Block* hole = pool->getBlock(gneBTHole);
    // Set before the ready state, because that state reads it to choose an opacity of 0.
    hole->UnTouchableBody();
    hole->setBlockXY(0, 1);
    hole->updateBlockInfo(gneBTHole);
    hole->changeState(gneBSReady);
    EXPECT_EQ(hole->sprite->opacity(), 0);
    hole->changeState(gneBSLanded);
    EXPECT_EQ(hole->sprite->opacity(), 255);
    EXPECT_TRUE(hole->landShown);
    EXPECT_EQ(hole->solidTimer, 0);

    // At 60 frames a second this is 0.45 s, just short of the half second. The 5 frames that
    // follow bring it to 32, about 0.53 s, just past it.
    frames(27);
    EXPECT_FALSE(hole->touchable);
    EXPECT_EQ(hole->filterGroup(), kGroupUntouchable);
    frames(5);
    EXPECT_TRUE(hole->touchable);
    EXPECT_EQ(hole->filterGroup(), kGroupSolid);
    // The timer is 0 from the landing on, and -100 marks that the block has turned solid and no
    // countdown is running.
    EXPECT_EQ(hole->solidTimer, -100);
}

// A pack without the hole block's landing animation: the landing is logged, and the block still
// shows, counts down and turns solid.
TEST_F(RowsTest, AHoleBlockWithoutItsLandingAnimationStillTurnsSolid)
{
    _gIsInteractTutorial = false;  // a hole of a normal run: the tutorial's waits for the player
    // The name is built from the block type, 7 for a hole, and the action. Taking it out of the
    // cache makes the lookup on landing fail.
    platform::Director::get().animations().remove("B7-Landing");
    Block* hole = pool->getBlock(gneBTHole);
    hole->UnTouchableBody();
    hole->setBlockXY(0, 1);
    hole->updateBlockInfo(gneBTHole);
    hole->changeState(gneBSReady);
    // Cleared so that the message found below comes from this landing.
    game.clearLog();
    hole->changeState(gneBSLanded);
    EXPECT_TRUE(game.logContains("Invalid animation [ B7-Landing ]"));
    EXPECT_EQ(hole->sprite->opacity(), 255);
    EXPECT_TRUE(hole->landShown);
    EXPECT_EQ(hole->solidTimer, 0);
    frames(32);
    EXPECT_TRUE(hole->touchable);
    EXPECT_EQ(hole->filterGroup(), kGroupSolid);
}

TEST_F(RowsTest, DuringTheThirdTutorialStepALandedHoleStaysHidden)
{
    _gTutorialStep = 3;
    Block* hole = pool->getBlock(gneBTHole);
    hole->UnTouchableBody();
    hole->setBlockXY(0, 1);
    hole->updateBlockInfo(gneBTHole);
    hole->changeState(gneBSReady);
    hole->changeState(gneBSLanded);
    // One second, twice the time a hole needs to turn solid in a normal run.
    frames(60);
    EXPECT_EQ(hole->sprite->opacity(), 0);
    EXPECT_FALSE(hole->landShown);
    EXPECT_FALSE(hole->touchable);
    // The step is a global that outlives the test, so it is put back for the tests that run after
    // this one.
    _gTutorialStep = 0;
}

TEST_F(RowsTest, AFallingBlockMovesOnlyStraightDown)
{
    Block* block = pool->getBlock(gneBTPlain);
    block->TouchableBody();
    block->setBlockXY(2, 8);
    block->updateBlockInfo(gneBTPlain);
    block->changeState(gneBSReady);
    // With followSprite at 0 the body leads and the sprite copies it; at 1 the sprite leads.
    block->followSprite = 0;
    block->body->SetLinearVelocity(b2Vec2(3, 0));
    frames(10);
    // Column 2 is centred at 64 + 128 * 2 = 320, and the sideways speed of 3 must not move the
    // block from it. Row 8 is at 128 * 8 = 1024, so a lower y shows that it fell.
    EXPECT_FLOAT_EQ(block->position().x, 320);
    EXPECT_LT(block->position().y, 1024);
    EXPECT_NEAR(block->body->GetPosition().y * PTM_RATIO, block->position().y, 1e-3);

    // A spin (a push out of an overlap) never tilts it into its neighbours.
    block->body->SetAngularVelocity(5);
    block->body->SetTransform(block->body->GetPosition(), 0.3f);
    frames(10);
    // Compared exactly, since the tilt has to be reset to zero and not merely damped.
    EXPECT_EQ(block->body->GetAngle(), 0);
    EXPECT_EQ(block->body->GetAngularVelocity(), 0);
    EXPECT_EQ(block->rotation(), 0);
}

TEST_F(RowsTest, ADoubleBlockLeavesOneRowAtATime)
{
    Block* big = landed(1, 0, gneBTDouble);
    const float startY = big->position().y;
    big->hideToBottom(false, 1.0f);
    // The row count drops as soon as the slide starts, and the block passes through others while
    // it moves. With one row left it stops 128 lower, still landed; the second call takes the last
    // row and parks it.
    EXPECT_EQ(big->rowsLeft, 1);
    EXPECT_EQ(big->filterGroup(), kGroupPassThrough);
    frames(40);
    EXPECT_NEAR(big->position().y, startY - 128, 1e-3);
    EXPECT_EQ(big->blockState, gneBSLanded);

    big->hideToBottom(false, 1.0f);
    frames(40);
    EXPECT_EQ(big->blockState, gneBSFree);
    EXPECT_EQ(big->position(), big->homePos);
}

TEST_F(RowsTest, AFastHideTakesTheBlockOffTheScreenAtOnce)
{
    Block* block = landed(0, 4);
    block->hideToBottom(false, 3.0f);
    EXPECT_EQ(block->rowsLeft, 0);
    // Parking happens when the slide ends, so the test gives it a second to finish.
    frames(60);
    EXPECT_EQ(block->blockState, gneBSFree);
}

TEST_F(RowsTest, MovingDownHandsTheBlockBackToPhysics)
{
    Block* block = landed(3, 2);
    block->moveDown(false);
    // The move action drives the sprite, so the body has to follow it until the action is over.
    EXPECT_EQ(block->followSprite, 1);
    frames(30);
    EXPECT_EQ(block->followSprite, 0);
    EXPECT_EQ(block->blockState, gneBSLanded);
}

TEST_F(RowsTest, AnUnknownAnimationIndexOnlyLogs)
{
    Block* block = pool->getBlock(gneBTHole);
    block->updateBlockInfo(gneBTHole);
    game.clearLog();
    block->runAnimation(5);
    EXPECT_TRUE(game.logContains("Invalid animation index [5]"));
    // Index 4 is valid and stands for "Spring", but no animation exists for type 8, so this takes
    // the second failure path: a good index with a missing animation.
    block->blockType = 8;
    block->runAnimation(4);
    EXPECT_TRUE(game.logContains("Invalid animation [ B8-Spring ]"));
}

// Most calls here have no check of their own. The test is that each one copes with a null body,
// through a whole life from placing to parking.
TEST_F(RowsTest, ABlockWithoutAPictureHasNoBodyAndNothingBreaks)
{
    platform::RefPtr<Block> block = Block::create(layer->world, 9);
    EXPECT_EQ(block->body, nullptr);
    ASSERT_NE(block->sprite, nullptr);
    block->setPosition({100, 100});
    block->TouchableBody();
    block->setBodyGravityScale(2);
    block->setBlockXY(1, 8);
    block->updateBlockInfo(gneBTPlain);
    block->changeState(gneBSReady);
    block->changeState(gneBSFalling);
    // This is the mode in which update reads the position from the body, so it must cope with
    // there being none.
    block->followSprite = 0;
    block->update(1.0f / 60);
    block->goInitialPos();
    EXPECT_EQ(block->blockState, gneBSFree);
}

}  // namespace
