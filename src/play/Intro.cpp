/*
 * Builds the intro's skeleton under an anchored node and plays its numbered movements on request.
 * The armature made in init is what each later play call uses, so init must run first, as create
 * ensures.
 */
#include "play/Intro.h"

#include <string>

#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/AnchoredArmature.h"
#include "play/GNGameInfo.h"
#include "profile/GNUserInfo.h"

platform::RefPtr<Intro> Intro::create()
{
    platform::RefPtr<Intro> intro(new Intro());
    if (!intro->init()) return nullptr;
    return intro;
}

bool Intro::init()
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    armature = addAnchoredArmature(this, {"Intro0_0.ExportJson", "Intro0_0", "Intro0_00.png", "anchor", {320, 64}});
    return true;
}

void Intro::runIntroAnimation(int index, bool loop)
{
    introState = index;
    std::string name = "intro_" + std::to_string(index);
    // Movement 1 starts at normal speed, whatever scale an earlier movement left.
    if (index == 1) armature->setSpeedScale(1.0f);
    if (armature->hasMovement(name))
        armature->play(name, loop);
    else
        platform::log("NO ANIMATION FOUND [%s]  ", name.c_str());
}
