// A coin or star of the play field: one sprite and a static sensor body, pooled for the layer's
// whole life and parked right of the screen when free.
#pragma once

#include <cstdint>

#include <box2d/box2d.h>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// Coin kinds.
enum : int16_t {
    gneCoinSilver = 0,
    gneCoinGold = 1,
    gneStarSilver = 2,
    gneStarGold = 3,
};

// Coin states.
enum : int {
    gneCSFree = -1,
    gneCSInPlay = 0,
    gneCSCollected = 1,
    gneCSDecorative = 2,
};

inline constexpr int16_t kGroupCoin = -10;

class Coin : public platform::Node {
public:
    static platform::RefPtr<Coin> create(b2World* world);
    ~Coin() override;

    // Puts the body where the node is when the hero could touch the coin before the next
    // physics step, else parks it at home; run once a frame, before the step.
    void followNode(bool inReach)
    {
        // Most of the pool waits at home frame after frame; that case costs no call.
        if (!inReach && bodyWaiting_) return;
        moveBody(inReach);
    }
    void goInitialPos();
    void setCoinXY(int16_t kind, float x, float y);
    void runInitAnimation();
    void runTurnAnimation(bool repeat);
    void runTurnAnimationRep() { runTurnAnimation(true); }
    void dieCoin(bool collected);
    void hideToBottom(float speed);
    // The coin's per-frame step while the pickups scroll.
    void update(float dt);
    // A coin without a picture has no body and is never handed out.
    bool usable() const { return body != nullptr; }
    void releaseBody();

    // Credit and collect sound by kind.
    static const char* collectSound(int16_t kind);

    platform::Sprite* skin = nullptr;
    int16_t kind = gneCoinSilver;
    b2Body* body = nullptr;
    platform::Vec2 homePos{1500, 200};
    platform::Size coinSize;
    int state = gneCSFree;
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;

private:
    Coin() = default;
    void initCoin();
    void playOn(const char* name, bool loop);
    void moveBody(bool inReach);
    b2World* world_ = nullptr;
    bool bodyWaiting_ = true;
};
