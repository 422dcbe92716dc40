// The game's process-wide state back to its starting values, as a fresh program has it: the one
// game state's reset (common/GameState.h), and no play scene live. For what builds game after
// game in one process (the board's replays, the tests, the benchmarks).
#pragma once

void forgetGameObjects();
