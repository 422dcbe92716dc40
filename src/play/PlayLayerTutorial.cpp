// The play layer's side of the interactive tutorial and the how-to pages: it builds them,
// runs the step machine each frame, holds its children still while the guide speaks, and
// rebuilds the scene when the tutorial ends or starts over.
#include "data/TutorialTable.h"
#include "features/Coin.h"
#include "frontend/TitleScreen.h"
#include "guidance/HowTo.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialSteps.h"
#include "platform/actions/Actions.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"

namespace {

constexpr int kTutorialCoinZ = 8;
constexpr int kTutorialPanelZ = 48;
constexpr int kHowToZ = 60;

}  // namespace

void PlayLayer::setupTutorial()
{
    if (platform::RefPtr<Coin> coin = Coin::create(world)) {
        addChild(coin, kTutorialCoinZ);
        tutorialCoin = coin.get();
        tutorialCoin->runAction(platform::repeatForever(platform::sequence({
            platform::delay(1.5),
            platform::easeBackOut(platform::scaleTo(0.3, 2)),
            platform::easeBackIn(platform::scaleTo(0.1, 1)),
        })));
    }
    markTutorialStepsPending();
    if (platform::RefPtr<Tutorial> panel = Tutorial::create()) {
        panel->setPosition(gameInfo->screenCenter);
        addChild(panel, kTutorialPanelZ);
        tutorialPanel = panel.get();
    }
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
    TutorialSteps::check(*this);
}

void PlayLayer::pauseResumeTutorial(platform::Node* node, bool resume)
{
    // The coin the guide sends the hero to is put out in the frame the guide stops the scene: held
    // too, it would stay unseen, at the start of its fade-in, for as long as the guide speaks.
    for (const platform::RefPtr<platform::Node>& child : node->children())
        if (child.get() != tutorialPanel && child.get() != tutorialCoin) pauseResumeTutorial(child.get(), resume);
    // The layer's own update keeps running: it drives the step machine and the physics.
    if (node == this) return;
    if (resume)
        node->resume();
    else
        node->pause();
}

void PlayLayer::TutorialDie()
{
    if (!tutorialPanel) return;
    tutorialPanel->talkIndex = gneTKDied;
    tutorialPanel->appear();
}

void PlayLayer::FreeTutorial()
{
    if (tutorialPanel) tutorialPanel->removeFromParent(true);
    tutorialPanel = nullptr;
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
    if (howToPanel) return;
    platform::RefPtr<HowTo> panel = HowTo::create();
    if (!panel) return;
    panel->setPosition(gameInfo->screenCenter);
    addChild(panel, kHowToZ);
    howToPanel = panel.get();
    howToPanel->showPannel(true);
}

void PlayLayer::RemoveHowTo()
{
    if (howToPanel) howToPanel->removeFromParent(true);
    howToPanel = nullptr;
    if (titleScreen) titleScreen->StartUIAction();
    startGame();
}

void PlayLayer::moveTutorialCoin(float dy, float time)
{
    // Only a coin in play follows the stack; a move started on the parked coin would drag it
    // back off screen once the next step puts it out.
    if (tutorialCoin && tutorialCoin->state == gneCSInPlay) tutorialCoin->runAction(platform::moveBy(time, {0, -dy}));
}

bool PlayLayer::guideSpeaking() const
{
    return tutorialPanel && tutorialPanel->isShown;
}
