#include "play/PlayGlobals.h"

int _gTutorialStep = 0;
bool _gIsInteractTutorial = false;
bool _gIsReTutorial = false;
int _gLastCharacterIndex = 0;
