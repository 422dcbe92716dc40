// Globals the hero carousel, the recruit screen and the title's recruit button share for the life
// of the program. Each name is a part of the one game state (common/GameState.h), which also
// resets them.
#pragma once

#include "common/GameState.h"

extern bool& _gIsCharSelect;  // the carousel's selected card can be played
extern int& _gLastNewGacha;   // the hero last recruited for the first time; 0 is none
extern int& _gLastGacha;      // the hero drawn last in this program run
// The last title that had a recruit button gave its spot to the boost button; the next one shows it.
extern bool& _gRecruitPassedOver;
