// The collision groups as the physics helpers set them: what meets what, stopping a body, and
// crisp filtering for pixel art.
#include <gtest/gtest.h>

#include "play/GNPhysics.h"
#include "play/hero_fixture.h"

namespace {

// Two fixtures on one body show whether a filter change reaches the whole fixture list and not
// just its head.
b2Body* twoFixtureBody(b2World& world, b2BodyType type)
{
    b2BodyDef def;
    def.type = type;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 1;
    body->CreateFixture(&circle, 1);
    body->CreateFixture(&circle, 1);
    return body;
}

// One pair of group indexes and whether bodies carrying them should meet.
struct GroupCase {
    const char* what;
    int16_t a, b;
    bool collide;
};

// In Box2D two fixtures with the same negative group never collide. With different groups, or
// group 0, the category and mask bits decide, and here those always match. So -3 and -3 pass
// through each other, while -1 and -3 collide although both are negative.
TEST(CollisionGroups, OnlyTheGroupIndexSeparatesThings)
{
    const GroupCase cases[] = {
        {"solid block and solid block", 0, 0, true},
        {"hero and solid block", -1, 0, true},
        {"hero and untouchable block", -1, -1, false},
        {"untouchable block and untouchable block", -1, -1, false},
        {"pass-through block and solid block", -3, 0, true},
        {"pass-through block and pass-through floor", -3, -3, false},
        {"hero and pass-through block", -1, -3, true},
        {"coin and coin", -10, -10, false},
        {"coin and hero", -10, -1, true},
        {"fireball and fireball", -11, -11, false},
        {"fireball and solid block", -11, 0, true},
    };
    b2World world(b2Vec2(0, 0));
    b2ContactFilter filter;
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        b2Body* a = twoFixtureBody(world, b2_dynamicBody);
        b2Body* b = twoFixtureBody(world, b2_dynamicBody);
        g_b2SetFixtureFilter(a, c.a);
        g_b2SetFixtureFilter(b, c.b);
        for (b2Fixture* fixture = a->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            // The helper must leave category and mask at their defaults; narrower bits would stop
            // pairs whose groups differ.
            EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0001);
            EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
            EXPECT_EQ(fixture->GetFilterData().groupIndex, c.a);
        }
        EXPECT_EQ(filter.ShouldCollide(a->GetFixtureList(), b->GetFixtureList()), c.collide);
        world.DestroyBody(a);
        world.DestroyBody(b);
    }
    // A null body is accepted and ignored, which blocks without a body rely on.
    g_b2SetFixtureFilter(nullptr, 0);
}

TEST(PhysicsHelpers, ClearingForceStopsABody)
{
    b2World world(b2Vec2(0, -32));
    b2Body* moving = twoFixtureBody(world, b2_dynamicBody);
    moving->SetLinearVelocity(b2Vec2(3, -4));
    moving->SetAngularVelocity(2);
    // The world is not stepped, so gravity adds nothing and both speeds must read exactly zero.
    g_clearForce(moving);
    EXPECT_EQ(moving->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_FLOAT_EQ(moving->GetAngularVelocity(), 0);
    g_clearForce(nullptr);
}

TEST_F(HeroTest, TheHeroFallsThroughAnUntouchableBlockAndStandsOnATouchableOne)
{
    // The untouchable round comes first: block and hero then share group -1, and the hero drops to
    // the floor.
    for (bool touchable : {false, true}) {
        SCOPED_TRACE(touchable);
        Block* block = landed(2, 0);
        // The block's top is at 134 + 64 = 198, so the hero's centre rests at 246 on it, or at 70
        // + 48 = 118 on the floor.
        block->setPosition({320, 134});
        block->followSprite = 1;  // held in place
        if (touchable)
            block->TouchableBody();
        else
            block->UnTouchableBody();
        hero->setPosition({320, 300});
        // Order matters: with 1 the update copies the node's place to the body, and then 0 lets
        // physics lead. Without the copy the body would still be where the last round left it and
        // would pull the node back there.
        hero->followSprite = 1;
        hero->update(0);  // the body to the node
        hero->followSprite = 0;
        frames(60);
        if (touchable)
            EXPECT_NEAR(hero->position().y, 198 + 48, 3);
        else
            EXPECT_NEAR(hero->position().y, 70 + 48, 3);  // on the raised floor, through the block
        // Parking clears column 2 for the block of the next round.
        block->goInitialPos();
    }
}

TEST_F(HeroTest, PixelArtTexturesAreFilteredNearest)
{
    platform::RefPtr<platform::Sprite> sprite = platform::Sprite::createWithFrameName("item_0.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    // Nearest filtering is switched off first, so the check passes only if the helper switches it
    // on.
    sprite->texture()->setNearest(false);
    g_alise(sprite.get());
    EXPECT_TRUE(sprite->texture()->isNearest());
    // A missing sprite is ignored.
    g_alise(nullptr);
}

}  // namespace
