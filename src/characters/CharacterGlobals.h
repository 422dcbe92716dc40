// Globals the hero carousel and the recruit screen share for the life of the program.
#pragma once

extern bool _gIsCharSelect;  // the carousel's selected card can be played
extern int _gLastNewGacha;   // the hero last recruited for the first time; 0 is none
extern int _gLastGacha;      // the hero drawn last in this program run

// Puts every global above back to its starting value (tests, and a fresh start).
void resetCharacterGlobals();
