/*
 * Binds short global names to fields of the one game state, so a write through either reaches the
 * same storage.
 */
#include "play/PlayGlobals.h"

int& _gTutorialStep = gameState().play.tutorialStep;
bool& _gIsInteractTutorial = gameState().play.isInteractTutorial;
bool& _gIsReTutorial = gameState().play.isReTutorial;
int& _gLastCharacterIndex = gameState().play.lastCharacterIndex;
int& _gTutorialTries = gameState().play.tutorialTries;
