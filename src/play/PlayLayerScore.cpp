/*
 * Decides when a run ends, carries out the death and counts the points. checkGameEnd looks for a
 * block on the hero's head or a fall below the screen and passes either to heroDie, unless a guard
 * takes the block first. heroDie raises isGameOver, which keeps a later check from starting a
 * second death, and banks the run through SaveBank. updateScore works apart from this: each call
 * feeds the total, the boss counter and the speed counter.
 */
#include "common/Globals.h"
#include "common/Utilities.h"
#include "features/CoinField.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kGuardBoost = 2;
constexpr int kScoreStepsPerSpeedUp = 10;
constexpr int kRecordLineMinScore = 3;
constexpr float kRecordLineY = 128;
constexpr double kTutorialDieDelay = 1.5;
constexpr double kSnapshotDelay = 0.1;

// The hero stops where it is and plays its fall; nothing of it runs afterwards.
void stopHeroForDeath(Hero* hero)
{
    if (!hero) return;
    if (hero->animHolder) hero->animHolder->stopAllActions();
    hero->unscheduleAllCallbacks();
    hero->stopAllActions();
    if (hero->armature) {
        hero->armature->stopAllActions();
        hero->armature->setVisible(true);
    }
    // The fall starts last, because the stops above would cancel it too.
    hero->runHeroAnimation(gneHADown, false);
}

}  // namespace

void PlayLayer::checkGameEnd()
{
    Block* above = hero ? hero->neighbourBlocks[0][2] : nullptr;
    if (above && !gameInfo->isGameOver) {
        // An active guard item or remaining power time is tried first, so the player's stock of
        // guard boosts is not touched.
        if (guardItemActive() || hero->powerTime > 0) {
            makeGuardAction(above);
            playGuardItemEffect();
            return;
        }
        if (boostArmed[kGuardBoost] && userInfo->boostCount[kGuardBoost] > 0) {
            // Disarming along with the payment limits the boost to one rescue per run, however
            // many are in stock.
            boostArmed[kGuardBoost] = false;
            userInfo->boostCount[kGuardBoost] -= 1;
            userInfo->updateENR();
            showGuardBoostUse();
            makeGuardAction(above);
            return;
        }
        heroDie();
    }

    if (hero && hero->position().y < 0 && runStarted && score > 0 && !gameInfo->isGameOver) heroDie();
}

void PlayLayer::heroDie()
{
    if (_gIsInteractTutorial) {
        // The tutorial's run keeps no score, but what it collected is the player's.
        userInfo->bankEarnings();
        gameInfo->isGameOver = true;
        stopHeroForDeath(hero);
        unscheduleUpdate();
        runAction(
            platform::sequence({platform::delay(kTutorialDieDelay), platform::callFunc([this] { TutorialDie(); })}));
        return;
    }

    DecideItemDrop();
    ShowHideMenu(false);
    _gTargetVolume = 0;
    SaveBank();
    HC::PlaySound("PlayDie.mp3");
    platform::log("DIE %f", hero ? hero->position().y : 0.0f);
    // Kept before the stop overwrites it, so the row generator's state at death is still known
    // afterwards.
    savedGenerateState = generateState;
    generateState = gneGSStopped;
    gameInfo->isGameOver = true;
    stopHeroForDeath(hero);
    if (!continueLayer) openContinueOffer();
    bossAtDeath();
    // On a holder: the continue offer holds the layer's own actions still.
    platform::Node* timer = holders.empty() ? static_cast<platform::Node*>(this) : holders.back();
    timer->runAction(
        platform::sequence({platform::delay(kSnapshotDelay), platform::callFunc([this] { takeSnapshot(); })}));
}

void PlayLayer::SaveBank()
{
    // A reference, so the raid and the normal best score share the code below and each is written
    // in place.
    int& best = userInfo->gameMode == 1 ? userInfo->bestScoreRaid : userInfo->bestScore;
    if (score > best) best = score;
    // Coins, stars and the best score land together or not at all.
    userInfo->holdWrites();
    userInfo->updateCoin(0);
    userInfo->updateENV();
    userInfo->releaseWrites();
}

void PlayLayer::ResvBank(int kind)
{
    coinField->ResvBank(kind);
}

void PlayLayer::updateScore(int points)
{
    score += points;

    // Tested before this call is counted: ten counted calls bring the counter to 10, and the
    // eleventh speeds up, resets it and counts itself as 1. The zero test is needed because 0 % 10
    // is 0 as well.
    if (speedCounter != 0 && speedCounter % kScoreStepsPerSpeedUp == 0) {
        speedCounter = 0;
        upSpeed(true, false);
    }

    bool inEvent = hero && isEventState(hero->heroState);
    if (!inEvent && !rushMode) {
        bossPoints += points;
        speedCounter += 1;
    }

    // Points gathered during a boss fight stay in the counter until the fight is over. Any excess
    // is dropped: 23 points against a need of 20 restart at 0.
    if (bossPoints >= bossPointsNeeded() && !inEvent && !bossFightActive()) {
        bossPoints = 0;
        markBossNeeded();
    }

    showScoreOnPanel(score);

    if (recordLine && !recordLine->isVisible() && score == shownBestScore && score > kRecordLineMinScore && !inEvent) {
        recordLine->setPositionY(kRecordLineY);
        recordLine->setVisible(true);
        recordLine->runAction(platform::fadeTo(0.5, 255));
    }

    // Only the run's own difficulty climbs; the player's selection stays. From 0 it becomes 1 at
    // 101 points and 2 at 201.
    if (userInfo->selectedDifficulty == 0) {
        if (score > 100 && difficulty == 0) difficulty = 1;
        if (score > 200 && difficulty == 1) difficulty = 2;
    } else if (userInfo->selectedDifficulty == 1) {
        if (score > 150 && difficulty == 1) difficulty = 2;
    }
}
