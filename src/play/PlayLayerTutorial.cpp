// The play layer's side of the interactive tutorial and the how-to pages: the guidance owns and
// builds them; the layer runs the step machine each frame, rebuilds the scene when the tutorial
// ends and starts the run when it starts over or the pages close.
#include "frontend/TitleScreen.h"
#include "guidance/Guidance.h"
#include "platform/actions/Actions.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

void PlayLayer::setupTutorial()
{
    guidance->setupTutorial();
}

void PlayLayer::startRetutorialRun()
{
    if (titleScreen) titleScreen->StartUIAction();
    startGame();
    // The scene's entrance, which comes after this build, puts the title music on; the run's
    // music takes over again once it has.
    runAction(platform::callFunc([] {
        platform::Audio& audio = platform::Director::get().audio();
        audio.stopMusic();
        audio.setMusicVolume(0.0f);
        audio.playMusic("Play.mp3", true);
    }));
}

void PlayLayer::checkTutorialStep()
{
    // Nothing moves on while the pause holds the run.
    if (gamePaused) return;
    guidance->checkTutorialStep();
}

void PlayLayer::pauseResumeTutorial(platform::Node* node, bool resume)
{
    guidance->pauseResumeTutorial(node, resume);
}

void PlayLayer::TutorialDie()
{
    guidance->TutorialDie();
}

void PlayLayer::FreeTutorial()
{
    guidance->FreeTutorial();
    gameInfo->introShown = false;
    platform::Director::get().replaceScene(PlayLayer::scene());
}

void PlayLayer::RestartTutorial()
{
    // The try goes on from the step that failed, not from the first: the hero stands up again at
    // the screen centre, as after a continue, and drops back onto the stack; the step machine
    // takes up where it stopped (a row that fell on the hero settles, a closed gap is a block).
    _gTutorialTries += 1;
    gameInfo->isGameOver = false;
    if (hero) hero->standUp(gameInfo->screenCenter);
    scheduleUpdate([this](float dt) { update(dt); });
}

void PlayLayer::openHowTo()
{
    guidance->openHowTo();
}

void PlayLayer::RemoveHowTo()
{
    guidance->RemoveHowTo();
    if (titleScreen) titleScreen->StartUIAction();
    startGame();
}

void PlayLayer::moveTutorialCoin(float dy, float time)
{
    guidance->moveTutorialCoin(dy, time);
}

bool PlayLayer::guideSpeaking() const
{
    return guidance->guideSpeaking();
}
