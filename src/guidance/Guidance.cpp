#include "guidance/Guidance.h"

#include "data/TutorialTable.h"
#include "features/Coin.h"
#include "guidance/HowTo.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialSteps.h"
#include "platform/actions/Actions.h"
#include "play/GNGameInfo.h"
#include "play/PlayScreens.h"

namespace {

constexpr int kTutorialCoinZ = 8;
constexpr int kTutorialPanelZ = 48;
constexpr int kHowToZ = 60;

}  // namespace

void Guidance::setupTutorial()
{
    if (platform::RefPtr<Coin> coin = Coin::create(layer.world)) {
        layer.addChild(coin, kTutorialCoinZ);
        tutorialCoin = coin.get();
        tutorialCoin->runAction(platform::repeatForever(platform::sequence({
            platform::delay(1.5),
            platform::easeBackOut(platform::scaleTo(0.3, 2)),
            platform::easeBackIn(platform::scaleTo(0.1, 1)),
        })));
    }
    markTutorialStepsPending();
    if (platform::RefPtr<Tutorial> panel = Tutorial::create()) {
        panel->setPosition(layer.gameInfo->screenCenter);
        layer.addChild(panel, kTutorialPanelZ);
        tutorialPanel = panel.get();
    }
}

void Guidance::checkTutorialStep()
{
    TutorialSteps::check(*this);
}

void Guidance::pauseResumeTutorial(platform::Node* node, bool resume)
{
    // The coin the guide sends the hero to is put out in the frame the guide stops the scene: held
    // too, it would stay unseen, at the start of its fade-in, for as long as the guide speaks.
    for (const platform::RefPtr<platform::Node>& child : node->children())
        if (child.get() != tutorialPanel && child.get() != tutorialCoin) pauseResumeTutorial(child.get(), resume);
    // The layer's own update keeps running: it drives the step machine and the physics.
    if (node == &layer) return;
    if (resume)
        node->resume();
    else
        node->pause();
}

void Guidance::TutorialDie()
{
    if (!tutorialPanel) return;
    tutorialPanel->talkIndex = gneTKDied;
    tutorialPanel->appear();
}

void Guidance::FreeTutorial()
{
    if (tutorialPanel) tutorialPanel->removeFromParent(true);
    tutorialPanel = nullptr;
}

void Guidance::openHowTo()
{
    if (howToPanel) return;
    platform::RefPtr<HowTo> panel = HowTo::create();
    if (!panel) return;
    panel->setPosition(layer.gameInfo->screenCenter);
    layer.addChild(panel, kHowToZ);
    howToPanel = panel.get();
    howToPanel->showPannel(true);
}

void Guidance::RemoveHowTo()
{
    if (howToPanel) howToPanel->removeFromParent(true);
    howToPanel = nullptr;
}

void Guidance::moveTutorialCoin(float dy, float time)
{
    // Only a coin in play follows the stack; a move started on the parked coin would drag it
    // back off screen once the next step puts it out.
    if (tutorialCoin && tutorialCoin->state == gneCSInPlay) tutorialCoin->runAction(platform::moveBy(time, {0, -dy}));
}

bool Guidance::guideSpeaking() const
{
    return tutorialPanel && tutorialPanel->isShown;
}
