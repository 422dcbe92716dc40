// Process-wide settings many screens read: language, the four options, the music fade target,
// the host's advertisement and video state, and the continue counters. Main thread only.
#pragma once

extern int _gGameLanguage;  // 8 is Korean
extern bool _gIsKorea;
// The heroes of the roster, in every table indexed by hero.
inline constexpr int kHeroCount = 56;

// The four options, indexes of _gIsOption and of the profile's option digits.
enum GameOption { kOptionSound = 0, kOptionMusic = 1, kOptionRecord = 2, kOptionNight = 3, kOptionCount = 4 };
extern bool _gIsOption[kOptionCount];
extern float _gTargetVolume;
extern float _gTargetVolumeUp;
extern bool _gIsAD;
extern int _gShowADType;
extern bool _gIsEPSupport;
extern bool _gIsEPRSupport;
extern int _gContinueCount;
extern int _gADContinueCount;
extern int _gContinuePlayCount;

// Puts every global above back to its starting value (tests, and a fresh start).
void resetGlobals();
