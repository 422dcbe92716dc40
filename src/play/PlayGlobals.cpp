#include "play/PlayGlobals.h"

#include "data/TutorialTable.h"

int _gTutorialStep = 0;
bool _gIsInteractTutorial = false;
bool _gIsReTutorial = false;
int _gLastCharacterIndex = 0;
int _gTutorialTries = 0;

void resetPlayGlobals()
{
    _gTutorialStep = 0;
    _gIsInteractTutorial = false;
    _gIsReTutorial = false;
    _gLastCharacterIndex = 0;
    _gTutorialTries = 0;
    resetTutorialTable();
}
