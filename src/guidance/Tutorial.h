// The guide of the interactive tutorial: a small flying character that slides in from the right,
// holds the play scene still, says one of six speeches and shows the taps with a hand; a tap
// sends it away again once it has had time to speak.
#pragma once

#include <cstdint>
#include <functional>

#include "common/TouchPriority.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

class GNGameInfo;
class GNUserInfo;

// What the guide says (talkIndex), one speech picture each.
enum TutorialSpeech {
    gneTKLeftRight = 0,   // two left taps and two right taps
    gneTKClimbLeft = 1,   // two left taps
    gneTKClimbRight = 2,  // two right taps
    gneTKAwakenLeft = 3,  // three left taps
    gneTKDone = 4,        // the tutorial is done
    gneTKDied = 5,        // after a death
    gneTKSpeechCount = 6,
};

class Tutorial : public platform::Layer {
public:
    static constexpr int kTouchPriority = TouchPriority::kTutorial;
    static constexpr int kHandFrames = 3;
    static constexpr int kRippleFrames = 5;

    static platform::RefPtr<Tutorial> create();

    void appear();
    void disappear();
    void speak();
    // One demonstrated tap in the lower quarter of the screen on that side.
    void touchLeft(bool left);
    void TL() { touchLeft(true); }
    void TR() { touchLeft(false); }
    void makePassable() { isPassable = true; }
    void makeTouchPass();
    void resumeParent();
    void FreeMe();
    void RestartMe();
    bool touchBegan(const platform::Touch& touch);

    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    platform::Node* guideNode = nullptr;
    platform::Sprite* guideBody = nullptr;
    platform::Sprite* eyes[2] = {};
    platform::Sprite* wings[2] = {};
    platform::Sprite* speechBubble = nullptr;
    platform::Sprite* talkPictures[gneTKSpeechCount] = {};
    platform::Sprite* hands[kHandFrames] = {};
    platform::Sprite* ripples[kRippleFrames] = {};
    int talkIndex = gneTKLeftRight;
    bool isShown = false;
    bool isPassable = false;
    // The step whose closing gap the guide last announced (-1: none yet).
    int closingAnnounced = -1;
    bool hasSaid(int talk) const { return talk >= 0 && talk < gneTKSpeechCount && (saidSpeeches & (1u << talk)); }

private:
    Tutorial() = default;
    bool init();
    void initGuide();
    void initTapPictures();
    void startIdle();
    void scheduleTaps();
    void after(double seconds, std::function<void()> call);

    uint64_t touchHandler = 0;
    unsigned saidSpeeches = 0;  // a bit for each speech this guide has begun
};
