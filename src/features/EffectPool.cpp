/*
 * Builds the effect sprites once, hidden, and replays them on request instead of creating new
 * ones. For the multi kinds a sprite with no running action counts as idle, so each effect must
 * end for its sprite to be used again. One-shot effects fade in, play, fade out and hide by
 * themselves, while the boost flame and the power-up glow loop until endSingle. Those two are
 * children of the hero and not of the layer, so they are attached and detached with it. The slots
 * are plain pointers and may be null, which the play methods log and skip.
 */
#include "features/EffectPool.h"

#include <cassert>
#include <cstdio>
#include <iterator>

#include "play/GNAnimation.h"
#include "common/Utilities.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"

// Indexed by effect kind, so the order must follow the enum. The first entry is a format that
// takes the variant: variant 6 gives "BEF6-Ring".
const char __ceMName[gneMultiKinds][30] = {"BEF%d-Ring", "CEF-FireFlare", "CEF-FireFlareLarge", "CEF-FireFlareGround",
                                           "CEF-Bomb",   "CEF-BombFlare", "CEF-Dust",           "CEF-Item"};
const char __ceSName[gneSingleCount][20] = {"CEF-Boost", "CEF-Item", "CEF-SonicBoom", "CEF-PowerUp", "CEF-BoosterFire"};

namespace {

constexpr int kEffectZ = 10;
constexpr int kBehindHeroZ = -1;

platform::ActionPtr fadeIn08()
{
    return platform::fadeTo(0.08, 255);
}

// A step of a sequence that may be missing (an animation not in the library) is left out.
std::vector<platform::ActionPtr> present(std::vector<platform::ActionPtr> actions)
{
    std::vector<platform::ActionPtr> kept;
    for (platform::ActionPtr& action : actions)
        if (action) kept.push_back(std::move(action));
    return kept;
}

}  // namespace

void EffectPool::build(platform::Node* layer, platform::Node* hero, GNAnimation* animation)
{
    animation_ = animation;
    if (!animation_ || !layer) return;
    for (int kind = 0; kind < gneMultiKinds; ++kind) {
        for (platform::Sprite*& slot : multi[kind]) {
            // The ring's table entry is a pattern and names no animation, so its first picture is
            // fetched by frame name.
            platform::RefPtr<platform::Sprite> sprite = kind == gneMERing
                                                            ? animation_->spriteFromCache("blockef6_0.png")
                                                            : animation_->spriteFromAnimation(__ceMName[kind]);
            // The sprites of one kind share the same picture, so if one can't be made the rest
            // can't either. The slots stay null and the next kind is tried.
            if (!sprite) break;
            sprite->setScale(kind == gneMEItem ? 1.0f : 4.0f);
            if (kind == gneMEFireFlareGround) sprite->setAnchor({0.5f, 0.1f});
            sprite->setVisible(false);
            layer->addChild(sprite.get(), kEffectZ);
            slot = sprite.get();
        }
    }
    for (int number = 0; number < gneSingleCount; ++number) {
        // These two belong on the hero and are made in attachToHero.
        if (number == gneSEBoost || number == gneSEPowerUp) continue;
        platform::RefPtr<platform::Sprite> sprite = makeSingle(number);
        if (!sprite) continue;
        layer->addChild(sprite.get(), kEffectZ);
        single[number] = sprite.get();
    }
    attachToHero(hero);
}

// Returns a hidden sprite that the caller must add to a parent before storing it, because `single`
// does not own it. Both callers make sure that animation_ is set.
platform::RefPtr<platform::Sprite> EffectPool::makeSingle(int number) const
{
    platform::RefPtr<platform::Sprite> sprite = animation_->spriteFromAnimation(__ceSName[number]);
    if (!sprite) return sprite;
    sprite->setScale(4.0f);
    sprite->setVisible(false);
    return sprite;
}

// Overwrites both slots, so the sprites on an earlier hero should be taken off with detachFromHero
// first.
void EffectPool::attachToHero(platform::Node* hero)
{
    if (!animation_ || !hero) return;
    if (platform::RefPtr<platform::Sprite> flame = makeSingle(gneSEBoost)) {
        flame->setAnchor({0.5f, 0.9f});
        hero->addChild(flame.get(), kBehindHeroZ);
        single[gneSEBoost] = flame.get();
    }
    if (platform::RefPtr<platform::Sprite> glow = makeSingle(gneSEPowerUp)) {
        glow->setAnchor({0.5f, 0.5f});
        hero->addChild(glow.get());
        single[gneSEPowerUp] = glow.get();
    }
}

// Returns null when the ten sprites of the kind are busy or were never made.
platform::Sprite* EffectPool::idleMulti(int kind) const
{
    assert(kind >= 0 && kind < int(std::size(multi)) && "a ring effect of a kind the pool has");
    for (platform::Sprite* sprite : multi[kind])
        if (sprite && sprite->numberOfRunningActions() == 0) return sprite;
    return nullptr;
}

// Returns null for an animation that is not in the library. Callers drop that step with present()
// or skip their loop.
platform::ActionPtr EffectPool::animateOnce(const char* name) const
{
    platform::Animation* anim = animation_ ? animation_->getAnimation(name) : nullptr;
    if (!anim) {
        platform::log("Invalid animation [ %s ]", name);
        return nullptr;
    }
    return platform::animate(anim);
}

// When no sprite is idle the effect is logged and dropped; a running one is not cut short.
void EffectPool::playMulti(int kind, int variant, platform::Vec2 at)
{
    platform::Sprite* sprite = kind >= 0 && kind < gneMultiKinds ? idleMulti(kind) : nullptr;
    if (!sprite) {
        platform::log("Effect is nil: %d", kind);
        return;
    }
    char name[40];
    // Only the ring's name goes through as a format; the others are copied as plain text.
    if (kind == gneMERing)
        std::snprintf(name, sizeof name, __ceMName[gneMERing], variant);
    else
        std::snprintf(name, sizeof name, "%s", __ceMName[kind]);
    sprite->setVisible(true);
    sprite->setOpacity(0);
    sprite->setPosition(at);
    // The fade-in runs beside the animation, and the fade-out starts when the longer of the two is
    // over. Without an animation the sprite stays up for just 0.08 + 0.1 seconds, but it still
    // hides and becomes idle again.
    sprite->runAction(platform::sequence(present(
        {platform::spawn(present({fadeIn08(), animateOnce(name)})), platform::fadeTo(0.1, 0), platform::hide()})));
}

// There is one sprite per number, so a replay takes over the sprite in use. For the boost and the
// power-up `at` is relative to the hero, their parent.
void EffectPool::playSingle(int number, platform::Vec2 at)
{
    platform::Sprite* sprite = number >= 0 && number < gneSingleCount ? single[number] : nullptr;
    if (!sprite) {
        platform::log("Effect is nil: %d", number);
        return;
    }
    sprite->setVisible(true);
    sprite->setOpacity(0);
    sprite->setPosition(at);
    const char* name = __ceSName[number];
    if (number == gneSEBoost) {
        sprite->setScale(0.5f);
        sprite->runAction(platform::spawn(
            {platform::fadeTo(0.3, 255), platform::easeElasticInOut(platform::scaleTo(0.3, 3.0f), 0.3f)}));
        // The sound is part of the repeated step, so it plays again with each round of the
        // animation.
        if (platform::ActionPtr once = animateOnce(name))
            sprite->runAction(platform::repeatForever(
                platform::spawn({std::move(once), platform::callFunc([] { HC::PlaySound("PlayBCharFire.mp3"); })})));
        return;
    }
    if (number == gneSEPowerUp) {
        sprite->stopAllActions();
        sprite->setScale(4.0f);
        sprite->runAction(platform::fadeTo(0.3, 255));
        if (platform::ActionPtr once = animateOnce(name)) sprite->runAction(platform::repeatForever(std::move(once)));
        return;
    }
    // Drops a run still in progress, whose closing fade and hide would otherwise cut into the new
    // one.
    sprite->stopAllActions();
    sprite->runAction(platform::sequence(present(
        {platform::spawn(present({fadeIn08(), animateOnce(name)})), platform::fadeTo(0.1, 0), platform::hide()})));
}

// Acts only on the two looping effects, since the others end by themselves.
void EffectPool::endSingle(int number)
{
    platform::Sprite* sprite = number >= 0 && number < gneSingleCount ? single[number] : nullptr;
    if (!sprite) return;
    if (number == gneSEBoost) {
        // The endless loop has to go before the closing fade; it would keep singlePlaying true
        // after the sprite is hidden.
        sprite->stopAllActions();
        sprite->runAction(
            platform::sequence({platform::spawn({platform::fadeTo(0.2, 0),
                                                 platform::easeElasticInOut(platform::scaleTo(0.1, 1.0f), 0.1f)}),
                                platform::hide()}));
    } else if (number == gneSEPowerUp) {
        sprite->stopAllActions();
        sprite->runAction(platform::sequence({platform::fadeTo(0.2, 0), platform::hide()}));
    }
}

// Also true during the closing fade that endSingle starts, so an effect counts as playing for
// another 0.2 seconds.
bool EffectPool::singlePlaying(int number) const
{
    const platform::Sprite* sprite = number >= 0 && number < gneSingleCount ? single[number] : nullptr;
    return sprite && sprite->numberOfRunningActions() > 0;
}

void EffectPool::detachFromHero()
{
    for (int number : {gneSEBoost, gneSEPowerUp}) {
        if (single[number]) single[number]->removeFromParent(true);
        // The hero may have held the last reference, so the pointer is not kept. Later calls find
        // null and do nothing but log.
        single[number] = nullptr;
    }
}
