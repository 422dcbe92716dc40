// Drives whole runs through the harness: a profile past the tutorial, the start tap, and a
// scripted player that taps left or right of the hero: into the falling row's gap, then up out
// of the pit onto a neighbour the moment the row has landed, before the hole turns solid.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "harness/GameHarness.h"
#include "play/Block.h"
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

    // Where the scripted player heads: out of the pit onto a neighbour as soon as the row has
    // landed around the hero, else to the falling row's nearest gap that a hop can leave.
    static int wantedColumn()
    {
        PlayLayer* play = layer();
        const Hero* hero = play->hero;
        const int from = hero->targetColumn;
        const bool rowFalling = play->generateState == 3;
        if (inPit()) {
            const int gap = rowFalling ? nearestGap(from) : 2;
            const bool leftOpen = canHopTo(-1), rightOpen = canHopTo(1);
            if (leftOpen && (!rightOpen || gap < from || (gap == from && from > 2))) return from - 1;
            if (rightOpen) return from + 1;
            return from;
        }
        return rowFalling ? nearestGap(from) : from;
    }

    // One frame of the scripted player: taps toward where it wants to be, one column per tap.
    void followGapFrame()
    {
        const Hero* hero = layer()->hero;
        // A hop or jump is let land before the next tap; runs are chained tap by tap.
        if (++framesSinceTap_ >= kTapSpacing && !hero->isDown && hero->heroState < gneHSJump) {
            const int wanted = wantedColumn();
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
    // The row has landed around the hero: a block beside it at its own level.
    static bool inPit()
    {
        const Hero* hero = layer()->hero;
        return hero->heroState != gneHSJump && hero->targetColumn == hero->currentColumn &&
               (hero->neighbourBlocks[1][1] || hero->neighbourBlocks[1][3]);
    }

    // A block beside the hero at its level with nothing on it.
    static bool canHopTo(int side)
    {
        const Hero* hero = layer()->hero;
        const int column = 2 + side;
        return hero->neighbourBlocks[1][column] && !hero->neighbourBlocks[0][column];
    }

    // The falling row's gap nearest to `from`, preferring gaps beside a block to hop out onto.
    // A column left empty over a double block is a gap too: the hero waits on top of the double.
    static int nearestGap(int from)
    {
        const int* types = layer()->curRowTypes;
        auto isGap = [types](int c) { return c >= 0 && c < 5 && (types[c] == gneBTHole || types[c] == gneBTNone); };
        // A neighbour to hop out onto: not another gap, and not a double block, whose upper half
        // would be over the hero's head.
        auto exit = [&](int c) { return c >= 0 && c < 5 && types[c] != gneBTHole && types[c] != gneBTDouble; };
        auto hopOut = [&](int c) { return exit(c - 1) || exit(c + 1); };
        int best = from;
        int bestCost = 99;
        for (int c = 0; c < 5; ++c) {
            if (!isGap(c)) continue;
            // Over a double the hero stands a row higher and is never shut in.
            const bool trap = types[c] == gneBTHole && !hopOut(c);
            const int cost = std::abs(c - from) + (trap ? 10 : 0);
            if (cost < bestCost) {
                best = c;
                bestCost = cost;
            }
        }
        return best;
    }

    static constexpr int kTapSpacing = 6;
    GameHarness& game_;
    int framesSinceTap_ = kTapSpacing;
};
