/*
 * Runs the leap on two clocks: the hero's jump lasts 1 s, while the layer's own sequence calls
 * readyHero at 0.5 s and landingHero at 0.95 s, just before the jump ends.
 */
#include "features/HeroEventJump.h"

#include "platform/actions/Actions.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

void heroEventJump(PlayLayer& layer)
{
    if (Hero* hero = layer.hero) {
        hero->lockBits = kLockAll;
        layer.heroPrepareEvent(nullptr);
        hero->followSprite = kBodyFollowsNode;
        hero->runHeroAnimation(gneHABooster1, false);
        hero->runAction(platform::jumpTo(1.0, {320, 192}, 300, 1));
        hero->heroState = gneHSEvent;
    }
    // Runs even when there is no hero.
    layer.runAction(platform::sequence({platform::delay(0.5), platform::callFunc([&layer] { layer.readyHero(); }),
                                        platform::delay(0.45), platform::callFunc([&layer] { layer.landingHero(); })}));
}
