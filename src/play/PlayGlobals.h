// Globals the play layer's build sets and the tutorial and hero selection read: where the
// tutorial stands and which hero the scene was built with. Each name is a part of the one game
// state (common/GameState.h), which also resets them.
#pragma once

#include "common/GameState.h"

extern int& _gTutorialStep;
extern bool& _gIsInteractTutorial;
extern bool& _gIsReTutorial;
extern int& _gLastCharacterIndex;
// Tutorial runs started in this process: 1 while the first try lasts.
extern int& _gTutorialTries;
