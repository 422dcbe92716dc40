// The run's score and the best score at the top left, tinting the score once when a run first
// beats the best.
#pragma once

#include "platform/scene/Sprite.h"

namespace platform {
class DigitLabel;
}

class GNUserInfo;

class ScorePannel : public platform::Node {
public:
    static platform::RefPtr<ScorePannel> create();

    void updateScore(int score);
    void showHidePannel(bool show);
    void layoutPannel();
    void Unvisible();

    platform::Sprite* root = nullptr;  // invisible; holds the rest and slides in and out
    platform::DigitLabel* scoreLabel = nullptr;
    platform::Sprite* meter = nullptr;
    platform::Sprite* meterTop = nullptr;
    platform::DigitLabel* bestLabel = nullptr;
    int shownBest = 0;
    bool newBest = false;

private:
    ScorePannel() = default;
    bool init();
    // The best score of the mode being played.
    int profileBest() const;

    GNUserInfo* userInfo = nullptr;
};
