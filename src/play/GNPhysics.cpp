/*
 * Creates sensor bodies and adjusts the filter, velocity and transform of existing ones, so that
 * play objects share one collision setup. Category and mask are the same throughout, which leaves
 * the group to tell objects apart.
 */
#include "play/GNPhysics.h"

#include "platform/scene/Sprite.h"
#include "platform/scene/Texture.h"

void g_b2SetFixtureFilter(b2Body* body, int16_t group)
{
    if (!body) return;
    b2Filter filter;
    filter.categoryBits = 0x0001;
    filter.maskBits = 0xFFFF;
    // Box2D looks at a shared non-zero group before the mask: a positive one always collides, a
    // negative one never does.
    filter.groupIndex = group;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetFilterData(filter);
}

void g_clearForce(b2Body* body)
{
    if (!body) return;
    body->SetLinearVelocity(b2Vec2(0, 0));
    if (body->GetType() != b2_staticBody) body->SetAngularVelocity(0);
}

void g_placeBody(b2Body* body, const b2Vec2& at, float angle)
{
    if (!body || (body->GetPosition() == at && body->GetAngle() == angle)) return;
    body->SetTransform(at, angle);
}

b2Body* g_makeStaticSensor(b2World* world, const b2Vec2& at, const b2Shape& shape, float friction, int16_t group,
                           const platform::Node* owner)
{
    if (!world) return nullptr;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = at;
    b2Body* body = world->CreateBody(&def);
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so the caller may pass a local.
    fixture.shape = &shape;
    fixture.friction = friction;
    fixture.restitution = 0;
    fixture.density = 0;
    fixture.isSensor = true;
    fixture.filter.categoryBits = 0x0001;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = group;
    // Only the address is stored; the fixture does not own the node.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    body->CreateFixture(&fixture);
    return body;
}

void g_alise(platform::Sprite* sprite)
{
    if (!sprite) return;
    // Filtering belongs to the texture, so other sprites drawing from it change too.
    if (platform::Texture* texture = sprite->texture()) texture->setNearest(true);
}
