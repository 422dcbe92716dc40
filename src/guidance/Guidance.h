// What the play scene's interactive tutorial and how-to pages hold: the guide, the coin it sends
// the hero to and the open how-to pages. The play layer owns one for its life and calls in; the
// pieces it builds are children of the layer.
#pragma once

namespace platform {
class Node;
}

class Coin;
class HowTo;
class PlayScreens;
class Tutorial;

class Guidance {
public:
    explicit Guidance(PlayScreens& layer) : layer(layer) {}

    void setupTutorial();
    void checkTutorialStep();
    // Pauses or resumes every node under `node` but the guide; the layer's own update runs on.
    void pauseResumeTutorial(platform::Node* node, bool resume);
    void TutorialDie();
    // The guide goes; the layer then rebuilds the scene.
    void FreeTutorial();
    void openHowTo();
    // The pages go; the layer then starts the run.
    void RemoveHowTo();
    void moveTutorialCoin(float dy, float time);
    bool guideSpeaking() const;

    PlayScreens& layer;
    Tutorial* tutorialPanel = nullptr;
    Coin* tutorialCoin = nullptr;
    HowTo* howToPanel = nullptr;
};
