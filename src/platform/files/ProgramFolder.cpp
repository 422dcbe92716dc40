/*
 * Keeps the target of the /proc/self/exe link up to its last slash; a failed readlink gives an
 * empty string.
 */
#include "platform/files/ProgramFolder.h"

#include <unistd.h>

namespace platform {

std::string programFolder()
{
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return {};
    // readlink writes no terminating zero, so the length has to come from n.
    const std::string path(exe, size_t(n));
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace platform
