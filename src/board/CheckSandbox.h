// Runs one check in a child process under a time and a memory limit, so a record that makes the
// game loop, grow or crash costs only its child. The verdict comes back through a pipe.
#pragma once

#include <string>

#include "board/RunCheck.h"

struct SandboxLimits {
    double seconds = 20;
    long memoryBytes = 1024L * 1024 * 1024;
};

RunVerdict checkInSandbox(const std::string& record, int claimedScore, const std::string& mode,
                          const std::string& content, const SandboxLimits& limits);
