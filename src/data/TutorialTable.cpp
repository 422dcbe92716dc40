/*
 * Keeps a constant starting table and a working copy whose states change during play, so the
 * tutorial can be run again. Row order is the step order, and holds span rows: steps 0 and 1 pin
 * the newest row, and step 2 releases it when done.
 */
#include "data/TutorialTable.h"

namespace {

// clang-format off
constexpr TutorialStep kStartingTable[kTutorialSteps] = {
    {gneTSWaiting,  0, gneTRPinOnStart,    gneTGCoinLevel,  {0, 0}},
    {gneTSWaiting,  4, gneTRPinOnStart,    gneTGCoinLevel,  {0, 0}},
    {gneTSWaiting,  2, gneTRReleaseOnDone, gneTGCoinLevel,  {0, 0}},
    {gneTSWaiting, -1, gneTRReleaseOnDone, gneTGRowSettled, {0, 0}},
    {gneTSWaiting,  1, gneTRPinOnStart,    gneTGCoinAbove,  {0, 0}},
    {gneTSWaiting,  3, gneTRReleaseOnDone, gneTGCoinLevel,  {0, 0}},
    {gneTSWaiting, -1, gneTRReleaseOnDone, gneTGRowSettled, {0, 0}},
    {gneTSWaiting,  2, gneTRReleaseOnDone, gneTGCoinAbove,  {0, 0}},
    {gneTSWaiting,  4, gneTRReleaseOnDone, gneTGCoinLevel,  {0, 0}},
    {gneTSWaiting, -1, gneTRReleaseOnDone, gneTGAwaken,     {0, 0}},
};
// clang-format on

constexpr int kLastStep = kTutorialSteps - 1;

}  // namespace

// Arrays cannot be copied in an initializer, so every row is named. One left out would be all
// zeros, which reads as a finished step.
TutorialStep __tut[kTutorialSteps] = {
    kStartingTable[0], kStartingTable[1], kStartingTable[2], kStartingTable[3], kStartingTable[4],
    kStartingTable[5], kStartingTable[6], kStartingTable[7], kStartingTable[8], kStartingTable[9],
};

void markTutorialStepsPending()
{
    // Touches the state column alone and stops before the last row.
    for (int step = 0; step < kLastStep; ++step) __tut[step].stepState = gneTSWaiting;
}

void resetTutorialTable()
{
    for (int step = 0; step < kTutorialSteps; ++step) __tut[step] = kStartingTable[step];
}
