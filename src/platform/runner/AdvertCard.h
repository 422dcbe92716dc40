// The simulated rewarded advertisement of window and browser runs: a dim cover over the game
// with a bar that shrinks as the advertisement runs out.
#pragma once

namespace platform {

class Renderer;

void drawAdvertCard(Renderer& renderer, double fractionLeft);

}  // namespace platform
