// What ended a run, told from the screen in the frame after the hero went down: for the built-in
// player's log, so a session tells how its runs end.
#pragma once

class PlayLayer;

// "the gap closed on the hero", "not in the gap of a rush row", "not in the gap when the row
// landed", "crushed", "a fireball" or "fell off the bottom".
const char* deathCause(const PlayLayer& layer);
