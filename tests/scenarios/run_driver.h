// Drives whole runs through the harness: a profile past the tutorial, the start tap, and a
// scripted player that reads the falling row's gap and taps left or right of the hero.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

class RunDriver {
public:
    explicit RunDriver(GameHarness& game) : game_(game) {}

    // A profile that has finished the tutorial, playing the normal climb at this difficulty.
    void prepareProfile(int difficulty)
    {
        GNUserInfo* user = GNUserInfo::sharedUserInfo();
        user->tutorialProgress = 9;
        user->selectedDifficulty = difficulty;
        user->gameMode = 0;
        user->updateENV();
    }

    void launch(int difficulty)
    {
        prepareProfile(difficulty);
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

    // The gap of the newest row nearest the hero, or the hero's column when the row has none.
    static int gapColumn()
    {
        PlayLayer* play = layer();
        int from = play->hero->currentColumn;
        int best = from;
        int bestDistance = 99;
        for (int c = 0; c < 5; ++c) {
            if (play->curRowTypes[c] != 7) continue;
            int distance = c > from ? c - from : from - c;
            if (distance < bestDistance) {
                best = c;
                bestDistance = distance;
            }
        }
        return best;
    }

    // One frame of the scripted player: a tap toward the gap whenever the hero stands still.
    void followGapFrame()
    {
        PlayLayer* play = layer();
        Hero* hero = play->hero;
        if (++framesSinceTap_ >= kTapSpacing && hero->heroState <= gneHSIdle && hero->targetColumn == hero->currentColumn) {
            int gap = gapColumn();
            if (gap != hero->currentColumn) {
                game_.tap({gap < hero->currentColumn ? 100.0f : 540.0f, 300});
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
