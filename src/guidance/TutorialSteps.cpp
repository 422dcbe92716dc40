/*
 * Drives the tutorial by taking the current __tut row from waiting through active to done, then
 * raising _gTutorialStep. check() is the entry: it triggers the row once the newest blocks have
 * fallen far enough, tests the row's goal while it is active, and calls advance() when it is done,
 * all possibly in one call. Goals are read from the play layer: the hero against the coin, or
 * landedCount against the columns. The final step has its own path, awakenRow(), which ends the
 * game instead of advancing.
 */
#include "guidance/TutorialSteps.h"

#include <cassert>
#include <cmath>

#include "common/Utilities.h"
#include "data/TutorialTable.h"
#include "features/Coin.h"
#include "guidance/Guidance.h"
#include "guidance/Tutorial.h"
#include "platform/core/Log.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayScreens.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kColumns = 5;
// Indexes into __tut at which something happens beyond the row's own goal and hold: 0 and 5 call
// the guide on triggering, 3 and 6 may announce a closing gap, 5 and 8 are entered with
// clearBlock().
constexpr int kGuideStep = 0;
constexpr int kReleaseStep = 3;
constexpr int kSecondRowStep = 5;
constexpr int kSecondLandingStep = 6;
constexpr int kThirdRowStep = 8;
constexpr int kAwakenColumn = 3;
constexpr int kAwakenStep = TutorialSteps::kFinalStep;

// The index must be set before appear(), which reads it for the demonstrated taps. The panel must
// exist; check() returns early without one.
void callGuide(Guidance& guide, int talkIndex)
{
    guide.tutorialPanel->talkIndex = talkIndex;
    guide.tutorialPanel->appear();
}

void putCoin(Guidance& guide, int column, float y)
{
    Coin* coin = guide.tutorialCoin;
    if (!coin) return;
    // The coin goes to the middle of its column: column 2 gives two and a half cells from the
    // left.
    coin->setCoinXY(gneCoinGold, column * kCell + kCell / 2, y);
    coin->runTurnAnimation(true);
}

float heroY(const PlayScreens& layer)
{
    return layer.hero ? layer.hero->position().y : 0;
}

void trigger(Guidance& guide, TutorialStep& row)
{
    PlayScreens& layer = guide.layer;
    row.stepState = gneTSActive;
    if (_gTutorialStep == kGuideStep) callGuide(guide, gneTKLeftRight);
    if (_gTutorialStep == kSecondRowStep) callGuide(guide, gneTKClimbRight);
    if (row.rowHold == gneTRPinOnStart)
        for (Block* block : layer.lastRowBlocks)
            if (block) block->pin();
    if (row.stepGoal == gneTGCoinLevel) putCoin(guide, row.coinColumn, heroY(layer));
    if (row.stepGoal == gneTGCoinAbove) {
        // Not null here, since check() triggers a step only when column 0 of the newest row has a
        // block. Until that block has landed its height is still changing, so the hero's height is
        // used instead.
        const Block* first = layer.lastRowBlocks[0];
        const float height = first->blockState == gneBSLanded ? first->position().y : heroY(layer);
        putCoin(guide, row.coinColumn, height + kCell);
    }
}

bool heroReachedCoin(const Guidance& guide)
{
    const PlayScreens& layer = guide.layer;
    const Coin* coin = guide.tutorialCoin;
    if (!coin || !layer.hero || coin->state != gneCSInPlay) return false;
    const platform::Vec2 hero = layer.hero->position();
    const platform::Vec2 at = coin->position();
    // Both distances must be strictly below 40: a hero 39 across and 39 up has reached the coin,
    // one 40 across has not.
    return std::fabs(hero.x - at.x) < TutorialSteps::kReachHalfSide &&
           std::fabs(hero.y - at.y) < TutorialSteps::kReachHalfSide;
}

// A coin put at the hero's height while it was in mid-hop, or while a clear was taking the stack
// down, would hang out of reach for ever: it settles to the height the hero stands at.
void keepCoinAtHeroLevel(Guidance& guide)
{
    PlayScreens& layer = guide.layer;
    Coin* coin = guide.tutorialCoin;
    const Hero* hero = layer.hero;
    if (!coin || !hero || coin->state != gneCSInPlay || hero->heroState == gneHSJump) return;
    coin->setPositionY(hero->position().y);
}

void chaseCoin(Guidance& guide, TutorialStep& row)
{
    // Levelling comes before the reach test, so once the hero is out of its jump only the sideways
    // distance to a level coin counts.
    if (row.stepGoal == gneTGCoinLevel) keepCoinAtHeroLevel(guide);
    if (!heroReachedCoin(guide)) return;
    // Dismissed without reward; the coin keeps pulsing for the next step.
    guide.tutorialCoin->goInitialPos();
    row.stepState = gneTSDone;
    HC::PlaySound("PlayStar.mp3");
}

// Columns without a block count as landed, so a row the pool left short settles too.
bool rowSettled(const PlayScreens& layer)
{
    // Four landed blocks and one empty column give 4 + 1 = 5, a settled row. This relies on
    // advance() zeroing landedCount when it enters steps 5, 8 and 9.
    return layer.landedCount + layer.emptyColumnsOfRow() >= kColumns;
}

// The newest row leaves the hero's column open: it stands in the gap that is about to close.
bool heroInGap(const PlayScreens& layer)
{
    const Hero* hero = layer.hero;
    // The column indexes lastRowBlocks below, so a hero outside the five columns counts as not in
    // a gap.
    if (!hero || hero->currentColumn < 0 || hero->currentColumn >= kColumns) return false;
    const Block* block = layer.lastRowBlocks[hero->currentColumn];
    return !block || (block->blockType == gneBTHole && !block->touchable);
}

// Every gap that closes under the hero is announced once, when its row has settled; the hole
// waits while the guide speaks (Block).
void announceClosing(Guidance& guide)
{
    Tutorial& panel = *guide.tutorialPanel;
    // The step is recorded only when the hero really stands in the gap, so the final step can ask
    // again frame after frame until he does. The initial -1 matches no step.
    if (panel.closingAnnounced == _gTutorialStep || !heroInGap(guide.layer)) return;
    panel.closingAnnounced = _gTutorialStep;
    callGuide(guide, gneTKClimbLeft);
}

void waitForSettledRow(Guidance& guide, TutorialStep& row)
{
    if (!rowSettled(guide.layer)) return;
    row.stepState = gneTSDone;
    // The row is done now, so these steps ask just once. _gTutorialStep still names this step,
    // because advance() runs later in check().
    if (_gTutorialStep == kReleaseStep || _gTutorialStep == kSecondLandingStep) announceClosing(guide);
}

// Runs on each check while the final step is active and does not mark the row done. isGameOver
// ends it, as check() then returns at once, so the closing speech is called a single time.
void awakenRow(Guidance& guide)
{
    PlayScreens& layer = guide.layer;
    if (layer.generateState == gneGSFalling && rowSettled(layer)) announceClosing(guide);
    const Block* shown = layer.lastRowBlocks[kAwakenColumn];
    // The block stays awake over many frames; hasSaid() keeps the guide from being called again in
    // each of them. If the whole row is awake already, the done speech below replaces this one.
    if (shown && shown->isAwake && !guide.tutorialPanel->hasSaid(gneTKAwakenLeft)) callGuide(guide, gneTKAwakenLeft);
    if (!TutorialSteps::rowAwakened(layer)) return;
    callGuide(guide, gneTKDone);
    layer.gameInfo->isGameOver = true;
    layer.userInfo->markTutorialFinished();
}

void advance(PlayScreens& layer, const TutorialStep& row)
{
    // Released before the step moves on, and only blocks that are pinned are touched.
    if (row.rowHold == gneTRReleaseOnDone && layer.lastRowBlocks[0])
        for (Block* block : layer.lastRowBlocks)
            if (block && block->pinned) block->unpin();
    assert(_gTutorialStep < TutorialSteps::kFinalStep && "no step follows the last one");
    _gTutorialStep += 1;
    // A count left at 5 would make rowSettled() true at once for the next row. Here the blocks
    // stay, while steps 5 and 8 also restart the row timer and clear.
    if (_gTutorialStep == kAwakenStep) layer.landedCount = 0;
    if (_gTutorialStep == kSecondRowStep || _gTutorialStep == kThirdRowStep) {
        layer.landedCount = 0;
        layer.rowTimer = 0;
        layer.generateState = gneGSWaiting;
        platform::log("__>clearBlock");
        layer.clearBlock();
    }
}

}  // namespace

bool TutorialSteps::rowAwakened(const PlayScreens& layer)
{
    int canAwaken = 0;
    int awake = 0;
    for (const Block* block : layer.lastRowBlocks) {
        if (!block) continue;
        if (block->isAwake || block->blockType == gneBTPlain) ++canAwaken;
        if (block->isAwake) ++awake;
    }
    // Three plain blocks with two awake give 2 of 3, not yet. The test above zero keeps a row with
    // nothing to awaken from passing as finished.
    return canAwaken > 0 && awake == canAwaken;
}

void TutorialSteps::check(Guidance& guide)
{
    PlayScreens& layer = guide.layer;
    if (layer.gameInfo->isGameOver || !guide.tutorialPanel) return;
    assert(_gTutorialStep >= 0 && _gTutorialStep < kTutorialSteps && "the step machine stays within its table");
    // With NDEBUG the assert disappears, and this test alone keeps the index inside the table.
    if (_gTutorialStep < 0 || _gTutorialStep >= kTutorialSteps) return;
    // A reference, so the state is kept in the table between calls, and it still names the old
    // step after advance() has raised the index.
    TutorialStep& row = __tut[_gTutorialStep];

    const Block* first = layer.lastRowBlocks[0];
    if (first && first->position().y < kTriggerLine && row.stepState == gneTSWaiting) trigger(guide, row);

    if (row.stepState == gneTSActive) {
        // Tested before the goals, so the final row's stepGoal does not choose its handling.
        if (_gTutorialStep == kAwakenStep)
            awakenRow(guide);
        else if (row.stepGoal == gneTGCoinLevel || row.stepGoal == gneTGCoinAbove)
            chaseCoin(guide, row);
        else if (row.stepGoal == gneTGRowSettled)
            waitForSettledRow(guide, row);
    }

    if (row.stepState == gneTSDone) advance(layer, row);
}
