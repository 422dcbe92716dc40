// A full-screen backdrop armature of the jumps and the boss fight (speed lines, the launch and
// landing flashes, the boss's sky): faded in, sped up or slowed toward a target, faded out.
#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace platform {
class Armature;
enum class MovementEvent;
}  // namespace platform

class GNGameInfo;
class GNUserInfo;

// The backdrops by number (warps[] of the flights).
enum : int {
    gneWarpBooster0 = 0,
    gneWarpBooster1 = 1,
    gneWarpBooster2 = 2,
    gneWarpBooster3 = 3,
    gneWarpStart = 4,
    gneWarpEnd = 5,
    gneWarpBossMap = 6,
    gneWarpCount = 7,
};

class Warp : public platform::Node {
public:
    // Kinds outside 0..6 are logged and give an empty, hidden warp.
    static platform::RefPtr<Warp> create(int kind);
    // The z-order of each kind in the play layer.
    static int zOrderOf(int kind);

    void runWarpAnimation(float startSpeed, float targetSpeed, float step, float fadeTime);
    void stopWarpAnimation(float delay);
    void stopAnimatino();
    // Changes only where the speed heads and how fast it gets there (the wing burst).
    void setTarget(float target, float step);
    // One frame of the speed ramp.
    void stepSpeed();

    int kind = 0;
    platform::Armature* armature = nullptr;
    bool loops = true;
    float targetSpeed = 14.0f;
    float speedStep = 0;
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;

private:
    Warp() = default;
    bool initWithKind(int kind);
    void movementEvent(platform::MovementEvent event);
};
