/*
 * Wraps one anchored armature in a node; create sets the armature before it hands the banner out,
 * and runIncommingAnimation relies on that.
 */
#include "features/Incomming.h"

#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/AnchoredArmature.h"

platform::RefPtr<Incomming> Incomming::create()
{
    platform::RefPtr<Incomming> banner(new Incomming());
    banner->armature = addAnchoredArmature(
        banner.get(), {"Game_start.ExportJson", "Game_start", "Game_start0.png", "ban_anchor", {320, 64}});
    return banner;
}

void Incomming::runIncommingAnimation()
{
    if (armature->hasMovement("Run"))
        armature->play("Run", false);
    else
        platform::log("NO ANIMATION FOUND [%s]  ", "Run");
}
