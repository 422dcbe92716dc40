/*
 * Drains SDL's event queue and turns each event into ScriptEvents that collect in pending_ until
 * the caller takes them. poll() feeds handle(), which deals with mouse buttons itself and passes
 * keys, the wheel and window events to their own handlers. Mouse positions go through picture(),
 * worked out anew at each use, so a resize or a switch to fullscreen leaves no stale mapping
 * behind. mouseDown_ ties a press, its moves and its release into one touch, while redraw_ and
 * screenshot_ are raised here and cleared when the caller reads them.
 */
#include "platform/runner/DesktopInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/director/Director.h"
#include "platform/host/DesktopHost.h"
#include "platform/runner/Viewport.h"

namespace platform {

Viewport DesktopInput::picture() const
{
    const Size window = currentWindowSize();
    // Without a window, or when SDL reports an empty drawable, one pixel counts as one point.
    Size pixels = window;
    if (window_) {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        if (w > 0 && h > 0) pixels = Size(float(w), float(h));
    }
    // The presenter fits the picture to the drawable's pixels; clicks come in window points.
    const Viewport inPixels = Viewport::sharp(pixels, design_, pictureScale_);
    // Past this line the pixel size came through the check for w and h above zero, so the
    // divisions below never divide by zero.
    if (pixels == window) return inPixels;
    // On a display with two pixels per point, an 800x600 window has a 1600x1200 drawable: sx is
    // 800 / 1600 = 0.5, and a picture starting at pixel 200 starts at point 100.
    const float sx = window.width / pixels.width, sy = window.height / pixels.height;
    Viewport v;
    v.x = int(std::lround(inPixels.x * sx));
    v.y = int(std::lround(inPixels.y * sy));
    v.width = int(std::lround(inPixels.width * sx));
    v.height = int(std::lround(inPixels.height * sy));
    return v;
}

std::optional<DesignPoint> DesktopInput::clickToDesign(Vec2 mouse) const
{
    const Viewport viewport = picture();
    if (!viewport.contains(mouse)) return std::nullopt;
    return viewport.toDesign(mouse, design_);
}

Size DesktopInput::currentWindowSize() const
{
    if (!window_) return windowSize_;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Size(float(w), float(h));
}

void DesktopInput::touch(ScriptAction action, int x, int y)
{
    ScriptEvent event;
    event.action = action;
    event.touchId = 0;
    // A finger that began on the picture and slides onto a bar is still followed there.
    event.point = picture().toDesign(Vec2(float(x), float(y)), design_);
    pending_.push_back(event);
    // Kept in window points, because a focus loss carries no position and its Cancel needs one.
    lastX_ = x;
    lastY_ = y;
}

void DesktopInput::key(Key k)
{
    ScriptEvent event;
    event.action = ScriptAction::Key;
    event.key = k;
    pending_.push_back(event);
}

void DesktopInput::add(ScriptAction action)
{
    ScriptEvent event;
    event.action = action;
    pending_.push_back(event);
}

void DesktopInput::hostCallback(const std::string& name)
{
    ScriptEvent event;
    event.action = ScriptAction::Host;
    event.name = name;
    pending_.push_back(event);
}

void DesktopInput::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
        // The game keeps the size it started with; its picture is scaled into the new viewport.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowSize_ = Size(float(event.data1), float(event.data2));
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may never arrive once the focus is gone, so the touch is ended here.
            // Clearing mouseDown_ makes a late button-up count for nothing, and the Cancel is
            // queued ahead of the pause.
            if (mouseDown_) {
                mouseDown_ = false;
                touch(ScriptAction::Cancel, lastX_, lastY_);
            }
            hostCallback(pauseCallback_);
            pausedByFocus_ = true;
            break;
        // A pause that stopped the loop is undone only by a resume.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A focus gain with no loss before it sends no resume.
            if (pausedByFocus_) hostCallback(resumeCallback_);
            pausedByFocus_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // minimized_ keeps Background and Foreground in pairs: maximizing a window that was
            // not minimized only asks for a redraw.
            if (!minimized_) add(ScriptAction::Background);
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimized_) add(ScriptAction::Foreground);
            minimized_ = false;
            redraw_ = true;
            break;
        default: break;
    }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& event)
{
    // A held key counts as one press.
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_LEFT: key(Key::Left); break;
        case SDLK_RIGHT: key(Key::Right); break;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key(Key::Enter); break;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE: key(Key::Back); break;
        // A stopped loop takes the key as the host's resume.
        case SDLK_p:
            if (Director::get().isLoopStopped())
                hostCallback(resumeCallback_);
            else
                key(Key::Pause);
            break;
        case SDLK_F11:
            if (window_) {
                // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so this is true
                // in either fullscreen mode.
                const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                redraw_ = true;
            }
            break;
        case SDLK_F12: screenshot_ = true; break;
        default: break;
    }
}

// One notch a wheel event, whatever its size: a fast spin of a touchpad is still one step.
void DesktopInput::handleWheel(const SDL_MouseWheelEvent& event)
{
    const int flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    // Sideways movement counts only when there is no vertical one. With y = 0 and x = 3, away is
    // -3 and gives WheelDown; a flipped y of 2 becomes -2 and gives the same. Zero on both axes
    // sends no key.
    const int away = flip * (event.y != 0 ? event.y : -event.x);
    if (away > 0) key(Key::WheelUp);
    if (away < 0) key(Key::WheelDown);
}

bool DesktopInput::handle(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            // The advert card covers the game: a click on it closes it early.
            if (host_ && host_->isShowingAdvert()) {
                host_->closeAdvertEarly();
                break;
            }
            if (host_ && host_->isShowingLeaderboards()) {
                host_->closeLeaderboards();
                redraw_ = true;
                break;
            }
            // The bars are not part of the game.
            if (!clickToDesign(Vec2(float(event.button.x), float(event.button.y)))) break;
            // Set only after the advert, leaderboard and bar checks, so a press that one of them
            // swallowed has its moves and its release ignored too.
            mouseDown_ = true;
            touch(ScriptAction::Down, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) touch(ScriptAction::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            touch(ScriptAction::Up, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        default: break;
    }
    return true;
}

bool DesktopInput::poll()
{
    SDL_Event event;
    // A quit request ends the loop at once: events behind it stay in SDL's queue, and inputs
    // gathered before it stay in pending_.
    while (SDL_PollEvent(&event))
        if (!handle(event)) return false;
    return true;
}

}  // namespace platform
