// The host's leaderboard panel of window and browser runs: a dim cover with the host's lines
// (the local best scores, or the online board's) in the middle.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Renderer;

void drawLeaderboardPanel(Renderer& renderer, const std::vector<std::string>& lines);

}  // namespace platform
