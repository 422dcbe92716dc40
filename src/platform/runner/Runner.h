// A game's program: reads the command line and runs the session in a window or headless.
#pragma once

#include <string>
#include <vector>

#include "platform/runner/GameEntry.h"

namespace platform {

// args excludes the program name. Returns the process exit code: 0 normal end, 1 fatal start
// error (or a requested output not written), 2 bad argument or script line.
int runGame(const std::vector<std::string>& args, const GameEntry& game);

}  // namespace platform
