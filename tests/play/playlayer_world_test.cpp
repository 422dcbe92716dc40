// The play layer's physics world: walls and a movable floor, a fixed step whatever the frame
// time, and a teardown that destroys every body once.
#include <gtest/gtest.h>

#include "harness/GameHarness.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"
#include "play/PlayLayer.h"

namespace {

// Launches a game and gives the tests its layer, whose physics world they inspect or step
// directly.
class PlayWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.launch();
        layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
    }

    // Adds a dynamic box one metre wide and high, as SetAsBox takes half sizes. The position is in
    // metres, not points, and the world owns the body.
    b2Body* dropBox(b2Vec2 metres)
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = metres;
        b2Body* body = layer->world->CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        body->CreateFixture(&box, 1.0f);
        return body;
    }

    GameHarness game;
    PlayLayer* layer = nullptr;
};

// The member pointer lets the table name a body before a layer exists. Sizes are in points and are
// compared after scaling by PTM_RATIO.
struct StaticBoxCase {
    const char* name;
    b2Body* PlayLayer::*body;
    b2Vec2 centrePoints;
    b2Vec2 halfPoints;
};

TEST_F(PlayWorld, HasGravityWallsAndARaisedFloor)
{
    b2World* world = layer->world;
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetGravity(), b2Vec2(0, -32));
    EXPECT_FALSE(world->GetAllowSleeping());
    EXPECT_TRUE(world->GetContinuousPhysics());

    // The boxes lie outside the playing field with their inner faces on its edges: the left wall
    // ends at -15 + 15 = 0 and the right one begins at 655 - 15 = 640. The raised floor has its
    // top at 55 + 15 = 70.
    const StaticBoxCase cases[] = {
        {"left wall", &PlayLayer::leftWall, {-15, 960}, {15, 960}},
        {"right wall", &PlayLayer::rightWall, {655, 960}, {15, 960}},
        {"floor", &PlayLayer::floorBody, {320, 55}, {320, 15}},
    };
    for (const StaticBoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        b2Body* body = layer->*c.body;
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetType(), b2_staticBody);
        EXPECT_NEAR(body->GetPosition().x * PTM_RATIO, c.centrePoints.x, 1e-3);
        EXPECT_NEAR(body->GetPosition().y * PTM_RATIO, c.centrePoints.y, 1e-3);
        b2Fixture* fixture = body->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        b2AABB box = fixture->GetAABB(0);
        b2Vec2 half = box.GetExtents();
        // Box2D pads polygon boxes by its skin radius.
        EXPECT_NEAR(half.x * PTM_RATIO, c.halfPoints.x, 0.5);
        EXPECT_NEAR(half.y * PTM_RATIO, c.halfPoints.y, 0.5);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 1.0f);
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 10.0f);
        EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.0f);
        // These are Box2D's default filter values, with which a fixture meets all categories
        // unless the other body's filter says otherwise.
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0001);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
        EXPECT_EQ(fixture->GetFilterData().groupIndex, 0);
    }
    EXPECT_TRUE(layer->floorRaised);
    b2Vec2 hero = layer->heroStartPoint();
    EXPECT_FLOAT_EQ(hero.x, 320);
    // The hero starts 49 points above the raised floor's top at 70.
    EXPECT_FLOAT_EQ(hero.y, 119);
}

TEST_F(PlayWorld, FloorMovesBetweenItsTwoPositions)
{
    layer->BottomPhysicMove(false);
    EXPECT_FALSE(layer->floorRaised);
    // Lowered, the floor's top lies at -15 + 15 = 0, the bottom of the screen; raised, it is back
    // at 70.
    EXPECT_NEAR(layer->floorBody->GetPosition().y * PTM_RATIO, -15, 1e-4);
    layer->BottomPhysicMove(true);
    EXPECT_TRUE(layer->floorRaised);
    EXPECT_NEAR(layer->floorBody->GetPosition().y * PTM_RATIO, 55, 1e-4);
}

// Tries to lower the floor from inside the world step, where Box2D forbids moving bodies.
class LowerFloorOnContact : public b2ContactListener {
public:
    explicit LowerFloorOnContact(PlayLayer* layer) : layer_(layer) {}
    void BeginContact(b2Contact*) override
    {
        ++contacts;
        layer_->BottomPhysicMove(false);
    }
    // Lets the test prove that a contact really happened, since the floor would also stay put if
    // the box had missed it.
    int contacts = 0;

private:
    PlayLayer* layer_;
};

TEST_F(PlayWorld, FloorStaysPutWhenAskedToMoveDuringAStep)
{
    LowerFloorOnContact listener(layer);
    layer->world->SetContactListener(&listener);
    // The floor's centre is converted from points before the 0.6 metre offset is added, because
    // dropBox works in metres.
    dropBox({10, 55 / PTM_RATIO + 0.6f});
    for (int i = 0; i < 30 && listener.contacts == 0; ++i) layer->world->Step(1.0f / 60, 8, 5);
    // The listener lives on this function's stack, so the layer's own one must be put back before
    // it goes out of scope and the world is left with a dangling pointer.
    layer->world->SetContactListener(layer->contactListener);
    ASSERT_GT(listener.contacts, 0);
    // The flag must stay in step with the body: if it changed while the move was refused, later
    // code would take the floor for lowered.
    EXPECT_TRUE(layer->floorRaised);
    EXPECT_NEAR(layer->floorBody->GetPosition().y * PTM_RATIO, 55, 1e-4);
}

TEST_F(PlayWorld, ALongFrameStillStepsOnceBySixtiethOfASecond)
{
    b2Body* box = dropBox({10, 20});
    float itemTimer = layer->itemTimer;
    float rushTimer = layer->rushTimer;
    // A frame of 0.2 seconds would hold twelve steps, but one is taken. The box therefore gains 32
    // / 60, about 0.533, of downward speed, and the timers move on by 1/60 as well.
    layer->update(0.2f);
    EXPECT_NEAR(box->GetLinearVelocity().y, -32.0f / 60.0f, 1e-4);
    EXPECT_FLOAT_EQ(layer->itemTimer, itemTimer + 1.0f / 60);
    EXPECT_FLOAT_EQ(layer->rushTimer, rushTimer + 1.0f / 60);
}

TEST_F(PlayWorld, DestroyBodyDestroysOnceAndForgets)
{
    int bodies = layer->world->GetBodyCount();
    b2Body* box = dropBox({10, 20});
    // The pointer is passed by reference and set to null, which makes the second call below do
    // nothing.
    layer->destroyBody(box);
    EXPECT_EQ(box, nullptr);
    EXPECT_EQ(layer->world->GetBodyCount(), bodies);
    layer->destroyBody(box);
    EXPECT_EQ(layer->world->GetBodyCount(), bodies);
}

TEST_F(PlayWorld, AnOldLayerTornDownLaterLeavesTheNewOneLive)
{
    // Building the scene already points _gPlayLayer at the new layer while the old one is still
    // running. When the old one is torn down it may clear the global only if it still points to
    // itself.
    platform::RefPtr<platform::Scene> next = PlayLayer::scene();
    PlayLayer* fresh = _gPlayLayer;
    ASSERT_NE(fresh, layer);
    platform::Director::get().replaceScene(next);
    game.step();
    EXPECT_EQ(_gPlayLayer, fresh);
    // Drops the test's own reference; otherwise the new layer would outlive the scene change and
    // the global would not become null.
    next = nullptr;
    platform::Director::get().replaceScene(platform::Scene::create());
    game.step();
    EXPECT_EQ(_gPlayLayer, nullptr);
}

}  // namespace
