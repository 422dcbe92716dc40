/*
 * Plays pooled effects, the hero's emotion bubble and the coin burst of a reward. The pool exists
 * only between initEffects and removeHeroEffects; outside that span the play calls just write a
 * log line. The bubble does not depend on the pool and is made on the hero at the first request.
 * The burst borrows coins from the coin field, flies them to the coin panel and gives them back,
 * while the balance is credited before the first coin moves.
 */
#include "features/PlayEffects.h"

#include "common/Utilities.h"
#include "features/Coin.h"
#include "features/CoinField.h"
#include "features/EffectPool.h"
#include "features/Emotion.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayCore.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kRewardCoinBurst = 1;
constexpr int kTouchRippleVariant = 5;
constexpr int kEmotionZ = -1;
// Subtracted from the hero's y: a hero at y 300 raises dust at y 236.
constexpr float kDustBelowHero = 64;

Emotion* emotionOf(Hero* hero)
{
    return hero ? static_cast<Emotion*>(hero->emotion) : nullptr;
}

}  // namespace

PlayEffects::PlayEffects(PlayCore& core, CoinField& coins) : core_(core), coins_(coins) {}

// Defined here because unique_ptr needs the complete EffectPool to delete it, and the header only
// declares that class.
PlayEffects::~PlayEffects() = default;

void PlayEffects::initEffects()
{
    effects = std::make_unique<EffectPool>();
    effects->build(&core_, core_.hero, core_.animation);
}

void PlayEffects::playMultiEffect(int kind, int variant, platform::Vec2 at)
{
    if (effects)
        effects->playMulti(kind, variant, at);
    else
        platform::log("Effect is nil: %d", kind);
}

void PlayEffects::playSingleEffect(int number, platform::Vec2 at)
{
    if (effects)
        effects->playSingle(number, at);
    else
        platform::log("Effect is nil: %d", number);
}

void PlayEffects::endSingleEffect(int number)
{
    if (effects) effects->endSingle(number);
}

bool PlayEffects::singleEffectPlaying(int number) const
{
    return effects && effects->singlePlaying(number);
}

void PlayEffects::playBlockRing(int variant, platform::Vec2 at)
{
    playMultiEffect(gneMERing, variant, at);
}

void PlayEffects::playTouchRipple(platform::Vec2 at)
{
    playMultiEffect(gneMEItem, kTouchRippleVariant, at);
}

void PlayEffects::PlayDustEffectFunc()
{
    if (!core_.hero) return;
    const platform::Vec2 at = core_.hero->position();
    playMultiEffect(gneMEDust, 0, {at.x, at.y - kDustBelowHero});
}

Emotion* PlayEffects::heroEmotion()
{
    Hero* hero = core_.hero;
    if (!hero) return nullptr;
    if (!hero->emotion) {
        // The idle emotion of a fresh layer is asked for before the effects are built.
        platform::RefPtr<Emotion> bubble = Emotion::create();
        // The local reference ends with this block, so the hero's child list has to hold the
        // bubble before the raw pointer is stored.
        hero->addChild(bubble.get(), kEmotionZ);
        hero->emotion = bubble.get();
        hero->UpdateEmotionPos();
    }
    return emotionOf(hero);
}

void PlayEffects::showHeroEmotion(int emotion, float delay)
{
    if (Emotion* bubble = heroEmotion()) bubble->runAnimationDly(emotion, delay);
}

void PlayEffects::showHeroEmotionFor(int emotion, float duration)
{
    if (Emotion* bubble = heroEmotion()) bubble->runAnimationWithStop(emotion, duration);
}

void PlayEffects::hideHeroEmotion()
{
    // Reads the bubble through emotionOf, not heroEmotion, so that hiding does not create one.
    Emotion* bubble = emotionOf(core_.hero);
    if (!bubble) return;
    // Emotions still waiting for their delay would bring the bubble back into the run.
    bubble->stopAllActions();
    if (bubble->isVisible()) bubble->hideMe();
}

void PlayEffects::rewardsEffect()
{
    core_.userInfo->updateCoin(rewardAmount);
    platform::log("REWARD COIN %d", rewardAmount);
    RewardEffectRun(kRewardCoinBurst);
}

void PlayEffects::RewardEffectRun(int kind)
{
    if (kind != kRewardCoinBurst) return;
    HC::PlaySound("PlayRewards.mp3");
    const platform::Vec2 target = core_.coinPanelIconPoint();
    struct Burst {
        int16_t kind;
        float xFactor;
        float scale;
        double delay;
        int z;
    };
    static constexpr Burst kBurst[3] = {
        {gneCoinSilver, 0.5f, 3.0f, 0.2, 19}, {gneCoinGold, 1.0f, 5.0f, 0.0, 20}, {gneCoinSilver, 1.5f, 3.0f, 0.2, 19}};
    const GNGameInfo* gameInfo = core_.gameInfo;
    for (const Burst& b : kBurst) {
        Coin* coin = coins_.getUsableCoin();
        // A coin the field cannot supply is left out; the others still fly.
        if (!coin) continue;
        coin->setZOrder(b.z);
        coin->setCoinXY(b.kind, gameInfo->screenCenter.x * b.xFactor, gameInfo->screenCenter.y - 100);
        // Shown but not collectable or scrolled while it flies to the panel.
        coin->state = gneCSDecorative;
        coin->setScale(0);
        coin->runTurnAnimation(false);
        // The gold coin arrives after 0 + 0.7 + 0.5 = 1.2 s and the silver ones after 1.4 s, so
        // the panel refresh at 1.3 s falls between them. The jump has no net offset: the coin hops
        // twice on the spot while it grows.
        coin->runAction(platform::sequence(
            {platform::delay(b.delay),
             platform::spawn(
                 {platform::easeBackOut(platform::scaleTo(0.7, b.scale)), platform::jumpBy(0.7, {0, 0}, 100, 2)}),
             platform::easeSineInOut(platform::spawn({platform::moveTo(0.5, target), platform::scaleTo(0.5, 1.0f)})),
             platform::callFunc([this, coin] {
                 coin->setScale(1);
                 coins_.MakeDieCoin(coin);
             })}));
    }
    // Runs on the core rather than on a coin, so the panel is refreshed even when no coin was
    // free.
    core_.runAction(
        platform::sequence({platform::delay(1.3), platform::callFunc([this] { core_.UpdateCoinPannel(); })}));
}

void PlayEffects::removeHeroEffects()
{
    // The pool was built around the hero, so it lets go of him before it is destroyed.
    if (effects) effects->detachFromHero();
    effects.reset();
}
