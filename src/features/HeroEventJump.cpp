/*
 * Leaps the hero to (320, 192) in one second, while a timer on the core readies it at 0.5 s and
 * lands it at 0.95 s.
 */
#include "features/HeroEventJump.h"

#include "platform/actions/Actions.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayCore.h"

void heroEventJump(PlayCore& core)
{
    if (Hero* hero = core.hero) {
        hero->lockBits = kLockAll;
        core.heroPrepareEvent(nullptr);
        hero->followSprite = kBodyFollowsNode;
        hero->runHeroAnimation(gneHABooster1, false);
        hero->runAction(platform::jumpTo(1.0, {320, 192}, 300, 1));
        hero->heroState = gneHSEvent;
    }
    // Landing comes 0.05 s before the one-second jump would end.
    core.runAction(platform::sequence({platform::delay(0.5), platform::callFunc([&core] { core.readyHero(); }),
                                       platform::delay(0.45), platform::callFunc([&core] { core.landingHero(); })}));
}
