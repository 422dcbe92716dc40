// The contact list and the per-frame contact pass: one entry per pair of bodies, removal by the
// exact pair, a walk that skips pairs ended under it, landing, and smashing during an event.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "play/GNContactListner.h"
#include "play/GNGameInfo.h"
#include "play/hero_fixture.h"

namespace {

// Makes a body of 2 x 2 boxes, each shifted 0.5 to the right of the one before, so that the boxes
// of one body overlap and can touch the same neighbour together.
b2Body* boxBody(b2World& world, b2BodyType type, b2Vec2 at, int fixtures)
{
    b2BodyDef def;
    def.type = type;
    def.position = at;
    b2Body* body = world.CreateBody(&def);
    for (int i = 0; i < fixtures; ++i) {
        b2PolygonShape box;
        box.SetAsBox(1, 1, b2Vec2(0.5f * static_cast<float>(i), 0), 0);
        body->CreateFixture(&box, 1);
    }
    return body;
}

TEST(ContactList, TwoFixturesOfTheSameBodiesGiveOneEntry)
{
    b2World world(b2Vec2(0, 0));
    GNContactListner listner;
    world.SetContactListener(&listner);
    // The twin's boxes span -1 to 1 and -0.5 to 1.5, and the other body spans 0 to 2, so both
    // fixtures touch it and two contacts begin.
    b2Body* twin = boxBody(world, b2_dynamicBody, {0, 0}, 2);
    b2Body* other = boxBody(world, b2_staticBody, {1, 0}, 1);
    // Box2D reports contacts only while stepping, so the list is empty before this.
    world.Step(1.0f / 60, 8, 5);
    ASSERT_EQ(listner.contacts().size(), 1u);

    // Destroying a body ends its contacts through the listener.
    world.DestroyBody(twin);
    EXPECT_TRUE(listner.contacts().empty());
    world.DestroyBody(other);
}

TEST(ContactList, RemovalTakesTheExactPairAndKeepsTheOrder)
{
    b2World world(b2Vec2(0, 0));
    std::vector<b2Fixture*> f;
    // Boxes 2 wide stand 10 apart and the world is never stepped, so the list holds only pairs
    // added by hand.
    for (int i = 0; i < 6; ++i)
        f.push_back(boxBody(world, b2_staticBody, {10.0f * static_cast<float>(i), 0}, 1)->GetFixtureList());
    GNContactListner listner;
    listner.addPair(f[0], f[1]);
    listner.addPair(f[2], f[3]);
    listner.addPair(f[4], f[5]);
    listner.addPair(f[3], f[2]);  // the same bodies the other way round
    ASSERT_EQ(listner.contacts().size(), 3u);

    listner.removePair(f[3], f[2]);  // not listed in that order: nothing
    EXPECT_EQ(listner.contacts().size(), 3u);
    listner.removePair(f[2], f[3]);
    ASSERT_EQ(listner.contacts().size(), 2u);
    // The later pair moves up into the gap instead of being swapped around, so the walk order
    // stays the order in which contacts began.
    EXPECT_EQ(listner.contacts()[0], (GNContact{f[0], f[1]}));
    EXPECT_EQ(listner.contacts()[1], (GNContact{f[4], f[5]}));
}

TEST(ContactList, AWalkSkipsPairsEndedUnderItAndOnlySeesThoseListedAtItsStart)
{
    b2World world(b2Vec2(0, 0));
    std::vector<b2Fixture*> f;
    for (int i = 0; i < 8; ++i)
        f.push_back(boxBody(world, b2_staticBody, {10.0f * static_cast<float>(i), 0}, 1)->GetFixtureList());
    GNContactListner listner;
    listner.addPair(f[0], f[1]);
    listner.addPair(f[2], f[3]);
    listner.addPair(f[4], f[5]);

    std::vector<GNContact> seen;
    // The first visit ends the second pair and adds a fourth. The ended pair is skipped although
    // it was listed at the start, and the new one waits for the next walk.
    listner.forEachPair([&](const GNContact& pair) {
        seen.push_back(pair);
        if (pair.fixtureA == f[0]) {
            listner.removePair(f[2], f[3]);
            listner.addPair(f[6], f[7]);
        }
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (GNContact{f[0], f[1]}));
    EXPECT_EQ(seen[1], (GNContact{f[4], f[5]}));
    // Three pairs, less one removed, plus one added: the changes made during the walk are kept.
    EXPECT_EQ(listner.contacts().size(), 3u);
}

// Blocks dropped on the title screen, where no row cycle runs.
class ContactPassTest : public HeroTest {
protected:
    // Drops a single block at height y in a column; an untouchable one is given the hole type.
    Block* falling(int column, float y, bool touchable = true)
    {
        Block* block = pool->getBlock(gneBTPlain);
        block->setBlockXY(column, 8);
        block->updateBlockInfo(touchable ? gneBTPlain : gneBTHole);
        if (touchable)
            block->TouchableBody();
        else
            block->UnTouchableBody();
        // This replaces the height set by row 8 and keeps the column centre, for example 448 for
        // column 3.
        block->setPosition({64.0f + 128.0f * column, y});
        block->changeState(gneBSFalling);
        // Physics takes over last, once the block is placed and falling.
        block->followSprite = 0;
        return block;
    }

    GNContactListner* listner() const { return static_cast<GNContactListner*>(layer->contactListener); }
};

TEST_F(ContactPassTest, AFallingBlockLandsOnTheFloorOrALandedBlockButNotOnAFallingOne)
{
    Block* onFloor = falling(0, 200);
    Block* base = landed(1, 0);
    base->setPosition({192, 134});
    // Its bottom starts at 330 - 64 = 266 and the base's top is at 134 + 64 = 198, so it drops 68
    // before landing.
    Block* onBase = falling(1, 330);
    Block* heldFalling = falling(3, 400);
    heldFalling->followSprite = 1;  // kept where it is, still falling
    // It drops 32, from 496 to the held block's top at 464. It comes to rest there but is not
    // landed, because the block below is still falling.
    Block* onFalling = falling(3, 560);
    frames(40);
    EXPECT_EQ(onFloor->blockState, gneBSLanded);
    EXPECT_EQ(onBase->blockState, gneBSLanded);
    EXPECT_EQ(onFalling->blockState, gneBSFalling);
    EXPECT_EQ(heldFalling->blockState, gneBSFalling);
}

TEST_F(ContactPassTest, AHoleBlockFallsThroughAnUnsolidHoleButASolidBlockLandsOnIt)
{
    Block* hole = landed(0, 0);
    hole->setPosition({64, 134});
    hole->UnTouchableBody();
    // Both blocks are in the untouchable group, and members of one negative group do not collide.
    Block* throughHole = falling(0, 330, false);
    frames(40);
    EXPECT_EQ(throughHole->blockState, gneBSLanded);
    EXPECT_LT(throughHole->position().y, 140);  // down on the floor, inside the hole's cell

    Block* hole2 = landed(4, 0);
    hole2->setPosition({576, 134});
    hole2->UnTouchableBody();
    Block* solid = falling(4, 330);
    frames(40);
    EXPECT_EQ(solid->blockState, gneBSLanded);
    // Resting on the hole puts its centre near 134 + 128 = 262; on the floor it would be near 134.
    EXPECT_GT(solid->position().y, 250);  // resting on the hole block
}

TEST_F(ContactPassTest, APairWithAMissingFixtureIsLoggedAndThePassGoesOn)
{
    Block* block = falling(0, 200);
    frames(1);
    // The bad pair is listed while the block is still in the air, so the landing below proves that
    // later passes still reach the real contact.
    listner()->addPair(nullptr, block->body->GetFixtureList());
    frames(30);
    EXPECT_TRUE(game.logContains("FIXTURE IS NIL"));
    EXPECT_EQ(block->blockState, gneBSLanded);
}

TEST_F(ContactPassTest, DuringAnEventEachTouchedBlockIsSmashedOnceForOnePoint)
{
    // The game info is a shared object that other tests may have changed, so the flag is set here.
    GNGameInfo::sharedGameInfo()->isGameOver = false;
    hero->heroState = gneHSEvent;
    Block* block = landed(2, 1);
    // The hero's radius of 48 and half a block, 64, make 112, so at a distance of 100 they overlap
    // by 12.
    block->setPosition({320, hero->position().y + 100});
    const int before = layer->score;
    frames(2);
    EXPECT_EQ(block->smashValue, 0);
    EXPECT_EQ(layer->score, before + 1);
    // The block may go on touching the hero, but a smash value of 0 marks it as already counted.
    frames(10);
    EXPECT_EQ(layer->score, before + 1);
}

TEST_F(ContactPassTest, TheBlockUnderTheHeroIsFoundAndTheLocksFollow)
{
    Block* under = landed(2, 0);
    under->setPosition({320, 134});
    // The hero stands on the block's top: 198 plus its radius of 48.
    hero->setPositionY(134 + 64 + 48);
    frames(2);
    // Row 2 holds the cells below the hero and column 2 is the middle one, so this is the cell
    // underfoot.
    EXPECT_EQ(hero->neighbourBlocks[2][2], under);
    // The low bits shut the left and right sides; both are clear, so the hero can run either way.
    EXPECT_EQ(hero->lockBits, 0xF0);
}

}  // namespace
