// The host's leaderboard panel of window and browser runs: a dim cover, and its lines (the local best
// scores, or the online board's) on a dark box of their own, so what the game shows under them never
// crosses the lines.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

class Renderer;

// The box behind the lines, in the renderer's pixels; nothing drawn when there are no lines.
Rect drawLeaderboardPanel(Renderer& renderer, const std::vector<std::string>& lines);

}  // namespace platform
