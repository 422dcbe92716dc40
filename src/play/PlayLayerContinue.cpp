/*
 * Handles the offer to go on after a death and carries a run's progress through a snapshot.
 * openContinueOffer puts the panel up; ContinueGame takes it down and resumes the same run, while
 * FinishGame takes it down and brings up the results. The two AD calls pass the advertisement's
 * outcome to the panel. ContinueSetting gathers the layer's progress for ContinueSnapshot, and
 * RecallContinueSetting writes it back into the layer.
 */
#include <cassert>
#include <vector>

#include "common/Globals.h"
#include "features/Boss.h"
#include "features/BossFight.h"
#include "features/BossSkip.h"
#include "frontend/CoinPannel.h"
#include "frontend/ContinueLayer.h"
#include "frontend/ContinueSnapshot.h"
#include "frontend/FinishLayer.h"
#include "play/PanelStack.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "platform/ui/ProgressBar.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/Background.h"
#include "play/PlayLayer.h"
#include "play/StateSteps.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr double kBossReturnTime = 0.5;
constexpr platform::Vec2 kBossReturnPoint{320, 528};

}  // namespace

void PlayLayer::openContinueOffer()
{
    platform::RefPtr<ContinueLayer> offer = ContinueLayer::create(this);
    if (!offer) return;
    addChild(offer, ContinueLayer::kZOrder);
    continueLayer = offer.get();
    openPannels.add(offer.get());
}

// "A boss on screen" here is a boss fight under way: the boss that only came to gloat over the
// death is visible too, and it leaves whatever the offer's end.
void PlayLayer::ContinueGame()
{
    if (!continueLayer) return;
    resume();
    ShowHideMenu(true);
    if (!bossFightActive()) _gTargetVolume = 1;
    _gContinueCount += 1;
    _gContinuePlayCount += 1;
    userInfo->continuePending = 0;
    userInfo->updateENV();

    // This reference keeps the panel alive until the function returns, although removeFromParent
    // gives up the parent's hold on it.
    platform::RefPtr<platform::Node> offer(continueLayer);
    assert(openPannels.contains(continueLayer) && "the continue offer is listed while it is up");
    openPannels.remove(continueLayer);
    continueLayer->removeFromParent(true);
    continueLayer = nullptr;

    setBossAnimationSpeed(1);
    if (bossFightActive())
        bossReturnAfterContinue();
    else
        ContinueMoveEndBoss();

    gameInfo->isGameOver = false;
    // Death stopped the row cycle; without its old state no row would fall again.
    assert(generateState == gneGSStopped && isRowCycleState(savedGenerateState) &&
           "a continue resumes the rows its death stopped");
    generateState = savedGenerateState;
    if (hero) hero->standUp(gameInfo->screenCenter);
    hideCoinPanel();
    platform::log("CONTINUE %d", _gContinueCount);
}

void PlayLayer::FinishGame()
{
    // Unlike ContinueGame, this carries on when no offer is up: the results follow either way.
    if (continueLayer) {
        platform::RefPtr<platform::Node> offer(continueLayer);
        openPannels.remove(continueLayer);
        continueLayer->removeFromParent(true);
        continueLayer = nullptr;
    }
    hideCoinPanel();
    if (bossFightActive())
        HideToTop();
    else
        ContinueMoveEndBoss();
    if (!finishLayer) {
        // Stopped before the results go up, so nothing still queued on the layer fires behind
        // them.
        stopAllActions();
        platform::RefPtr<FinishLayer> results = FinishLayer::create(this);
        if (results) {
            results->setPosition({0, 0});
            addChild(results, FinishLayer::kZOrder);
            finishLayer = results.get();
            openPannels.add(results.get());
        }
    }
    stopRecord();
    initShareMenu();
}

void PlayLayer::ADContinueGame()
{
    // The panel answers first. If it is missing or returns false, the pending continue is cleared
    // below, so an unclaimed answer does not leave continuePending set.
    if (continueLayer && continueLayer->ADContinueGame()) return;
    platform::log("ADWatchFinish WITH NO CONTINUE OFFER WAITING, IGNORED");
    userInfo->continuePending = 0;
    userInfo->updateENV();
}

void PlayLayer::ADContinueFailed()
{
    if (continueLayer && continueLayer->ADWatchFailed()) return;
    platform::log("ADWatchFailed WITH NO CONTINUE OFFER WAITING, IGNORED");
    userInfo->continuePending = 0;
    userInfo->updateENV();
}

void PlayLayer::hostCameBack()
{
    if (continueLayer) continueLayer->hostCameBack();
    if (bossFight->bossSkip) bossFight->bossSkip->hostCameBack();
}

void PlayLayer::ContinueSetting()
{
    // Read once, so that bossOnScreen and the lowered stage below agree.
    const bool bossShown = bossFightActive();
    ContinueSnapshot::Progress progress;
    progress.backOffset = backgroundOffset();
    progress.patternGroup = patternGroup;
    progress.patternStep = patternStep;
    progress.bossOnScreen = bossShown;
    progress.score = score;
    progress.rowDelay = rowDelay;
    progress.gravityScale = blockGravityScale;
    progress.bossPower = bossPower;
    progress.bossPoints = bossPoints;
    // During a fight the stage is saved one lower: a boss with maxHp 4 is stored as 3. The recall
    // pairs this with markBossNeeded.
    progress.bossStage = bossStage() - (bossShown ? 1 : 0);
    ContinueSnapshot::take(progress, *userInfo);
    SaveBank();
}

void PlayLayer::RecallContinueSetting()
{
    ContinueSnapshot::Progress progress;
    if (!ContinueSnapshot::restore(*userInfo, progress)) return;
    // The offset is added to each piece's place, not assigned, so the pieces must still stand
    // unscrolled; a second recall would shift them twice.
    for (platform::Armature* piece : background->backPieces)
        if (piece) piece->setPositionY(piece->position().y + progress.backOffset);
    // Kept so that backgroundOffset has an answer when no piece exists.
    background->storedBackOffset = progress.backOffset;
    patternGroup = progress.patternGroup;
    patternStep = progress.patternStep;
    score = progress.score;
    rowDelay = progress.rowDelay;
    blockGravityScale = progress.gravityScale;
    bossPower = progress.bossPower;
    bossPoints = progress.bossPoints;
    restoreBossStage(progress.bossStage);
    if (progress.bossOnScreen) markBossNeeded();
    showScoreOnPanel(score);
    platform::log("CONTINUE SNAPSHOT RESTORED score %d", score);
}

// Takes the first piece that exists and subtracts the height of those stacked below it. With
// pieces 1000 high, piece 1 at y 700 gives 700 - 1000 = -300.
float PlayLayer::backgroundOffset() const
{
    for (int i = 0; i < 3; ++i)
        if (const platform::Armature* piece = background->backPieces[i])
            return piece->position().y - float(i) * piece->boundingBox().size.height;
    return background->storedBackOffset;
}

void PlayLayer::showCoinPanel(bool starsOnly)
{
    if (coinPannel) coinPannel->showHidePannel(true, starsOnly);
}

void PlayLayer::setContinueCountHeld(bool held)
{
    if (continueLayer) continueLayer->countHeld = held;
}

void PlayLayer::setBossAnimationSpeed(float speed)
{
    Boss* boss = bossFight->boss;
    if (boss && boss->armature) boss->armature->setSpeedScale(speed);
}

void PlayLayer::bossReturnAfterContinue()
{
    Boss* boss = bossFight->boss;
    if (!boss) return;
    // An earlier move left running would pull against the return.
    boss->stopAllActions();
    boss->runAction(platform::easeSineInOut(platform::moveTo(kBossReturnTime, kBossReturnPoint)));
    if (boss->gaugeFrame) boss->gaugeFrame->runAction(platform::fadeTo(kBossReturnTime, 255));
    if (boss->gaugeBar) boss->gaugeBar->runAction(platform::fadeTo(kBossReturnTime, 255));
}

// The boss's maxHp serves as the stage number. Without a boss this reads 0, and restoreBossStage
// drops the value it is given.
int PlayLayer::bossStage() const
{
    return bossFight->boss ? bossFight->boss->maxHp : 0;
}

void PlayLayer::restoreBossStage(int stage)
{
    if (bossFight->boss) bossFight->boss->maxHp = stage;
}
