// Puts the desktop host behind the director's host bridge and catches the callbacks it answers
// with, so the runner can hand them to the game as inputs of a frame (and record them: a
// session's advertisement results then replay without the host).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"
#include "platform/runner/Script.h"

namespace platform {

class HostRelay {
public:
    // Installs the desktop host as the director's host shell; it answers with the game's callbacks.
    HostRelay(DesktopHost::Options options, const HostNames& names);
    // Takes the shell out of the director's bridge again.
    ~HostRelay();
    HostRelay(const HostRelay&) = delete;
    HostRelay& operator=(const HostRelay&) = delete;

    DesktopHost& host() { return host_; }
    // Advances the host's timers by one frame and returns the callbacks it wants delivered.
    std::vector<ScriptEvent> step(int64_t frame, double dt);

private:
    HostBridge answers_;  // the desktop host queues its callbacks here
    DesktopHost host_;
    HostShell* installed_ = nullptr;
    std::vector<ScriptEvent> caught_;
};

}  // namespace platform
