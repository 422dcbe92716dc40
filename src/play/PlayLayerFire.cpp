// The boss's fireballs on the play layer: the pool, their fall, and what they hit.
#include <algorithm>

#include "common/Utilities.h"
#include "features/Boss.h"
#include "features/EffectPool.h"
#include "features/Fire.h"
#include "features/Item.h"
#include "platform/director/Director.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PhysicsScale.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kFireZ = 8;
constexpr int kGuardBoost = 2;

// The multi effect of a fireball bursting on the hero, by kind.
int heroBurstOf(const Fire& fire)
{
    return fire.kind == gneFireLarge ? gneMEFireFlareLarge : gneMEFireFlare;
}

const char* blockBurstSound(const Fire& fire)
{
    return fire.kind == gneFireLarge ? "PlayGroundExp1.mp3" : "PlayGroundExp0.mp3";
}

// One guard item in N fireballs that burst on a block, by difficulty band.
int guardDropOdds(int band)
{
    return band == 1 ? 13 : band == 2 ? 17 : 10;
}

// A fireball only hits the hero or a landed block: the highest of their tops, taken generously.
float hitTop(const PlayLayer& layer)
{
    float top = layer.hero ? layer.hero->position().y + kCell : 0;
    if (layer.blockPool)
        layer.blockPool->forEachBlock([&top](const Block* block) {
            if (block->blockState == gneBSLanded) top = std::max(top, block->position().y + kCell);
        });
    return top;
}

// Whether the fireball's body could touch something it hits by the next step: its body reaches a
// third of its height and its radius below its origin, and it falls a step more, within the broad
// phase's margins. Above that, moving the body would only re-file it in the broad phase every
// frame, for contacts that cannot count.
bool withinReach(const Fire& fire, float fallStep, float top)
{
    constexpr float kBroadPhaseSlack = 16;  // points; each fixture's margin is 0.1 m, 3.2 points
    const float reach = fire.fireSize.height / 3 + fire.fireSize.width / 2.2f + 2 * fallStep + kBroadPhaseSlack;
    return fire.position().y - reach < top;
}

}  // namespace

void PlayLayer::initFires()
{
    for (Fire*& slot : fires) {
        platform::RefPtr<Fire> fire = Fire::create(world, gneFireLarge);
        if (!fire) continue;
        addChild(fire, kFireZ);
        fire->setVisible(false);
        slot = fire.get();
    }
}

void PlayLayer::releaseFireBodies()
{
    for (Fire* fire : fires)
        if (fire) destroyBody(fire->body);
}

void PlayLayer::moveFire()
{
    if (!bossActive) return;
    const float top = hitTop(*this);
    for (Fire* fire : fires) {
        if (!fire || fire->state != gneFSFalling) continue;
        fire->fall(fireSpeed, withinReach(*fire, fire->fallStep(fireSpeed), top));
        const float bottom = fire->skin ? fire->skin->boundingBox().size.height : 0;
        if (fire->position().y < bottom) fire->dieFire(false);
    }
}

void PlayLayer::checkFireHit(b2Body* bodyA, b2Body* bodyB)
{
    if (!bossActive) return;
    // Fireballs are static, and two static bodies never touch: at most one of the two is one.
    Fire* fire = nullptr;
    for (Fire* candidate : fires) {
        if (candidate && (candidate->body == bodyA || candidate->body == bodyB) && candidate->state == gneFSFalling) {
            fire = candidate;
            break;
        }
    }
    if (!fire) return;

    const bool onHero = hero && (bodyA == hero->body || bodyB == hero->body);
    Block* block = nullptr;
    if (!onHero && blockPool) {
        for (b2Body* body : {bodyA, bodyB}) {
            Block* found = blockPool->IsBlock(body);
            if (found && found->blockState == gneBSLanded) {
                block = found;
                break;
            }
        }
    }

    if (onHero) {
        playMultiEffect(heroBurstOf(*fire), 0, hero->position());
        fire->dieFire(true);
        if (guardItemActive()) {
            hero->SetPowerTime(2.0f);
            makeJustGuardAction();
            return;
        }
        if (boostArmed[kGuardBoost] && userInfo->boostCount[kGuardBoost] > 0) {
            boostArmed[kGuardBoost] = false;
            userInfo->boostCount[kGuardBoost] -= 1;
            userInfo->updateENR();
            showGuardBoostUse();
            return;
        }
        if (!gameInfo->isGameOver) heroDie();
        if (boss) boss->runBossAnimation(gneBAWin1, false);
        return;
    }
    if (!block) return;

    playMultiEffect(gneMEFireFlareGround, 0, {block->position().x, block->position().y + 64});
    fire->dieFire(false);
    HC::PlaySound(blockBurstSound(*fire));
    const int odds = guardDropOdds(difficulty);
    if (fire->carriesItem && placeItemOnBlock(gneItemBomb, block)) return;
    if (platform::Director::get().random().below(odds) == 0 && !guardItemActive())
        placeItemOnBlock(gneItemGuard, block);
}
