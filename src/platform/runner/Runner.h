// The `skyvault` program: reads the command line and runs the window or the headless loop.
#pragma once

#include <string>
#include <vector>

#include "platform/runner/GameEntry.h"

namespace platform {

// args excludes the program name. Returns the process exit code: 0 normal end, 1 fatal start
// error (or a requested output not written), 2 bad argument or script line.
int runSkyvault(const std::vector<std::string>& args, const GameEntry& game);

}  // namespace platform
