// One fireball of the boss's pool: a looping sprite with a static circular sensor body that
// falls down a column until it hits the hero, a landed block or the bottom of the screen.
#pragma once

#include <box2d/box2d.h>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// Fireball kinds.
enum : int { gneFireLarge = 0, gneFireSmall = 1 };

// Fireball states.
enum : int {
    gneFSFree = -1,
    gneFSFalling = 0,
    gneFSOnHero = 1,
    gneFSSpent = 2,
};

class Fire : public platform::Node {
public:
    static constexpr float kSkinScale = 3.0f;
    static constexpr float kLargeSpeedFactor = 1.2f;

    static platform::RefPtr<Fire> create(b2World* world, int kind);
    ~Fire() override;

    // Moves the body with the node.
    void setPosition(platform::Vec2 p) override;
    void goInitialPos();
    void setFireXY(int column, int row, int kind);
    void runAnimation();
    void dieFire(bool onHero);
    // The per-frame step: the body sits a third of the fireball's height below its origin.
    void update(float dt);
    // How far it falls each frame at this attack speed.
    float fallStep(float fireSpeed) const;
    // One frame of the fall: the node goes down and, where the fireball could touch what it hits,
    // the body is placed once, by the step.
    void fall(float fireSpeed, bool bodyFollows);
    // A fireball without a picture has no body and never comes into play.
    bool usable() const { return body != nullptr; }
    bool isFree() const { return state == gneFSFree; }
    // Destroys the body in its world (the layer's teardown); safe to call twice.
    void releaseBody();

    platform::Sprite* skin = nullptr;
    b2Body* body = nullptr;
    platform::Vec2 homePos;
    platform::Size fireSize;
    int state = gneFSFree;
    int column = 0;
    int row = 0;
    int kind = gneFireLarge;
    bool carriesItem = false;

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;

private:
    Fire() = default;
    bool init(b2World* world, int kind);
    void buildBody();
    float skinRestY() const;

    b2World* world_ = nullptr;
};
