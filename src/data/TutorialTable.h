// The interactive tutorial's step table: one row of six 32-bit ints per step, read by the step
// machine; only its state column changes while the game runs.
#pragma once

#include <cstdint>

constexpr int kTutorialSteps = 10;

// Where a step stands (stepState).
enum TutorialStepState : int32_t { gneTSDone = 0, gneTSWaiting = 1, gneTSActive = 2 };

// What a step asks of the player (stepGoal).
enum TutorialStepGoal : int32_t {
    gneTGCoinLevel = 0,   // walk to the coin put at the hero's height
    gneTGRowSettled = 1,  // wait until the newest row has landed
    gneTGCoinAbove = 2,   // climb to the coin put one block higher
    gneTGAwaken = 3,      // make the blocks of the newest row come alive
};

// What a step does with the newest row (rowHold).
enum TutorialRowHold : int32_t { gneTRPinOnStart = 0, gneTRReleaseOnDone = 1 };

struct TutorialStep {
    int32_t stepState;
    int32_t coinColumn;  // 0..4, or -1 for no coin
    int32_t rowHold;
    int32_t stepGoal;
    int32_t unread[2];  // two columns the steps never read
};

// The table's part of the game state (common/GameState.h), whose reset refills it.
struct TutorialTable {
    TutorialStep steps[kTutorialSteps];
};

extern TutorialStep (&__tut)[kTutorialSteps];

// Rows 0 to 8 waiting for their trigger again; row 9 keeps the state it has.
void markTutorialStepsPending();
