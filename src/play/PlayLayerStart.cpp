/*
 * Takes the layer from the title screen to a running game in stages. StartGameCheck accepts the
 * start once, arms and charges the boosts, then either plays the intro through startByIntro or
 * goes straight on. Both ways meet in startGameBefore, which shows the mode's announcement and
 * calls startGame when it is over. startGame resets the run's counters, sets the speeds and picks
 * up a pending continue. The tutorial code calls startGame directly, so it must not depend on the
 * earlier stages having run.
 */
#include <string>

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "features/RushEvents.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/Intro.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"

namespace {

// The pace a run begins with; startGame copies the three values into the layer.
struct StartSpeed {
    float rowDelay;
    float blockGravityScale;
    float bossPower;
};
// Indexed by the selected difficulty, 0 to 2. Harder means a shorter wait between rows, faster
// falling blocks and a higher boss power.
constexpr StartSpeed kStartSpeeds[] = {{1.0f, 1.0f, 12.0f}, {0.5f, 1.25f, 15.0f}, {0.0f, 1.5f, 17.78f}};
constexpr StartSpeed kTutorialSpeed{1.5f, 0.7f, 12.0f};

constexpr float kIntroHeroStartX = -150;
constexpr int kIntroSoundCount = 6;
// The dust falls within the approach and the settle, which last from 2.8 to 3.4 seconds.
constexpr double kIntroDustTimes[] = {2.95, 3.00, 3.05, 3.10, 3.15, 3.20, 3.25};

struct IntroHeroAnimation {
    int animation;
    float delay;
    float speed;
};
// These delays are tied to the durations of the hero's moves below: the run starts at 2.8, the
// stop at 2.8 + 0.4 = 3.2, the idle at 3.4, the jump at 4.9 and the landing at 4.9 + 0.75 = 5.65.
// Changing one side alone puts the animation out of step with the movement.
constexpr IntroHeroAnimation kIntroHeroAnimations[] = {
    {gneHARun, 2.8f, 1.5f},  {gneHAStop, 3.2f, 0.1f},      {gneHAIdle, 3.4f, 1.5f},
    {gneHAJump, 4.9f, 1.0f}, {gneHABooster2, 5.05f, 1.0f}, {gneHALanding, 5.65f, 1.0f},
};

struct IntroEmotion {
    int emotion;
    float delay;
};
constexpr IntroEmotion kIntroEmotions[] = {{5, 0.0f}, {0, 3.4f}, {1, 4.9f}};

constexpr double kIntroRunIn = 2.8, kIntroApproach = 0.4, kIntroSettle = 0.2, kIntroPause = 1.5, kIntroJump = 0.75;
constexpr float kIntroJumpHeight = 200;

// The tutorial overrides any selection. A value outside the table is logged and gets the easiest
// speed instead of reading past the array.
const StartSpeed& startSpeedFor(int selectedDifficulty)
{
    if (_gIsInteractTutorial) return kTutorialSpeed;
    if (selectedDifficulty < 0 || selectedDifficulty > 2) {
        platform::log("DIFFICULTY OUT OF RANGE [%d]", selectedDifficulty);
        return kStartSpeeds[0];
    }
    return kStartSpeeds[selectedDifficulty];
}

}  // namespace

void PlayLayer::onEnterTransitionDidFinish()
{
    platform::Layer::onEnterTransitionDidFinish();
    platform::Audio& audio = platform::Director::get().audio();
    audio.setEffectsVolume(_gIsOption[kOptionSound] ? 1.0f : 0.0f);
    _gTargetVolume = 1.0f;
    if (_gIsOption[kOptionMusic]) {
        audio.setMusicVolume(1.0f);
    } else {
        audio.setMusicVolume(0.0f);
        audio.pauseMusic();
    }
    audio.stopMusic();
    audio.playMusic("Main.mp3", true);
    if (_gIsOption[kOptionRecord]) HostCalls::JavaInitEveryPlay();
}

void PlayLayer::startIntro()
{
    platform::RefPtr<Intro> made = Intro::create();
    if (!made) return;
    addChild(made, 16);
    intro = made.get();
    intro->runIntroAnimation(0, true);
    // Off the left edge, from where startByIntro brings the hero in.
    if (hero) hero->setPositionX(kIntroHeroStartX);
}

void PlayLayer::StartGameCheck()
{
    // Further taps during the intro or the announcement end here, so boosts are not charged twice.
    if (gameInfo->startTriggered) return;
    _gTargetVolume = 0;
    gameInfo->startTriggered = true;

    // A boost is armed only if it is switched on and in stock: digit '1' with a count of 0 stays
    // off.
    for (int k = 0; k < 4; ++k) boostArmed[k] = userInfo->boostDigits[k] != '0' && userInfo->boostCount[k] >= 1;
    // Done before the charge below, so a raid does not pay for a boost it cannot use.
    if (userInfo->gameMode == 1) boostArmed[3] = false;
    if (hero) hero->speedBoostOn = boostArmed[1];

    if (boostArmed[1] || boostArmed[2] || boostArmed[3]) {
        createBoostIndicator();
        // Boosts 1 and 3 are paid for at the start. Boost 2 is paid for in checkGameEnd, when it
        // saves the hero, so an unused one is kept.
        if (boostArmed[3]) userInfo->boostCount[3] -= 1;
        if (boostArmed[1]) userInfo->boostCount[1] -= 1;
        userInfo->updateENR();
    }

    ShowWingMenu();
    closeBannerForStart();
    stopRecord();
    runAction(platform::sequence({platform::delay(0.2), platform::callFunc([this] { startRecord(); })}));

    if (!intro) {
        startGameBefore();
    } else if (intro->introState == 0) {
        hideCoinPanel();
        startByIntro();
        intro->runIntroAnimation(1, false);
    }

    slideTitleAway();
}

void PlayLayer::startByIntro()
{
    // The scripted moves act on the node, so the body has to follow it; startGame turns this
    // round.
    if (hero) hero->followSprite = kBodyFollowsNode;
    for (const IntroHeroAnimation& step : kIntroHeroAnimations)
        RunHeroAnimation(step.animation, step.delay, step.speed);
    for (double at : kIntroDustTimes)
        runAction(platform::sequence({platform::delay(at), platform::callFunc([this] { PlayDustEffectFunc(); })}));
    for (const IntroEmotion& step : kIntroEmotions) showHeroEmotion(step.emotion, step.delay);

    float groundY = heroStartPoint().y;
    std::vector<platform::ActionPtr> moves = {
        platform::delay(kIntroRunIn),
        platform::moveTo(kIntroApproach, {300, groundY}),
        platform::moveTo(kIntroSettle, {320, groundY}),
        platform::delay(kIntroPause),
        platform::jumpTo(kIntroJump, {320, groundY}, kIntroJumpHeight, 1),
        platform::callFunc([this] { startGameBefore(); }),
    };
    if (hero) {
        hero->runAction(platform::sequence(std::move(moves)));
    } else {
        // Without a hero the layer waits the same 5.65 seconds, so the intro's sounds and emotions
        // still fit.
        double total = kIntroRunIn + kIntroApproach + kIntroSettle + kIntroPause + kIntroJump;
        runAction(platform::sequence({platform::delay(total), platform::callFunc([this] { startGameBefore(); })}));
    }

    // One sound per second, from 0 to 5.
    for (int i = 0; i < kIntroSoundCount; ++i) PlaySound("Intro_" + std::to_string(i) + ".mp3", float(i));
}

// startGame is the last step of the sequence, so the run begins 1.5 seconds later in a raid and 1
// second later otherwise.
void PlayLayer::startGameBefore()
{
    if (userInfo->gameMode == 1) {
        HC::PlaySound("ModeBossRaid.mp3");
        rushEvents->addBossRaid();
        runAction(platform::sequence({
            platform::callFunc([this] { rushEvents->StartBossRaid(); }),
            platform::delay(1.5),
            platform::callFunc([this] { rushEvents->StopBossRaid(); }),
            platform::callFunc([this] { startGame(); }),
        }));
        PlaySound("PlayBossRaid.mp3", 1.0f);
    } else {
        HC::PlaySound("PlayIncomming.mp3");
        rushEvents->addIncomming();
        runAction(platform::sequence({
            platform::callFunc([this] { rushEvents->StartIncomming(); }),
            platform::delay(1.0),
            platform::callFunc([this] { rushEvents->StopIncomming(); }),
            platform::callFunc([this] { startGame(); }),
        }));
    }

    if (startCurtain) {
        // The curtain takes 0.3 + 0.7 + 0.2 = 1.2 seconds, so in normal mode it is still fading
        // when startGame runs.
        startCurtain->runAction(platform::sequence({
            platform::fadeTo(0.3, 170),
            platform::delay(0.7),
            platform::fadeTo(0.2, 0),
            platform::callFunc([this] {
                // The member is cleared before the sprite is unloaded, so it never points at a
                // sprite that is gone.
                platform::Sprite* curtain = startCurtain;
                startCurtain = nullptr;
                UnloadSprite(curtain);
            }),
        }));
    }
    slideBoostIndicator(true);
}

void PlayLayer::startGame()
{
    lastItemKind = -1;
    rushTimer = 0;
    itemTimer = 10;

    platform::Audio& audio = platform::Director::get().audio();
    audio.stopMusic();
    audio.setMusicVolume(0.0f);
    audio.playMusic("Play.mp3", true);
    _gTargetVolume = 1.0f;

    slideBoostIndicator(false);
    _gContinuePlayCount += 1;
    hideCoinPanel();
    showScorePanel();
    // From here on touchesBegan treats a tap as a move instead of a start.
    runStarted = true;
    if (_gIsInteractTutorial) _gTutorialTries += 1;
    hideHeroEmotion();
    if (!_gIsInteractTutorial) ShowHideMenu(true);
    hideWingMenu();
    if (intro) {
        intro->removeFromParent(true);
        intro = nullptr;
    }

    gameInfo->isGameOver = false;
    bossPoints = 0;
    // A copy, because SaveBank may raise the stored best at death while updateScore still compares
    // with the one from the start.
    shownBestScore = userInfo->gameMode == 1 ? userInfo->bestScoreRaid : userInfo->bestScore;

    const StartSpeed& speed = startSpeedFor(userInfo->selectedDifficulty);
    rowDelay = speed.rowDelay;
    blockGravityScale = speed.blockGravityScale;
    bossPower = speed.bossPower;
    rowTimer = 0;
    generateState = gneGSWaiting;
    landedCount = 0;
    upSpeed(true, false);

    if (hero) hero->followSprite = kNodeFollowsBody;

    if (userInfo->continuePending == 1) {
        // Cleared before the recall, so one continue serves one run. The recall follows the resets
        // above, which would otherwise overwrite what it sets.
        userInfo->continuePending = 0;
        userInfo->updateENV();
        RecallContinueSetting();
        if (!bossIsDue())
            rushEvents->recallEvent();
        else
            checkBossNeed();
    }

    startWingBoostIfTaken();

    _gIsAD = false;
    HostCalls::JavaCanADShow();
}
