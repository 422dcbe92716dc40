// The row pattern table: 30 groups x 5 steps x 5 columns, read as
// __blockDef[group * 25 + step * 5 + column]. -1 gap, 0..4 plain, 5 double block, 6 spring block.
#pragma once

#include <cstdint>

constexpr int kPatternGroups = 30;
constexpr int kPatternSteps = 5;
constexpr int kPatternColumns = 5;

extern const int32_t __blockDef[kPatternGroups * kPatternSteps * kPatternColumns];
