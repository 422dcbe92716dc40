// The play layer's short visual effects, made once and addressed by number: eight kinds of
// "multi" effect with ten sprites each, and five "single" effects with one sprite each.
#pragma once

#include "platform/actions/Actions.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Sprite.h"

class GNAnimation;

// Multi effects (playMultiEffect kinds).
enum : int {
    gneMERing = 0,
    gneMEFireFlare = 1,
    gneMEFireFlareLarge = 2,
    gneMEFireFlareGround = 3,
    gneMEBomb = 4,
    gneMEBombFlare = 5,
    gneMEDust = 6,
    gneMEItem = 7,
    gneMultiKinds = 8,
};

// Single effects (playSingleEffect numbers).
enum : int {
    gneSEBoost = 0,
    gneSEItem = 1,
    gneSESonicBoom = 2,
    gneSEPowerUp = 3,
    gneSEBoosterFire = 4,
    gneSingleCount = 5,
};

extern const char __ceMName[gneMultiKinds][30];
extern const char __ceSName[gneSingleCount][20];

class EffectPool {
public:
    static constexpr int kPerKind = 10;

    // Adds the sprites to `layer` (z 10) and the boost flame and power-up glow to `hero`.
    // A kind whose first frame is missing has no sprites; playing it is logged.
    void build(platform::Node* layer, platform::Node* hero, GNAnimation* animation);
    void playMulti(int kind, int variant, platform::Vec2 at);
    void playSingle(int number, platform::Vec2 at);
    void endSingle(int number);
    bool singlePlaying(int number) const;
    // The boost flame and the power-up glow ride on the hero: made again for a new hero, taken
    // off at its teardown.
    void attachToHero(platform::Node* hero);
    void detachFromHero();

    platform::Sprite* multi[gneMultiKinds][kPerKind] = {};
    platform::Sprite* single[gneSingleCount] = {};

private:
    platform::Sprite* idleMulti(int kind) const;
    platform::RefPtr<platform::Sprite> makeSingle(int number) const;
    platform::ActionPtr animateOnce(const char* name) const;
    GNAnimation* animation_ = nullptr;
};
