// Which heroes are rare: the recruit draw takes a rare hero only one time in five.
#pragma once

#include <cstdint>

#include "common/Globals.h"

extern const int32_t _gCharPrice[kHeroCount];
