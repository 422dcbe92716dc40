// The browser's way into a session: the canvas presenter, and a loop the browser drives, one
// pass per display frame (emscripten_set_main_loop; the program's main returns at once and the
// page keeps running). The page reads the game's state report through web_write_state.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/runner/Session.h"
#include "platform/runner/SessionLoop.h"
#include "platform/web/WebPresenter.h"

namespace platform {
namespace {

// The running page's one session; the browser's callbacks reach it only through here.
struct WebRun {
    RunOptions options;
    GameEntry game;
    std::unique_ptr<WebPresenter> presenter;
    std::unique_ptr<SessionLoop> loop;
};
WebRun* running = nullptr;

void endRun()
{
    emscripten_cancel_main_loop();
    const int code = running->loop->finish();
    log("session ended with code %d", code);
    delete running;
    running = nullptr;
}

void onDisplayFrame()
{
    if (running && !running->loop->pass()) endRun();
}

// The frame that pauses the game runs before the hidden tab stops the display callbacks.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*)
{
    if (running && event->hidden) {
        running->presenter->runFrameNow();
        onDisplayFrame();
    }
    return EM_FALSE;
}

}  // namespace

int SessionLoop::run(const RunOptions& options, const GameEntry& game)
{
    auto run = std::make_unique<WebRun>();
    run->options = options;
    run->game = game;
    run->presenter = WebPresenter::open(run->options, run->game);
    if (!run->presenter) return Session::kFatal;
    run->loop = std::make_unique<SessionLoop>(run->options, run->game, *run->presenter);
    if (int code = run->loop->start(); code != Session::kOk) return code;
    running = run.release();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_main_loop(onDisplayFrame, 0, EM_FALSE);
    return Session::kOk;
}

}  // namespace platform

// Writes the game's state report (the JSON of --state) to `path`; 0 when written.
extern "C" EMSCRIPTEN_KEEPALIVE int web_write_state(const char* path)
{
    using platform::running;
    if (!running) return 1;
    running->loop->session().writeState(path);
    return 0;
}
