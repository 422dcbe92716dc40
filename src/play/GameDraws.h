// The game's one seeded generator, as the play and its features draw from it: every draw moves
// the same sequence, so a seed replays a session exactly.
#pragma once

#include "platform/director/Director.h"

inline platform::Random& draws()
{
    return platform::Director::get().random();
}

// True one draw in `n`.
inline bool chance(int n)
{
    return draws().below(n) == 0;
}
