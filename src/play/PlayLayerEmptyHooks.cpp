// The play layer's steps whose objects and screens are not built yet, each empty. A feature
// that fills one moves its definition to its own file and its declaration out of the header's
// EMPTY HOOKS section; when every feature is in, this file is gone.
#include "play/PlayLayer.h"

void PlayLayer::setupTutorial() {}       // tutorial coin, pending rows and the Tutorial panel
void PlayLayer::startRetutorialRun() {}  // StartUIAction, then the run starts at once
void PlayLayer::checkTutorialStep() {}
void PlayLayer::moveTutorialCoin(float, float) {}
void PlayLayer::TutorialDie() {}
void PlayLayer::openHowTo() {}
bool PlayLayer::characterSelectOpen() const
{
    return false;
}
void PlayLayer::openCharacterSelect() {}  // the hero carousel
void PlayLayer::openRecruit() {}          // the recruit screen, z 18 at the centre, joins openPannels
void PlayLayer::GachaCoin() {}            // the free-gift panel
