// Globals the play layer's build sets and the tutorial and hero selection read: where the
// tutorial stands and which hero the scene was built with.
#pragma once

extern int _gTutorialStep;
extern bool _gIsInteractTutorial;
extern bool _gIsReTutorial;
extern int _gLastCharacterIndex;
// Tutorial runs started in this process: 1 while the first try lasts.
extern int _gTutorialTries;

// Puts every global above back to its starting value (tests, and a fresh start).
void resetPlayGlobals();
