/*
 * Runs the game on an SDL window that is the page's canvas. open() builds the window, renderer and
 * canvas, and attach() then adds the session and the input, which must exist before framesDue(),
 * takeInputs(), show() or idle() is called. framesDue() polls the input and turns the time since
 * its last call into a number of steps; show() draws the running scene and the host's cards
 * through the canvas and presents them.
 */
#include "platform/web/WebPresenter.h"

#include <SDL.h>
#include <emscripten.h>

#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/runner/AdvertCard.h"
#include "platform/runner/HostRelay.h"
#include "platform/runner/LeaderboardPanel.h"
#include "platform/runner/Session.h"
#include "platform/runner/Viewport.h"
#include "platform/scene/Scene.h"

namespace platform {

std::unique_ptr<WebPresenter> WebPresenter::open(const RunOptions& options, const GameEntry& game)
{
    // Touches come as touches only; the page's mouse is the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log("cannot start SDL video: %s", SDL_GetError());
        return nullptr;
    }
    // Held by the smart pointer from here on, so each failed return below runs the destructor,
    // which copes with members still null and shuts SDL down.
    std::unique_ptr<WebPresenter> p(new WebPresenter);
    p->game_ = game;
    // The canvas keeps the design's size in pixels; the page scales it to the screen.
    p->size_ = options.windowWidth ? Size(float(*options.windowWidth), float(*options.windowHeight)) : game.designSize;
    p->window_ = SDL_CreateWindow(game.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  int(p->size_.width), int(p->size_.height), 0);
    if (!p->window_) {
        log("cannot open the canvas: %s", SDL_GetError());
        return nullptr;
    }
    p->renderer_ = Renderer::createForWindow(p->window_);
    if (!p->renderer_) return nullptr;
    // From here size_ is the fitted area, which can be smaller than the window when the
    // proportions differ from the design's.
    p->size_ = Viewport::fit(p->size_, game.designSize).size();
    p->canvas_ = std::make_unique<Canvas>(*p->renderer_, p->size_);
    return p;
}

WebPresenter::~WebPresenter()
{
    // The canvas was built on the renderer and the renderer on the window, so they go in the
    // reverse order, with SDL itself last.
    input_.reset();
    canvas_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::unique_ptr<Audio> WebPresenter::openAudio()
{
    std::unique_ptr<Audio> audio = SdlAudio::open();
    if (!audio) audio = std::make_unique<SilentAudio>();
    return audio;
}

void WebPresenter::attach(Session& session)
{
    session_ = &session;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The window is asked for its own size because size_ may have been cut down to the design's
    // shape.
    input_ = std::make_unique<WebInput>(window_, Size(float(w), float(h)), game_.designSize, game_.host,
                                        &session.host().host());
    // The clock starts here, so the first framesDue() does not count the time spent loading.
    lastSeconds_ = emscripten_get_now() / 1000.0;
}

int WebPresenter::framesDue()
{
    input_->poll();
    const double now = emscripten_get_now() / 1000.0;
    const double elapsed = now - lastSeconds_;
    lastSeconds_ = now;
    // A requested frame, or input waiting in a hidden tab, gets exactly one step whatever time has
    // passed. That is how the game hears that it was hidden.
    if (frameNow_ || (input_->hidden() && input_->hasPending())) {
        frameNow_ = false;
        stepper_.restart();
        return 1;
    }
    if (input_->hidden()) {
        // Restarted on each hidden pass, so the time away is not turned into a burst of steps on
        // return.
        stepper_.restart();
        return 0;
    }
    return stepper_.advance(elapsed);
}

std::vector<ScriptEvent> WebPresenter::takeInputs()
{
    return input_->take();
}

void WebPresenter::show(const std::vector<std::string>& pictures)
{
    // A hidden tab is drawn only when a screenshot has been asked for.
    if (input_->hidden() && pictures.empty()) return;
    const Viewport viewport = Viewport::fit(size_, game_.designSize);
    canvas_->begin();
    if (Scene* scene = Director::get().runningScene()) scene->visit(*renderer_, Affine::identity());
    DesktopHost& host = session_->host().host();
    if (host.isShowingAdvert()) drawAdvertCard(*renderer_, host.advertSecondsLeft() / DesktopHost::kAdvertCardSeconds);
    if (host.isShowingLeaderboards()) drawLeaderboardPanel(*renderer_, host.leaderboardPanelLines());
    canvas_->finish(viewport);
    for (const std::string& file : pictures) session_->saveScreenshot(file);
    SDL_RenderPresent(renderer_->sdlRenderer());
}

void WebPresenter::idle()
{
    if (!input_->hidden() && input_->needsRedraw()) show({});
}

}  // namespace platform
