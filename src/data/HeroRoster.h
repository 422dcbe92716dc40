// The hero's fixed tables: its animation names, and per hero the sound variants of running,
// attacking and boosting, indexed by hero number.
#pragma once

#include <cstdint>

#include "common/Globals.h"

constexpr int kHeroAnimationCount = 13;

extern const char* const __hat[kHeroAnimationCount];

// "PlayRun%d.mp3", "PlayAttack%d.mp3" and "PlayCBoost%d.mp3" (0: no extra boost sound).
extern const int32_t _gRunType[kHeroCount];
extern const int32_t _gAttackType[kHeroCount];
extern const int32_t _gBoostType[kHeroCount];
