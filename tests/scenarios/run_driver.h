// Drives whole runs through the harness: a profile past the tutorial, the start tap, and a
// scripted player that taps left or right of the hero toward the column the built-in player
// aims for (AutoPlayer::targetColumn), so the scenarios play by the game's own strategy.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/AutoPlayer.h"
#include "harness/FinishedProfile.h"
#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

class RunDriver {
public:
    explicit RunDriver(GameHarness& game) : game_(game) {}

    // Launches on a profile that has finished the tutorial, playing the normal climb at this difficulty.
    void launch(int difficulty)
    {
        finishFirstRun(difficulty);
        game_.launch();
        game_.step();
    }

    static PlayLayer* layer() { return _gPlayLayer; }
    static GNGameInfo* info() { return GNGameInfo::sharedGameInfo(); }

    // The start tap away from the mode box, then frames until play begins (false if it never does).
    bool startRun(int maxFrames = 900)
    {
        game_.tap({320, 300});
        for (int i = 0; i < maxFrames; ++i) {
            game_.step();
            if (layer() && layer()->runStarted) return true;
        }
        return false;
    }

    // One frame of the scripted player: taps toward where it wants to be, one column per tap.
    void followGapFrame()
    {
        const Hero* hero = layer()->hero;
        // A hop or jump is let land before the next tap; runs are chained tap by tap.
        if (++framesSinceTap_ >= kTapSpacing && !hero->isDown && hero->heroState < gneHSJump) {
            const int wanted = AutoPlayer::targetColumn(*layer());
            if (wanted != hero->targetColumn) {
                game_.tap({wanted < hero->targetColumn ? 100.0f : 540.0f, 300});
                framesSinceTap_ = 0;
            }
        }
        game_.step();
    }

    // Plays with the scripted player until the run ends or the score is reached.
    void followGap(int maxFrames, int untilScore)
    {
        for (int i = 0; i < maxFrames && !info()->isGameOver && layer()->score < untilScore; ++i) followGapFrame();
    }

    // Frames without any touch until the run ends (false if it goes on).
    bool idleUntilOver(int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            game_.step();
            if (info()->isGameOver) return true;
        }
        return false;
    }

private:
    static constexpr int kTapSpacing = 6;
    GameHarness& game_;
    int framesSinceTap_ = kTapSpacing;
};
