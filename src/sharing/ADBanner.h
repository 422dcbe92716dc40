// The title's drop-down banner for the maker's other game: it hangs from the top-left corner,
// is pulled down and rolled up by taps, rolls up by itself when a panel opens over it, and says
// farewell when a run starts.
#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace platform {
class Armature;
}

class GNGameInfo;
class GNUserInfo;
class Sharing;

// The banner's movements, in the order of `__adat`.
enum ADBannerMovement {
    gneADIntro = 0,
    gneADIdleUp = 1,
    gneADDown = 2,
    gneADIdleDown = 3,
    gneADUp = 4,
    gneADEnd = 5,
    gneADMovementCount = 6
};
extern const char* const __adat[gneADMovementCount];

class ADBanner : public platform::Node {
public:
    static constexpr int kZOrder = 17;
    static constexpr double kShowDelay = 1.0;

    static platform::RefPtr<ADBanner> create(Sharing* owner);

    void runADBannerAnimation(int movement, bool loop);
    void makeShow();
    // Run start: the farewell, rolling up first when down.
    void close();

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    platform::Armature* armature = nullptr;
    bool isOpen = false;
    int currentMovement = -1;
    bool isClosing = false;
    bool introStarted = false;

private:
    ADBanner() = default;
    bool init(Sharing* owner);
    void animationEvent(int kind, const std::string& movement);
    void playLooping(int movement);
    void finish();
    // A panel opening over the pulled-down banner would leave it hanging under the panel.
    void rollUpUnderPanels();

    Sharing* owner_ = nullptr;
};
