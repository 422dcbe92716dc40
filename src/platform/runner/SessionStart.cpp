// The desktop's way into a session: a window, or the offscreen picture for --headless.
#include <memory>

#include "platform/runner/OffscreenPresenter.h"
#include "platform/runner/Session.h"
#include "platform/runner/SessionLoop.h"
#include "platform/runner/WindowPresenter.h"

namespace platform {

int SessionLoop::run(const RunOptions& options, const GameEntry& game)
{
    std::unique_ptr<Presenter> presenter;
    if (options.headless)
        presenter = OffscreenPresenter::open(options, game);
    else
        presenter = WindowPresenter::open(options, game);
    if (!presenter) return Session::kFatal;
    return run(options, game, *presenter);
}

}  // namespace platform
