/*
 * Keeps the tutorial's starting rows as a constant and its working rows in the game state, created
 * on first use. __tut refers straight to the working rows, so a state change made through it is a
 * change of the game state.
 */
#include "data/TutorialTable.h"

#include "common/GameState.h"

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

void fillStartingTable(TutorialTable*& table)
{
    for (int step = 0; step < kTutorialSteps; ++step) table->steps[step] = kStartingTable[step];
}

TutorialTable& tutorialTable()
{
    StatePart<TutorialTable>& part = gameState().tutorialTable;
    if (!part.object) {
        // The refill function is stored beside the object. It overwrites the rows in place, which
        // matters because __tut stays bound to this object's array.
        part = {new TutorialTable(), fillStartingTable};
        fillStartingTable(part.object);
    }
    return *part.object;
}

}  // namespace

TutorialStep (&__tut)[kTutorialSteps] = tutorialTable().steps;

void markTutorialStepsPending()
{
    // Writes stepState alone; coin, hold and goal never differ from the starting table here.
    for (int step = 0; step < kLastStep; ++step) __tut[step].stepState = gneTSWaiting;
}
