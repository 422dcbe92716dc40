// The play scene's effects: the numbered effect pool, the hero's emotion bubble and the coin
// shower of an advertisement reward.
#pragma once

#include <memory>

#include "platform/core/Geometry.h"

class PlayCore;
class CoinField;
class EffectPool;
class Emotion;

class PlayEffects {
public:
    // The reward's coins come from `coins`.
    PlayEffects(PlayCore& core, CoinField& coins);
    ~PlayEffects();

    std::unique_ptr<EffectPool> effects;
    int rewardAmount = 100;

    void initEffects();
    void playMultiEffect(int kind, int variant, platform::Vec2 at);
    void playSingleEffect(int number, platform::Vec2 at);
    void endSingleEffect(int number);
    bool singleEffectPlaying(int number) const;
    void playBlockRing(int variant, platform::Vec2 at);
    void playTouchRipple(platform::Vec2 at);
    void PlayDustEffectFunc();
    void showHeroEmotion(int emotion, float delay);
    // Shows the emotion at once and hides the bubble after `duration` seconds.
    void showHeroEmotionFor(int emotion, float duration);
    void hideHeroEmotion();
    void rewardsEffect();
    void RewardEffectRun(int kind);
    void removeHeroEffects();
    // The hero's emotion bubble, made on first use.
    Emotion* heroEmotion();

private:
    PlayCore& core_;
    CoinField& coins_;
};
