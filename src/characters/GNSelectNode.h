// One card of the hero carousel: the hero's picture on a board, and on the selected card the
// hero's armature. A locked hero stands on a grey board and cannot be chosen.
#pragma once

#include "platform/armature/Armature.h"
#include "platform/scene/Sprite.h"

class GNGameInfo;
class GNUserInfo;
class GNSelectScroll;

class GNSelectNode : public platform::Node {
public:
    static constexpr int kSelectedZ = 7;
    static constexpr int kSideZ = 5;

    static platform::RefPtr<GNSelectNode> create(GNSelectScroll* owner, platform::Size cell, int hero);

    void loadArmature();
    void unloadArmature();
    void RunUnlockAction();
    void StopUnlockAction();
    bool isUnlocked() const;

    platform::Size cardSize;
    int charIndex = 0;
    platform::Sprite* picture = nullptr;
    platform::Armature* armature = nullptr;
    bool inWindow = false;
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    platform::Sprite* board = nullptr;
    bool isIniting = false;

private:
    GNSelectNode() = default;
    bool init(GNSelectScroll* owner, platform::Size cell, int hero);
    void animationEvent(platform::MovementEvent event, const std::string& movement);

    GNSelectScroll* owner_ = nullptr;
    bool unlocked_ = false;
};
