// The desktop's system side of the host: programs by fork and exec, shares into the pictures folder.
#include "platform/host/HostSystem.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/files/FileSystem.h"
#include "platform/host/DesktopHost.h"

namespace platform {
namespace {

constexpr int kMaxSharedPictures = 1000;

// The first line a program prints, started by argv; empty when it cannot run or fails.
std::string firstLineOf(const std::vector<std::string>& argv)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return {};
    }
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(ends[1]);
    std::string out;
    char buffer[512];
    for (;;) {
        ssize_t n = read(ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buffer, size_t(n));
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return out.substr(0, out.find('\n'));
}

std::string withSlash(std::string dir)
{
    return dir.back() == '/' ? dir : dir + "/";
}

// Local time, so the player finds the picture by when it was shared.
std::string timestamp(double seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    struct tm local {};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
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

std::string picturesDirectory(bool headless)
{
    if (const char* dir = std::getenv("XDG_PICTURES_DIR"); dir && dir[0] == '/') return withSlash(dir);
    // Headless runs are checks and scenarios: keep their pictures beside their data.
    if (headless) return writablePath() + "Pictures/";
    if (DesktopHost::isOnPath("xdg-user-dir"))
        if (std::string dir = firstLineOf({"xdg-user-dir", "PICTURES"}); !dir.empty() && dir[0] == '/')
            return withSlash(dir);
    const char* home = std::getenv("HOME");
    return withSlash(home && home[0] == '/' ? home : writablePath());
}

std::string keepSharedPicture(const std::string& picture, const std::string& prefix, bool headless, double now)
{
    const std::string dir = picturesDirectory(headless);
    if (!createDirectories(dir)) return "nothing was shared: cannot create the pictures folder " + dir;
    // Never replace an earlier share, even one of the same second.
    const std::string stem = dir + prefix + timestamp(now);
    for (int n = 1; n < kMaxSharedPictures; ++n) {
        std::string target = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
        if (fileExists(target)) continue;
        if (writeFileAtomic(target, picture)) return "shared picture saved as " + target;
        return "nothing was shared: cannot write " + target;
    }
    return "nothing was shared: too many shared pictures in " + dir;
}

}  // namespace platform
