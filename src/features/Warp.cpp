/*
 * Wraps one armature whose playback speed ramps frame by frame toward a target. create loads the
 * armature by kind and leaves the node hidden; runWarpAnimation shows it, sets the start speed and
 * fades it in, and the scheduled stepSpeed then moves the speed. A one-shot kind stops itself
 * through the movement listener, while a looping one runs until it is stopped from outside. The
 * fade-out ends in stopAnimatino, which hides the node and puts the speed back to 1.
 */
#include "features/Warp.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/armature/Bone.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"
#include "play/GNGameInfo.h"
#include "profile/GNUserInfo.h"

namespace {

struct WarpDef {
    const char* name;
    bool loops;
    int z;
};
constexpr WarpDef kWarps[gneWarpCount] = {
    {"Map_Booster_0", true, 5}, {"Map_Booster_1", true, 6},      {"Map_Booster_2", true, 8},
    {"Map_Booster_3", true, 9}, {"Map_Booster_Start", false, 9}, {"Map_Booster_End", false, 9},
    {"Boss_Map", true, 0},
};
constexpr float kWarpScale = 4.0f;
constexpr platform::Vec2 kWarpAnchorPoint{320, 0};
constexpr double kFadeOutTime = 0.5;

}  // namespace

platform::RefPtr<Warp> Warp::create(int kind)
{
    platform::RefPtr<Warp> warp(new Warp());
    // A failed init still yields a node: without an armature the other methods skip their
    // animation work, so callers get no null.
    warp->initWithKind(kind);
    return warp;
}

int Warp::zOrderOf(int kind)
{
    return kind >= 0 && kind < gneWarpCount ? kWarps[kind].z : 0;
}

bool Warp::initWithKind(int warpKind)
{
    gameInfo = GNGameInfo::sharedGameInfo();
    userInfo = GNUserInfo::sharedUserInfo();
    kind = warpKind;
    setVisible(false);
    if (kind < 0 || kind >= gneWarpCount) {
        platform::log("WARP KIND IS INVALID [%d]", kind);
        return false;
    }
    const WarpDef& def = kWarps[kind];
    loops = def.loops;
    const std::string name = def.name;
    platform::Director& director = platform::Director::get();
    director.armatureData().load(name + ".ExportJson");
    if (platform::Texture* texture = director.textures().find(name + "0.png")) texture->setNearest(true);

    platform::RefPtr<platform::Armature> built = platform::Armature::create(name);
    addChild(built);
    armature = built.get();
    armature->setScale(kWarpScale);
    armature->setAnchor({0.5f, 0});
    armature->setPosition(kWarpAnchorPoint);
    if (platform::Bone* anchor = armature->bone("anchor")) {
        // The bone's place is measured in this node's space and the gap to (320, 0) is added: a
        // bone found at (300, 10) moves the armature by (20, -10).
        const platform::Vec2 at = anchor->originIn(this);
        platform::log("POS WARP %f,%f", at.x, at.y);
        const platform::Vec2 p = armature->position();
        armature->setPosition({p.x + kWarpAnchorPoint.x - at.x, p.y + kWarpAnchorPoint.y - at.y});
    } else {
        platform::log("BONE IS NIL [%s][%s]", name.c_str(), "anchor");
    }
    armature->setMovementListener(
        [this](platform::Armature*, platform::MovementEvent event, const std::string&) { movementEvent(event); });
    director.armatureData().release(name + ".ExportJson");
    scheduleUpdate([this](float) { stepSpeed(); });
    return true;
}

void Warp::runWarpAnimation(float startSpeed, float target, float step, float fadeTime)
{
    speedStep = step;
    targetSpeed = target;
    setVisible(true);
    if (!armature) return;
    armature->stopAllActions();
    armature->setVisible(true);
    armature->setOpacity(0);
    armature->runAction(platform::fadeTo(fadeTime, 255));
    armature->setSpeedScale(startSpeed);
    if (armature->hasMovement("idle"))
        armature->play("idle", loops);
    else
        platform::log("NO ANIMATION FOUND [%s]  ", "idle");
}

void Warp::setTarget(float target, float step)
{
    targetSpeed = target;
    speedStep = step;
}

void Warp::stepSpeed()
{
    if (!armature || !isVisible() || !armature->isVisible()) return;
    const float speed = armature->speedScale();
    if (speed == targetSpeed) return;
    // A negative step counts as 0, which keeps the clamp's bounds in order and holds the speed
    // still.
    const float step = std::max(speedStep, 0.0f);
    const float change = std::clamp(targetSpeed - speed, -step, step);
    // Within one step the exact target is stored, so the equality test above can end the ramp:
    // from 13.8 toward 14 with step 0.5 gives 14, while from 10 it gives 10.5.
    armature->setSpeedScale(std::fabs(targetSpeed - speed) <= step ? targetSpeed : speed + change);
}

void Warp::movementEvent(platform::MovementEvent event)
{
    if (event == platform::MovementEvent::Complete && !loops) stopWarpAnimation(0);
}

void Warp::stopWarpAnimation(float delay)
{
    if (!armature) {
        setVisible(false);
        return;
    }
    // A fade-in still running would fight the fade-out over the opacity, so it is dropped first.
    armature->stopAllActions();
    armature->runAction(platform::sequence(
        {platform::delay(delay), platform::fadeTo(kFadeOutTime, 0), platform::callFunc([this] { stopAnimatino(); })}));
}

void Warp::stopAnimatino()
{
    if (armature) {
        armature->stop();
        armature->setSpeedScale(1);
    }
    setVisible(false);
}
