// Process-wide settings many screens read: language, the four options, the music fade target,
// the host's advertisement and video state, and the continue counters. Each name is a part of the
// one game state (common/GameState.h), which also resets them. Main thread only.
#pragma once

#include "common/GameState.h"

// The heroes of the roster, in every table indexed by hero.
inline constexpr int kHeroCount = 56;

extern int& _gGameLanguage;  // 8 is Korean
extern bool& _gIsKorea;
extern bool (&_gIsOption)[kOptionCount];
extern float& _gTargetVolume;
extern float& _gTargetVolumeUp;
extern bool& _gIsAD;
extern int& _gShowADType;
extern bool& _gIsEPSupport;
extern bool& _gIsEPRSupport;
extern int& _gContinueCount;
extern int& _gADContinueCount;
extern int& _gContinuePlayCount;
