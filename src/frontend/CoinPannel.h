// The coin and star counts at the top right: right-aligned on its own origin, popping and
// spinning when a count changes while it is shown.
#pragma once

#include "platform/scene/Sprite.h"

namespace platform {
class DigitLabel;
}

class GNUserInfo;

class CoinPannel : public platform::Node {
public:
    static platform::RefPtr<CoinPannel> create();

    // Shows the profile's counts; a change pops its label, spins its icon and plays a sound.
    void updateCoin();
    // starsOnly hides the coins (the continue offer pays in stars).
    void showHidePannel(bool show, bool starsOnly);
    void layoutPannel();
    void Unvisible();
    // Ends a slide in at once: under the pause panel nothing moves, the panel included.
    void settle();

    platform::Sprite* root = nullptr;  // invisible; holds the rest and slides in and out
    platform::Sprite* coinIcon = nullptr;
    platform::DigitLabel* coinLabel = nullptr;
    platform::Sprite* starIcon = nullptr;
    platform::DigitLabel* starLabel = nullptr;
    int shownCoin = 0;
    int shownStar = 0;
    bool coinsShown = false;
    bool starsShown = false;

private:
    CoinPannel() = default;
    bool init();
    void popLabel(platform::DigitLabel* label);
    void spinIcon(platform::Sprite* icon, const char* animationName);

    GNUserInfo* userInfo = nullptr;
};
