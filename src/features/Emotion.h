// The bubble over the hero's head that shows what it feels: a back picture with one looping
// icon animation, scaling in and out.
#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

class GNAnimation;
class GNGameInfo;
class GNUserInfo;

// Emotion kinds.
enum : int {
    gneEmoAngry = 0,
    gneEmoWeird1 = 1,
    gneEmoWeird2 = 2,
    gneEmoHard = 3,
    gneEmoScare = 4,
    gneEmoWhat = 5,
    gneEmotionKinds = 6,
};

class Emotion : public platform::Node {
public:
    // Hidden until an animation runs.
    static platform::RefPtr<Emotion> create();
    static const char* animationName(int kind);

    void runAnimation(int kind);
    void runAnimationDly(int kind, float delay);
    void runAnimationWithStop(int kind, float duration);
    void showMe();
    void hideMe();
    void UnvisibleMe();

    platform::Sprite* back = nullptr;
    platform::Sprite* icon = nullptr;
    GNGameInfo* gameInfo = nullptr;
    GNUserInfo* userInfo = nullptr;
    GNAnimation* animation = nullptr;

private:
    Emotion() = default;
    void build();
};
