// The layer's calls into its effects, the hero's emotion bubble and the advertisement reward.
#include "features/PlayEffects.h"
#include "play/PlayLayer.h"

// None of these calls tests playEffects, so it must exist before contacts or jumps run.
void PlayLayer::playMultiEffect(int kind, int variant, platform::Vec2 at)
{
    playEffects->playMultiEffect(kind, variant, at);
}

void PlayLayer::playSingleEffect(int number, platform::Vec2 at)
{
    playEffects->playSingleEffect(number, at);
}

// boostArea starts gneSEBoost and boostEnd stops it through here, so both must name the same
// number.
void PlayLayer::endSingleEffect(int number)
{
    playEffects->endSingleEffect(number);
}

bool PlayLayer::singleEffectPlaying(int number) const
{
    return playEffects->singleEffectPlaying(number);
}

// The contact pass passes the smashed block's type as the variant, and the block's own position.
void PlayLayer::playBlockRing(int variant, platform::Vec2 at)
{
    playEffects->playBlockRing(variant, at);
}

void PlayLayer::playTouchRipple(platform::Vec2 at)
{
    playEffects->playTouchRipple(at);
}

void PlayLayer::PlayDustEffectFunc()
{
    playEffects->PlayDustEffectFunc();
}

void PlayLayer::showHeroEmotion(int emotion, float delay)
{
    playEffects->showHeroEmotion(emotion, delay);
}

void PlayLayer::showHeroEmotionFor(int emotion, float duration)
{
    playEffects->showHeroEmotionFor(emotion, duration);
}

void PlayLayer::hideHeroEmotion()
{
    playEffects->hideHeroEmotion();
}

void PlayLayer::rewardsEffect()
{
    playEffects->rewardsEffect();
}
