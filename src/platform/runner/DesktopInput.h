// Turns the window's SDL events into the game's inputs of the next frame: the mouse as touch 0
// in design points through the window's viewport (whatever its size is now), the desktop keys,
// the mouse wheel, focus and minimize.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/host/HostNames.h"
#include "platform/runner/Script.h"
#include "platform/runner/Viewport.h"

struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;
struct SDL_WindowEvent;

namespace platform {

class DesktopHost;

class DesktopInput {
public:
    // window may be null (then F11 does nothing and the size comes from resize events only);
    // host may be null (no advertisement card). names: the pause and resume callbacks.
    // pictureScale: design points per picture pixel, as the presenter keeps them whole.
    DesktopInput(SDL_Window* window, Size windowSize, Size design, const HostNames& names, DesktopHost* host,
                 float pictureScale = 1)
        : window_(window),
          windowSize_(windowSize),
          design_(design),
          pictureScale_(pictureScale),
          pauseCallback_(names.pause),
          resumeCallback_(names.resume),
          host_(host)
    {
    }

    // Reads every waiting SDL event; false once the window was closed.
    bool poll();
    // False for a request to quit.
    bool handle(const SDL_Event& event);

    // A click (window points, origin top-left) in design points, through the window's picture;
    // nothing for a click on the bars.
    std::optional<DesignPoint> clickToDesign(Vec2 mouse) const;

    std::vector<ScriptEvent> take() { return std::exchange(pending_, {}); }
    bool hasPending() const { return !pending_.empty(); }
    bool minimized() const { return minimized_; }
    bool needsRedraw() { return std::exchange(redraw_, false); }
    bool screenshotWanted() { return std::exchange(screenshot_, false); }

private:
    void touch(ScriptAction action, int x, int y);
    void key(Key k);
    void add(ScriptAction action);
    void hostCallback(const std::string& name);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    // The window's real size when there is a window (F11 and resizes included), else the last
    // size a resize event gave.
    Size currentWindowSize() const;
    // Where the presenter shows the game now, in window points.
    Viewport picture() const;

    SDL_Window* window_;
    Size windowSize_;
    Size design_;
    float pictureScale_;
    std::string pauseCallback_;
    std::string resumeCallback_;
    DesktopHost* host_;
    std::vector<ScriptEvent> pending_;
    bool mouseDown_ = false;
    int lastX_ = 0, lastY_ = 0;
    bool minimized_ = false;
    bool pausedByFocus_ = false;
    bool redraw_ = true;
    bool screenshot_ = false;
};

}  // namespace platform
