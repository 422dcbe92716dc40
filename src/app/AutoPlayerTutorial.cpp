// The built-in player's part in the tutorial: it reads the how-to pages, the guide and the step
// the tutorial is at, and taps where the guide's hand shows.
#include <algorithm>
#include <cstdlib>

#include "app/AutoPlayer.h"
#include "data/TutorialTable.h"
#include "features/Coin.h"
#include "guidance/Guidance.h"
#include "guidance/HowTo.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialSteps.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

namespace {

constexpr int kColumns = 5;
// Where the guide's hand taps: the centres of the lower quarters of the screen.
constexpr platform::Vec2 kHandLeft{160, 240};
constexpr platform::Vec2 kHandRight{480, 240};
constexpr platform::Vec2 kPageTap{320, 300};
constexpr int kPageLookFrames = 30;
constexpr int kGuideLeaveFrames = 15;
constexpr int kStepTapSpacing = 6;

bool newestRowLanded(const PlayLayer& layer)
{
    return layer.generateState == gneGSFalling && layer.landedCount + layer.emptyColumnsOfRow() >= kColumns;
}

// The nearest block of the newest row that can still come alive; left first, as the guide says.
int nearestSleepingBlock(const PlayLayer& layer, int from)
{
    int best = from;
    int bestDistance = kColumns;
    for (int c = 0; c < kColumns; ++c) {
        const Block* block = layer.lastRowBlocks[c];
        if (!block || block->isAwake || block->blockType != gneBTPlain) continue;
        if (std::abs(c - from) < bestDistance) {
            best = c;
            bestDistance = std::abs(c - from);
        }
    }
    return best;
}

}  // namespace

int AutoPlayer::tutorialColumn(const PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (!hero) return 2;
    if (_gTutorialStep >= 0 && _gTutorialStep < kTutorialSteps) {
        const TutorialStep& row = __tut[_gTutorialStep];
        if (_gTutorialStep == TutorialSteps::kFinalStep && newestRowLanded(layer))
            return nearestSleepingBlock(layer, hero->targetColumn);
        // The coin before led into the gap: wait there while the row settles around the hero,
        // until the guide or the next coin says how to climb out.
        if (row.stepState == gneTSActive && row.stepGoal == gneTGRowSettled) return hero->targetColumn;
        const bool coinGoal = row.stepGoal == gneTGCoinLevel || row.stepGoal == gneTGCoinAbove;
        const Coin* coin = layer.guidance->tutorialCoin;
        if (row.stepState == gneTSActive && coinGoal && coin && coin->state == gneCSInPlay)
            return std::clamp(static_cast<int>(coin->position().x / kCell), 0, kColumns - 1);
    }
    return targetColumn(layer);
}

AutoPlayer::GuideMove AutoPlayer::followGuide(const PlayLayer& layer)
{
    if (layer.guidance->howToPanel) return layer.guidance->howToPanel->isReady ? GuideMove::Tap : GuideMove::Wait;
    const Tutorial* guide = layer.guidance->tutorialPanel;
    if (guide && guide->isShown) return guide->isPassable ? GuideMove::Tap : GuideMove::Wait;
    if (!layer.runStarted) return layer.gameInfo->startTriggered ? GuideMove::Wait : GuideMove::Tap;
    const Hero* hero = layer.hero;
    if (layer.gameInfo->isGameOver || !hero || hero->isDown || hero->heroState >= gneHSJump) return GuideMove::Wait;
    const int target = tutorialColumn(layer);
    if (target == hero->targetColumn) return GuideMove::Wait;
    return target < hero->targetColumn ? GuideMove::Left : GuideMove::Right;
}

bool AutoPlayer::playTutorial(const PlayLayer& layer)
{
    if (!layer.openPannels.empty() || !layer.gameInfo) return false;
    switch (followGuide(layer)) {
        case GuideMove::Wait: break;
        case GuideMove::Tap:
            tap(kPageTap);
            waitFrames_ = layer.guidance->howToPanel ? kPageLookFrames : kGuideLeaveFrames;
            break;
        case GuideMove::Left:
            tap(kHandLeft);
            waitFrames_ = kStepTapSpacing;
            break;
        case GuideMove::Right:
            tap(kHandRight);
            waitFrames_ = kStepTapSpacing;
            break;
    }
    return true;
}
