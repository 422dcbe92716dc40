// A virtual display (Xvfb) for window runs, started for one test and stopped with it; it has
// no name when Xvfb cannot start here, and the test then skips.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number, then a newline, once it accepts clients; EOF means it
        // gave up. The pipe stays open for the newline: Xvfb dies if it cannot write it.
        std::string number;
        char c = 0;
        while (pid_ > 0 && number.size() < 16 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (c == '\n' && !number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when no display runs.
    const std::string& name() const { return display_; }
    // For a program started through the shell. Under AddressSanitizer the X libraries SDL loads
    // and unloads by itself leak at exit, and once unloaded their frames cannot be named for a
    // suppression: window runs are checked for leaks in headless runs of the same code instead.
    std::string environment() const
    {
        std::string env = "DISPLAY=" + display_ + " SDL_AUDIODRIVER=dummy";
#if defined(__SANITIZE_ADDRESS__)
        env += " ASAN_OPTIONS=detect_leaks=0";
#endif
        return env;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// For a window opened in the test's own process: DISPLAY names the virtual display while this
// lives and what it named before afterwards. The X libraries SDL loads and unloads by itself leak
// (see above), so no leak is counted meanwhile.
class DisplayInUse {
public:
    explicit DisplayInUse(const VirtualDisplay& display)
    {
        if (const char* old = std::getenv("DISPLAY")) old_ = old;
        setenv("DISPLAY", display.name().c_str(), 1);
    }
    ~DisplayInUse()
    {
        if (old_)
            setenv("DISPLAY", old_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    DisplayInUse(const DisplayInUse&) = delete;
    DisplayInUse& operator=(const DisplayInUse&) = delete;

private:
    std::optional<std::string> old_;
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler unloadedLibrariesLeak_;
#endif
};
