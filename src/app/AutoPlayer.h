// The built-in player of --autoplay: it reads the screen's state the way a person reads the
// screen and answers only with touches, queued in window pixels like a finger's.
#pragma once

#include "platform/core/Geometry.h"

class PlayLayer;

class AutoPlayer {
public:
    // One frame: releases last frame's touch, or decides on a new one.
    void tick();

    // The column the hero should make for: a neighbour to hop out onto once a row has landed
    // around it, else the falling row's gap nearest to the hero that has a block beside it.
    static int targetColumn(const PlayLayer& layer);

    // During a boost flight: the lane of the next coin coming down toward the hero.
    static int flightColumn(const PlayLayer& layer);

    // What to do next while the tutorial runs, the way the guide shows it: turn the how-to pages,
    // send the guide away once it lets itself be, and walk to its coin, wait in the gap, or wake
    // the row's blocks one after another.
    enum class GuideMove { Wait, Tap, Left, Right };
    static GuideMove followGuide(const PlayLayer& layer);
    // The column the tutorial asks the hero to reach now (the hero's own when it asks nothing).
    static int tutorialColumn(const PlayLayer& layer);

    // The closing line of a session: "AUTOPLAY score N (best B, R runs over), coins gained G".
    void printScore() const;

private:
    void restartFor(PlayLayer* layer);
    void playRun(PlayLayer& layer);
    void steerFlight(PlayLayer& layer);
    void noteRunOver(const PlayLayer& layer);
    // True when the tutorial took this frame's decision.
    bool playTutorial(const PlayLayer& layer);
    bool tapOpenPanel(PlayLayer& layer);
    // A touch down now and up in the next frame, at design points or at window pixels.
    void tap(platform::Vec2 designPoint);
    void touchAtWindow(platform::Vec2 pixel);

    PlayLayer* layer_ = nullptr;
    bool touchDown_ = false;
    platform::Vec2 touchAt_;
    int waitFrames_ = 0;
    bool runOverNoted_ = false;
    // The score of the run under way, else of the last one played.
    int score_ = 0;
    int bestScore_ = 0;
    int runsPlayed_ = 0;
    int coinsGained_ = 0;  // by the runs already over
    int runCoins_ = 0;     // by the run under way
};
