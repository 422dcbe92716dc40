// Small physics and picture helpers shared by every play object: collision groups, stopping a
// body, and crisp pixel-art filtering.
#pragma once

#include <cstdint>

#include <box2d/box2d.h>

// A pooled object's followSprite: whether its body is moved to its node (scripted moves) or
// its node to its body (free fall).
inline constexpr int kBodyFollowsNode = 1;
inline constexpr int kNodeFollowsBody = 0;

namespace platform {
class Node;
class Sprite;
}  // namespace platform

// Every fixture of the body gets category 0x0001, mask 0xFFFF and this group. Null is ignored.
void g_b2SetFixtureFilter(b2Body* body, int16_t group);
// Zero linear velocity, and zero angular velocity for a body that is not static. Null is ignored.
void g_clearForce(b2Body* body);
// Moves the body unless it is there already: the same teleport again would only re-file its
// fixtures in the broad phase. Null is ignored.
void g_placeBody(b2Body* body, const b2Vec2& at, float angle);
// A static sensor body at `at` (metres) with one fixture of `shape`, the convention's filter with
// `group`, and `owner` as the fixture's user data for the contact pass. Null without a world.
b2Body* g_makeStaticSensor(b2World* world, const b2Vec2& at, const b2Shape& shape, float friction, int16_t group,
                           const platform::Node* owner);
// Nearest-neighbour filtering for the sprite's texture. Null is ignored.
void g_alise(platform::Sprite* sprite);
