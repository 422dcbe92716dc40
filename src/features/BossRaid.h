// The start banner of a boss raid, shown for a second and a half before play begins.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Armature;
}

class BossRaid : public platform::Node {
public:
    static platform::RefPtr<BossRaid> create();

    // Plays "Boss raid" once; a missing movement is logged and nothing plays.
    void runBossRaidAnimation();

    platform::Armature* armature = nullptr;

private:
    BossRaid() = default;
};
