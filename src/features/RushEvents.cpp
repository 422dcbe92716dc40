/*
 * Runs the rush visuals, the recall of the hero and the start banners. createRushVisuals fills two
 * pools of ten; attachRushVisuals hands a free flame and mark to a block, and updateRushVisuals
 * steps the pools, which brings used ones back. The nodes are children of the play core, so the
 * pointers kept here are not owning. Delayed endings run as actions of the core, not of the node
 * they remove.
 */
#include "features/RushEvents.h"

#include <utility>

#include "features/BossRaid.h"
#include "features/HeroEventJump.h"
#include "features/Incomming.h"
#include "features/RushEffect.h"
#include "features/RushRing.h"
#include "features/Warp.h"
#include "features/WarningLine.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayCore.h"

namespace {

constexpr int kRushEffectZ = 15;
constexpr int kRushRingZ = 45;
constexpr int kRushLineZ = 16;
constexpr int kBannerZ = 16;

template <typename Follower>
Follower* firstIdle(Follower* const (&pool)[10])
{
    // Empty slots are skipped, so a search before the pools are filled, or with all ten in use,
    // gives null.
    for (Follower* follower : pool)
        if (follower && follower->isIdle()) return follower;
    return nullptr;
}

}  // namespace

void RushEvents::createRushVisuals()
{
    for (RushEffect*& slot : rushEffects) {
        platform::RefPtr<RushEffect> effect = RushEffect::create();
        core_.addChild(effect, kRushEffectZ);
        slot = effect.get();
    }
    for (RushRing*& slot : rushRings) {
        platform::RefPtr<RushRing> ring = RushRing::create();
        core_.addChild(ring, kRushRingZ);
        slot = ring.get();
    }
}

void RushEvents::createRushLine()
{
    rushLine = addWarningLine(core_, "line_warn.png", kRushLineZ);
}

void RushEvents::startRushWarning()
{
    RunRushLine();
}

void RushEvents::RunRushLine()
{
    if (!rushLine) return;
    const GNGameInfo& info = *core_.gameInfo;
    // Without this, the closing hide of an earlier sweep could blank the line in the middle of a
    // new one.
    rushLine->stopAllActions();
    rushLine->setVisible(true);
    rushLine->setOpacity(0);
    rushLine->setPosition({info.screenCenter.x, info.screenSize.height});
    // The line is fully opaque after 0.2 s but keeps moving until 0.6 s, when it is below the
    // bottom edge and gets hidden.
    rushLine->runAction(
        platform::sequence({platform::spawn({platform::fadeTo(0.2, 255),
                                             platform::easeSineIn(platform::moveTo(0.6, {info.screenCenter.x, -100}))}),
                            platform::hide()}));
}

void RushEvents::attachRushVisuals(Block* block)
{
    // Flame and mark are picked independently, so a block may get one without the other, or
    // neither.
    if (RushEffect* effect = firstIdle(rushEffects)) {
        effect->follow(block);
        effect->runAnimation();
    }
    if (RushRing* ring = firstIdle(rushRings)) {
        ring->follow(block);
        // The landing of a mark fades its skin to 0, so a reused one has to be made opaque here; a
        // flame does this in its own runAnimation.
        ring->skin->setOpacity(255);
        ring->setVisible(true);
    }
}

void RushEvents::updateRushVisuals()
{
    for (RushEffect* effect : rushEffects)
        if (effect) effect->update(core_.hero);
    for (RushRing* ring : rushRings)
        if (ring) ring->update(core_.hero);
}

void RushEvents::recallEvent()
{
    core_.clearBottomBlock();
    g_b2SetFixtureFilter(core_.floorBody, kGroupPassThrough);
    if (core_.hero) g_b2SetFixtureFilter(core_.hero->body, kGroupPassThrough);
    // Both backdrops start at speed 1: the first has target 1 and holds it, the second heads for
    // 5.
    for (auto [kind, target] : {std::pair{gneWarpStart, 1.0f}, std::pair{gneWarpBooster2, 5.0f}})
        if (Warp* warp = core_.warp(kind)) warp->runWarpAnimation(1, target, 0.1f, 0.2f);
    heroEventJump(core_);
    core_.runAction(platform::sequence({platform::delay(1.5), platform::callFunc([this] { endRecallEvent(); })}));
}

void RushEvents::endRecallEvent()
{
    // These must be the same two kinds that recallEvent started.
    for (int kind : {gneWarpStart, gneWarpBooster2})
        if (Warp* warp = core_.warp(kind)) warp->stopWarpAnimation(0);
    core_.upSpeed(false, false);
    core_.setBossFightActive(false);
}

void RushEvents::addIncomming()
{
    platform::RefPtr<Incomming> banner = Incomming::create();
    core_.addChild(banner, kBannerZ);
    incomming = banner.get();
}

void RushEvents::addBossRaid()
{
    platform::RefPtr<BossRaid> banner = BossRaid::create();
    core_.addChild(banner, kBannerZ);
    bossRaid = banner.get();
}

void RushEvents::StartIncomming()
{
    if (incomming) incomming->runIncommingAnimation();
}

void RushEvents::StopIncomming()
{
    if (!incomming) return;
    incomming->armature->runAction(platform::fadeTo(0.2, 0));
    core_.runAction(platform::sequence({platform::delay(0.21), platform::callFunc([this] { RealStopIncomming(); })}));
}

void RushEvents::RealStopIncomming()
{
    // Two StopIncomming calls within 0.21 s schedule two removals; the second finds null here and
    // does nothing.
    if (!incomming) return;
    incomming->removeFromParent(true);
    incomming = nullptr;
}

void RushEvents::StartBossRaid()
{
    if (bossRaid) bossRaid->runBossRaidAnimation();
}

void RushEvents::StopBossRaid()
{
    if (!bossRaid) return;
    bossRaid->removeFromParent(true);
    bossRaid = nullptr;
}
