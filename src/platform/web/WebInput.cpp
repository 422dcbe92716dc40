/*
 * Turns SDL events into the script events that the next frame takes. poll() drains the SDL queue
 * through handle(), which sends fingers to finger(), window changes to window() and the rest to
 * the desktop input. Both routes append to one pending list, so events stay in arrival order. The
 * focus flag is kept here so that losing focus and then being hidden reaches the desktop input as
 * a single loss.
 */
#include "platform/web/WebInput.h"

#include <SDL.h>

#include "platform/host/DesktopHost.h"
#include "platform/runner/Viewport.h"

namespace platform {
namespace {

SDL_Event windowEvent(const SDL_Event& from, uint8_t kind)
{
    SDL_Event event = from;
    event.window.event = kind;
    return event;
}

}  // namespace

WebInput::WebInput(SDL_Window* window, Size windowSize, Size design, const HostNames& names, DesktopHost* host)
    : desktop_(window, windowSize, design, names, host), window_(window), design_(design), host_(host)
{
}

void WebInput::forward(const SDL_Event& event)
{
    desktop_.handle(event);
    for (ScriptEvent& e : desktop_.take()) pending_.push_back(std::move(e));
}

// Gives the first number no finger holds: with 0 and 2 taken it returns 1.
int WebInput::freeTouchId() const
{
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [finger, touch] : fingers_) used = used || touch == id;
        if (!used) return id;
    }
}

void WebInput::finger(const SDL_TouchFingerEvent& event, ScriptAction action)
{
    if (action == ScriptAction::Down) {
        // The advert card covers the game: a touch on it closes it early.
        if (host_ && host_->isShowingAdvert()) {
            host_->closeAdvertEarly();
            return;
        }
        if (host_ && host_->isShowingLeaderboards()) {
            host_->closeLeaderboards();
            return;
        }
        // A repeated down for a finger already held is dropped, so the finger keeps its id.
        if (fingers_.count(event.fingerId)) return;
        fingers_[event.fingerId] = freeTouchId();
    }
    auto it = fingers_.find(event.fingerId);
    // A finger whose down closed the advert or the leaderboard has no entry, so its moves and its
    // up stop here too.
    if (it == fingers_.end()) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Size area{float(w), float(h)};
    ScriptEvent e;
    e.action = action;
    e.touchId = it->second;
    // SDL gives finger positions as fractions of the window, so they are scaled to window units
    // before the viewport maps them to the design.
    e.point = Viewport::fit(area, design_).toDesign(Vec2(event.x * area.width, event.y * area.height), design_);
    pending_.push_back(e);
    // Erased only after the event is queued; the id is then free for the next finger.
    if (action == ScriptAction::Up || action == ScriptAction::Cancel) fingers_.erase(it);
}

void WebInput::window(const SDL_Event& event)
{
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (focused_) forward(event);
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!focused_) forward(event);
            focused_ = true;
            break;
        // A hidden tab pauses the game even where the page kept its focus.
        case SDL_WINDOWEVENT_HIDDEN:
            if (focused_) forward(windowEvent(event, SDL_WINDOWEVENT_FOCUS_LOST));
            focused_ = false;
            forward(windowEvent(event, SDL_WINDOWEVENT_MINIMIZED));
            break;
        case SDL_WINDOWEVENT_SHOWN: forward(windowEvent(event, SDL_WINDOWEVENT_RESTORED)); break;
        default: forward(event); break;
    }
}

bool WebInput::handle(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_FINGERDOWN: finger(event.tfinger, ScriptAction::Down); break;
        case SDL_FINGERMOTION: finger(event.tfinger, ScriptAction::Move); break;
        case SDL_FINGERUP: finger(event.tfinger, ScriptAction::Up); break;
        case SDL_WINDOWEVENT: window(event); break;
        default: forward(event); break;
    }
    return true;
}

void WebInput::poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

}  // namespace platform
