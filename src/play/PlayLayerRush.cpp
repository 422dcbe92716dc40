// The rush and recall events on the play layer: the frame's step of the rush visuals, and what
// the events ask of the backdrops and the boss fight.
#include "features/BossFight.h"
#include "features/Flights.h"
#include "features/RushEvents.h"
#include "features/Warp.h"
#include "play/PlayLayer.h"

void PlayLayer::updateRushVisuals()
{
    rushEvents->updateRushVisuals();
}

void PlayLayer::setBossFightActive(bool active)
{
    bossFight->bossActive = active;
}

void PlayLayer::runEventWarp(int kind, float target)
{
    if (Warp* warp = flights->warps[kind]) warp->runWarpAnimation(1, target, 0.1f, 0.2f);
}

void PlayLayer::stopEventWarp(int kind)
{
    if (Warp* warp = flights->warps[kind]) warp->stopWarpAnimation(0);
}
