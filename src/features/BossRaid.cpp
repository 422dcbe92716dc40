/*
 * Builds the banner with its armature as a child, then plays the movement on request; create sets
 * the armature pointer that runBossRaidAnimation uses.
 */
#include "features/BossRaid.h"

#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/AnchoredArmature.h"

platform::RefPtr<BossRaid> BossRaid::create()
{
    platform::RefPtr<BossRaid> banner(new BossRaid());
    banner->armature = addAnchoredArmature(
        banner.get(), {"Boss_raid.ExportJson", "Boss_raid", "Boss_raid0.png", "ban_anchor", {320, 64}});
    return banner;
}

void BossRaid::runBossRaidAnimation()
{
    if (armature->hasMovement("Boss raid"))
        armature->play("Boss raid", false);
    else
        platform::log("NO ANIMATION FOUND [%s]  ", "Boss raid");
}
