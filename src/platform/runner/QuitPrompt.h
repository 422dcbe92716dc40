// The desktop's quit question over the game: while the host asks, the player's inputs answer it
// instead of reaching the game. The back key again, Enter or the Quit button say yes; any other
// key or touch says no (and is kept from the game, to its release). The host's own callbacks
// pass on.
#pragma once

#include <set>

#include "platform/core/Geometry.h"
#include "platform/host/HostNames.h"
#include "platform/runner/Script.h"

namespace platform {

class DesktopHost;
class Renderer;

class QuitPrompt {
public:
    QuitPrompt(DesktopHost& host, const HostNames& names, Size design);

    // True when the event is the question's; the game must not see it.
    bool take(const ScriptEvent& event);

    // The buttons in design points.
    static Rect quitButton(Size design);
    static Rect keepPlayingButton(Size design);
    // The question over the picture `renderer` draws now, which shows the whole design.
    static void draw(Renderer& renderer, const HostNames& names, int language, Size design);

private:
    DesktopHost& host_;
    std::string back_;
    std::string pause_;
    Size design_;
    std::set<int> heldTouches_;  // touches that answered: their moves and release are ours too
};

}  // namespace platform
