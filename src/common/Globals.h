// Process-wide settings many screens read: language, the four options, the music fade target,
// the host's advertisement and video state, and the continue counters. Main thread only.
#pragma once

extern int _gGameLanguage;  // 8 is Korean
extern bool _gIsKorea;
// Sound effects, music, video recording, night mode.
extern bool _gIsOption[4];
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
