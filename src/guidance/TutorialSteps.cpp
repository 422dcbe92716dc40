#include "guidance/TutorialSteps.h"

#include <cassert>
#include <cmath>

#include "common/Utilities.h"
#include "data/TutorialTable.h"
#include "features/Coin.h"
#include "guidance/Tutorial.h"
#include "platform/core/Log.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kColumns = 5;
constexpr int kGuideStep = 0;
constexpr int kReleaseStep = 3;
constexpr int kSecondRowStep = 5;
constexpr int kSecondLandingStep = 6;
constexpr int kThirdRowStep = 8;
constexpr int kAwakenColumn = 3;
constexpr int kAwakenStep = TutorialSteps::kFinalStep;

void callGuide(PlayLayer& layer, int talkIndex)
{
    layer.tutorialPanel->talkIndex = talkIndex;
    layer.tutorialPanel->appear();
}

void putCoin(PlayLayer& layer, int column, float y)
{
    Coin* coin = layer.tutorialCoin;
    if (!coin) return;
    coin->setCoinXY(gneCoinGold, column * kCell + kCell / 2, y);
    coin->runTurnAnimation(true);
}

float heroY(const PlayLayer& layer)
{
    return layer.hero ? layer.hero->position().y : 0;
}

void trigger(PlayLayer& layer, TutorialStep& row)
{
    row.stepState = gneTSActive;
    if (_gTutorialStep == kGuideStep) callGuide(layer, gneTKLeftRight);
    if (_gTutorialStep == kSecondRowStep) callGuide(layer, gneTKClimbRight);
    if (row.rowHold == gneTRPinOnStart)
        for (Block* block : layer.lastRowBlocks)
            if (block) block->pin();
    if (row.stepGoal == gneTGCoinLevel) putCoin(layer, row.coinColumn, heroY(layer));
    if (row.stepGoal == gneTGCoinAbove) {
        const Block* first = layer.lastRowBlocks[0];
        const float height = first->blockState == gneBSLanded ? first->position().y : heroY(layer);
        putCoin(layer, row.coinColumn, height + kCell);
    }
}

bool heroReachedCoin(const PlayLayer& layer)
{
    const Coin* coin = layer.tutorialCoin;
    if (!coin || !layer.hero || coin->state != gneCSInPlay) return false;
    const platform::Vec2 hero = layer.hero->position();
    const platform::Vec2 at = coin->position();
    return std::fabs(hero.x - at.x) < TutorialSteps::kReachHalfSide &&
           std::fabs(hero.y - at.y) < TutorialSteps::kReachHalfSide;
}

// A coin put at the hero's height while it was in mid-hop, or while a clear was taking the stack
// down, would hang out of reach for ever: it settles to the height the hero stands at.
void keepCoinAtHeroLevel(PlayLayer& layer)
{
    Coin* coin = layer.tutorialCoin;
    const Hero* hero = layer.hero;
    if (!coin || !hero || coin->state != gneCSInPlay || hero->heroState == gneHSJump) return;
    coin->setPositionY(hero->position().y);
}

void chaseCoin(PlayLayer& layer, TutorialStep& row)
{
    if (row.stepGoal == gneTGCoinLevel) keepCoinAtHeroLevel(layer);
    if (!heroReachedCoin(layer)) return;
    // Dismissed without reward; the coin keeps pulsing for the next step.
    layer.tutorialCoin->goInitialPos();
    row.stepState = gneTSDone;
    HC::PlaySound("PlayStar.mp3");
}

// Columns without a block count as landed, so a row the pool left short settles too.
bool rowSettled(const PlayLayer& layer)
{
    return layer.landedCount + layer.emptyColumnsOfRow() >= kColumns;
}

// The newest row leaves the hero's column open: it stands in the gap that is about to close.
bool heroInGap(const PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (!hero || hero->currentColumn < 0 || hero->currentColumn >= kColumns) return false;
    const Block* block = layer.lastRowBlocks[hero->currentColumn];
    return !block || (block->blockType == gneBTHole && !block->touchable);
}

// Every gap that closes under the hero is announced once, when its row has settled; the hole
// waits while the guide speaks (Block).
void announceClosing(PlayLayer& layer)
{
    Tutorial& guide = *layer.tutorialPanel;
    if (guide.closingAnnounced == _gTutorialStep || !heroInGap(layer)) return;
    guide.closingAnnounced = _gTutorialStep;
    callGuide(layer, gneTKClimbLeft);
}

void waitForSettledRow(PlayLayer& layer, TutorialStep& row)
{
    if (!rowSettled(layer)) return;
    row.stepState = gneTSDone;
    if (_gTutorialStep == kReleaseStep || _gTutorialStep == kSecondLandingStep) announceClosing(layer);
}

void awakenRow(PlayLayer& layer)
{
    if (layer.generateState == gneGSFalling && rowSettled(layer)) announceClosing(layer);
    const Block* shown = layer.lastRowBlocks[kAwakenColumn];
    if (shown && shown->isAwake && !layer.tutorialPanel->hasSaid(gneTKAwakenLeft)) callGuide(layer, gneTKAwakenLeft);
    if (!TutorialSteps::rowAwakened(layer)) return;
    callGuide(layer, gneTKDone);
    layer.gameInfo->isGameOver = true;
    layer.userInfo->markTutorialFinished();
}

void advance(PlayLayer& layer, const TutorialStep& row)
{
    if (row.rowHold == gneTRReleaseOnDone && layer.lastRowBlocks[0])
        for (Block* block : layer.lastRowBlocks)
            if (block && block->pinned) block->unpin();
    assert(_gTutorialStep < TutorialSteps::kFinalStep && "no step follows the last one");
    _gTutorialStep += 1;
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

bool TutorialSteps::rowAwakened(const PlayLayer& layer)
{
    int canAwaken = 0;
    int awake = 0;
    for (const Block* block : layer.lastRowBlocks) {
        if (!block) continue;
        if (block->isAwake || block->blockType == gneBTPlain) ++canAwaken;
        if (block->isAwake) ++awake;
    }
    return canAwaken > 0 && awake == canAwaken;
}

void TutorialSteps::check(PlayLayer& layer)
{
    if (layer.gameInfo->isGameOver || layer.gamePaused || !layer.tutorialPanel) return;
    assert(_gTutorialStep >= 0 && _gTutorialStep < kTutorialSteps && "the step machine stays within its table");
    if (_gTutorialStep < 0 || _gTutorialStep >= kTutorialSteps) return;
    TutorialStep& row = __tut[_gTutorialStep];

    const Block* first = layer.lastRowBlocks[0];
    if (first && first->position().y < kTriggerLine && row.stepState == gneTSWaiting) trigger(layer, row);

    if (row.stepState == gneTSActive) {
        if (_gTutorialStep == kAwakenStep)
            awakenRow(layer);
        else if (row.stepGoal == gneTGCoinLevel || row.stepGoal == gneTGCoinAbove)
            chaseCoin(layer, row);
        else if (row.stepGoal == gneTGRowSettled)
            waitForSettledRow(layer, row);
    }

    if (row.stepState == gneTSDone) advance(layer, row);
}
