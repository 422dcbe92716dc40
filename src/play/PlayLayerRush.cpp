// The rush and recall events on the play layer: the warning line, the flames and guide marks
// that ride the rush blocks, and the hero's jump back into a continued run.
#include "features/BossFight.h"
#include "features/HeroEventJump.h"
#include "features/Flights.h"
#include "features/RushEffect.h"
#include "features/RushRing.h"
#include "features/Warp.h"
#include "platform/actions/Actions.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

namespace {

constexpr int kRushEffectZ = 15;
constexpr int kRushRingZ = 45;

template <typename Follower>
Follower* firstIdle(Follower* const (&pool)[10])
{
    for (Follower* follower : pool)
        if (follower && follower->isIdle()) return follower;
    return nullptr;
}

}  // namespace

void PlayLayer::createRushVisuals()
{
    for (RushEffect*& slot : rushEffects) {
        platform::RefPtr<RushEffect> effect = RushEffect::create();
        addChild(effect, kRushEffectZ);
        slot = effect.get();
    }
    for (RushRing*& slot : rushRings) {
        platform::RefPtr<RushRing> ring = RushRing::create();
        addChild(ring, kRushRingZ);
        slot = ring.get();
    }
}

void PlayLayer::startRushWarning()
{
    RunRushLine();
}

void PlayLayer::RunRushLine()
{
    if (!rushLine) return;
    rushLine->stopAllActions();
    rushLine->setVisible(true);
    rushLine->setOpacity(0);
    rushLine->setPosition({gameInfo->screenCenter.x, gameInfo->screenSize.height});
    rushLine->runAction(platform::sequence(
        {platform::spawn({platform::fadeTo(0.2, 255),
                          platform::easeSineIn(platform::moveTo(0.6, {gameInfo->screenCenter.x, -100}))}),
         platform::hide()}));
}

void PlayLayer::attachRushVisuals(Block* block)
{
    if (RushEffect* effect = firstIdle(rushEffects)) {
        effect->follow(block);
        effect->runAnimation();
    }
    if (RushRing* ring = firstIdle(rushRings)) {
        ring->follow(block);
        ring->skin->setOpacity(255);
        ring->setVisible(true);
    }
}

void PlayLayer::updateRushVisuals()
{
    for (RushEffect* effect : rushEffects)
        if (effect) effect->update(hero);
    for (RushRing* ring : rushRings)
        if (ring) ring->update(hero);
}

void PlayLayer::recallEvent()
{
    clearBottomBlock();
    g_b2SetFixtureFilter(floorBody, kGroupPassThrough);
    if (hero) g_b2SetFixtureFilter(hero->body, kGroupPassThrough);
    for (auto [kind, target] : {std::pair{gneWarpStart, 1.0f}, std::pair{gneWarpBooster2, 5.0f}})
        if (Warp* warp = flights->warps[kind]) warp->runWarpAnimation(1, target, 0.1f, 0.2f);
    heroEventJump(*this);
    runAction(platform::sequence({platform::delay(1.5), platform::callFunc([this] { endRecallEvent(); })}));
}

void PlayLayer::endRecallEvent()
{
    for (int kind : {gneWarpStart, gneWarpBooster2})
        if (Warp* warp = flights->warps[kind]) warp->stopWarpAnimation(0);
    upSpeed(false, false);
    bossFight->bossActive = false;
}
