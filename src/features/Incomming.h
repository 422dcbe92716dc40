// The start banner of a normal climb, shown for a second before play begins.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Armature;
}

class Incomming : public platform::Node {
public:
    static platform::RefPtr<Incomming> create();

    // Plays "Run" once; a missing movement is logged and nothing plays.
    void runIncommingAnimation();

    platform::Armature* armature = nullptr;

private:
    Incomming() = default;
};
