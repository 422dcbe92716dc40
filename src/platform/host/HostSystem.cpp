// The desktop's system side of the host: programs by fork and exec, shares into the pictures folder.
#include "platform/host/HostSystem.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"

namespace platform {
namespace {

constexpr int kMaxSharedPictures = 10000;

std::string picturesDirectory(bool headless)
{
    if (const char* dir = std::getenv("XDG_PICTURES_DIR"); dir && dir[0] == '/') {
        std::string path = dir;
        return path.back() == '/' ? path : path + "/";
    }
    // Headless runs are checks and scenarios: keep their pictures beside their data.
    if (headless) return writablePath() + "Pictures/";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/Pictures/";
}

}  // namespace

// Double fork so the browser never becomes our zombie; argv goes straight to execvp.
bool launchDetached(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            execvp(args[0], args.data());
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void keepSharedPicture(const std::string& picture, const std::string& prefix, bool headless)
{
    const std::string dir = picturesDirectory(headless);
    if (!createDirectories(dir)) {
        log("host: cannot create %s", dir.c_str());
        return;
    }
    // Never replace an earlier share.
    for (int n = 1; n < kMaxSharedPictures; ++n) {
        std::string target = dir + prefix + std::to_string(n) + ".png";
        if (fileExists(target)) continue;
        if (writeFileAtomic(target, picture)) log("host: shared picture saved as %s", target.c_str());
        return;
    }
    log("host: too many shared pictures in %s", dir.c_str());
}

}  // namespace platform
