// The page's inputs for the next frame: touches as touches (several fingers, each its own touch
// id, the lowest free one first), and everything else as on the desktop (the mouse as touch 0,
// the keys, focus). A hidden tab counts as focus lost and minimized, a shown one as restored.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/runner/DesktopInput.h"
#include "platform/runner/Script.h"

struct SDL_TouchFingerEvent;

namespace platform {

class WebInput {
public:
    WebInput(SDL_Window* window, Size windowSize, Size design, const HostNames& names, DesktopHost* host);

    // Reads every waiting SDL event.
    void poll();
    bool handle(const SDL_Event& event);

    std::vector<ScriptEvent> take() { return std::exchange(pending_, {}); }
    bool hasPending() const { return !pending_.empty(); }
    bool hidden() const { return desktop_.minimized(); }
    bool needsRedraw() { return desktop_.needsRedraw(); }

private:
    void finger(const SDL_TouchFingerEvent& event, ScriptAction action);
    void window(const SDL_Event& event);
    void forward(const SDL_Event& event);
    int freeTouchId() const;

    DesktopInput desktop_;
    SDL_Window* window_;
    Size design_;
    DesktopHost* host_;
    std::map<long long, int> fingers_;  // the page's finger ids -> the game's touch ids
    std::vector<ScriptEvent> pending_;
    bool focused_ = true;
};

}  // namespace platform
