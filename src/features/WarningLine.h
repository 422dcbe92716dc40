// The full-width lines the boss fight and the rush rows flash across the screen.
#pragma once

#include "platform/scene/Sprite.h"

class PlayCore;

// Makes the line of `picture` as a child of the run at z `z`, hidden at the screen's centre
// until it is run.
platform::Sprite* addWarningLine(PlayCore& core, const char* picture, int z);
