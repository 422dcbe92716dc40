/*
 * Builds the Box2D world of a run, with two side walls and a floor that switches between a low and
 * a high position. The world must exist before the bodies, and the floor before its first raise.
 */
#include "platform/director/Director.h"
#include "play/PlayLayer.h"

namespace {

constexpr float kGravity = -32.0f;

}  // namespace

void PlayLayer::initWorld()
{
    platform::Director::get().setTimeScale(1.0f);

    world = new b2World(b2Vec2(0, kGravity));
    // SetTransform wakes nothing by itself, so sleeping bodies would not notice the floor moving
    // under them.
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(true);

    // A centre at -15 with half width 15 puts the inner face at x 0; the right wall's is at 655 -
    // 15 = 640.
    leftWall = makeStaticBox({-15 / PTM_RATIO, 960 / PTM_RATIO}, {15 / PTM_RATIO, 960 / PTM_RATIO});
    rightWall = makeStaticBox({655 / PTM_RATIO, 960 / PTM_RATIO}, {15 / PTM_RATIO, 960 / PTM_RATIO});
    floorBody = makeStaticBox(floorLowPos, {320 / PTM_RATIO, 15 / PTM_RATIO});

    BottomPhysicMove(true);

    createContactListener();
    if (contactListener) world->SetContactListener(contactListener);
}

b2Body* PlayLayer::makeStaticBox(b2Vec2 centre, b2Vec2 halfSize)
{
    b2BodyDef bodyDef;
    bodyDef.type = b2_staticBody;
    bodyDef.position = centre;
    b2Body* body = world->CreateBody(&bodyDef);

    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 1.0f;
    fixture.density = 10.0f;
    fixture.restitution = 0.0f;
    fixture.filter.categoryBits = 0x0001;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    body->CreateFixture(&fixture);
    return body;
}

void PlayLayer::BottomPhysicMove(bool up)
{
    // Box2D forbids moving bodies during a step, so a call from a contact callback is dropped and
    // floorRaised stays unchanged.
    if (!world || !floorBody || world->IsLocked()) return;
    floorBody->SetTransform(up ? floorHighPos : floorLowPos, 0);
    // SetTransform only flags new contacts for the next step; the move must show at once. The
    // world itself is not const, only its accessor is.
    const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
    floorRaised = up;
}
