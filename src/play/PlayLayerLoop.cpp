/*
 * Advances the play layer by one frame and sets the pace at which rows come down. Coin bodies are
 * synced before the physics step; contacts, hero, boss and items are handled after it, so they
 * work with this frame's positions. Physics and the item and rush timers advance by kStep per
 * call, while the clamped frame time goes to the block, hero, boss and item updates. upSpeed
 * changes rowDelay and generateState, which the row check later in the frame acts on.
 */
#include <algorithm>

#include "common/Globals.h"
#include "common/MusicFade.h"
#include "platform/core/Log.h"
#include "play/Background.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr float kLongestFrame = 0.05f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 5;

struct SpeedBand {
    float minDelay;
    float delayBelowMin;  // what a step below the minimum sets
    float maxGravityScale;
};
// A step past the minimum either jumps back up or holds: in band 0 going from 0.25 to 0.20 sets
// 0.5, in band 1 it sets 0.25 again.
constexpr SpeedBand kSpeedBands[] = {{0.25f, 0.5f, 1.5f}, {0.25f, 0.25f, 1.6f}, {0.0f, 0.0f, 1.7f}};
// rowDelay moves in steps of 0.05 from values like 1.0; float drift must not cross a limit early.
constexpr float kDelayTolerance = 1e-4f;

bool loopTrace = false;

}  // namespace

void PlayLayer::setLoopTrace(bool on)
{
    loopTrace = on;
}

void PlayLayer::trace(const char* step) const
{
    if (loopTrace) platform::log("LOOP %s", step);
}

void PlayLayer::update(float dt)
{
    dt = std::min(dt, kLongestFrame);

    if (!tutorialFinished()) {
        trace("checkTutorialStep");
        checkTutorialStep();
    }
    trace("worldStep");
    syncCoinBodies();
    world->Step(kStep, kVelocityIterations, kPositionIterations);
    trace("updateBlocks");
    updateBlocks(dt);
    trace("contactCheck");
    contactCheck();
    trace("magneticCoin");
    magneticCoin();
    trace("frameMove");
    frameMove();
    trace("checkItemEnd");
    checkItemEnd();
    trace("moveFire");
    moveFire();
    trace("updateHero");
    updateHero(dt);
    trace("updateBoss");
    updateBoss(dt);
    itemTimer += kStep;
    rushTimer += kStep;
    trace("updateItems");
    updateItems(dt);
    trace("checkBlockGenerate");
    checkBlockGenerate();
    trace("musicFade");
    musicFade();
    trace("updateRushVisuals");
    updateRushVisuals();
}

void PlayLayer::musicFade()
{
    if (_gIsOption[kOptionMusic]) stepMusicFade();
}

void PlayLayer::upSpeed(bool faster, bool stop)
{
    if (stop) {
        // checkBlockGenerate has no branch for the stopped state, so no row is made or dropped
        // until the state is set back to waiting.
        generateState = gneGSStopped;
        return;
    }
    if (faster) {
        const SpeedBand& band = kSpeedBands[std::clamp(difficulty, 0, 2)];
        rowDelay -= 0.05f;
        if (rowDelay < band.minDelay - kDelayTolerance) rowDelay = band.delayBelowMin;
        blockGravityScale = std::min(blockGravityScale + 0.025f, band.maxGravityScale);
    } else {
        landedCount = 0;
        generateState = gneGSWaiting;
        // The next row needs at least 1.0 on the timer: a rowDelay of 0.6 starts it at -0.4, while
        // 1.2 is capped to 0 and waits the full 1.2.
        rowTimer = rowDelay - 1.0f;
        if (rowTimer > 0) rowTimer = 0;
    }
    platform::log("SPEED CHANGE : %f , %f", rowDelay, blockGravityScale);
}

void PlayLayer::frameMove()
{
    background->scrollPieces(backScrollSpeed);
    if (stackScrollSpeed != 0) scrollStackGrid(stackScrollSpeed);
    background->moveStars();
    if (pickupScrollSpeed != 0) scrollPickups(pickupScrollSpeed);
}
