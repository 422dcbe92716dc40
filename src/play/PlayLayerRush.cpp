// The rush and recall events on the play layer: the frame's step of the rush visuals, and the
// recall's end of a fight.
#include "features/BossFight.h"
#include "features/RushEvents.h"
#include "play/PlayLayer.h"

void PlayLayer::updateRushVisuals()
{
    rushEvents->updateRushVisuals();
}

void PlayLayer::setBossFightActive(bool active)
{
    bossFight->bossActive = active;
}
