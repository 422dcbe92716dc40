// The title intro: the skeletal scene the hero runs into, looping on the title and played once
// when the run starts.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Armature;
}

class GNGameInfo;
class GNUserInfo;

class Intro : public platform::Node {
public:
    static platform::RefPtr<Intro> create();

    // Plays "intro_<index>"; a missing movement is logged and nothing plays.
    void runIntroAnimation(int index, bool loop);

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    platform::Armature* armature = nullptr;
    int introState = -1;

private:
    Intro() = default;
    bool init();
};
