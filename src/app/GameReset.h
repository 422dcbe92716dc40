// The game's process-wide objects and globals back to their starting values, as a fresh program
// has them: for what builds game after game in one process (the board's replays, the tests).
#pragma once

void forgetGameObjects();
