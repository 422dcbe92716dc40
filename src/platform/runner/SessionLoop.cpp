#include "platform/runner/SessionLoop.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/runner/OffscreenPresenter.h"
#include "platform/runner/Session.h"
#include "platform/runner/WindowPresenter.h"

namespace platform {
namespace {

// The --screenshot requests, each taken at most once.
class ScreenshotList {
public:
    explicit ScreenshotList(const std::vector<ScreenshotRequest>& requests) : requests_(requests)
    {
        taken_.assign(requests.size(), false);
    }

    std::vector<std::string> take(int64_t frame)
    {
        std::vector<std::string> due;
        for (size_t i = 0; i < requests_.size(); ++i)
            if (requests_[i].frame == frame) {
                due.push_back(requests_[i].file);
                taken_[i] = true;
            }
        return due;
    }

    // A picture whose frame never ran was not written: the run fails.
    void reportMissed(Session& session) const
    {
        for (size_t i = 0; i < requests_.size(); ++i)
            if (!taken_[i])
                session.outputMissed("screenshot " + requests_[i].file + ": frame " +
                                     std::to_string(requests_[i].frame) + " never ran");
    }

private:
    const std::vector<ScreenshotRequest>& requests_;
    std::vector<bool> taken_;
};

// One frame: its inputs, the step, then its pictures and states. False once the run ends.
bool runFrame(Session& session, Presenter& presenter, std::vector<ScriptEvent> inputs, ScreenshotList& shots,
              bool showAnyway)
{
    const int64_t frame = session.frame();
    std::vector<ScriptEvent> events = session.script().take(frame);
    events.insert(events.end(), inputs.begin(), inputs.end());
    std::vector<std::string> pictures = shots.take(frame);
    for (const ScriptEvent& e : events)
        if (e.action == ScriptAction::Screenshot) pictures.push_back(e.text);

    session.step(events);
    if (showAnyway || !pictures.empty()) presenter.show(pictures);

    bool quit = session.quitRequested();
    for (const ScriptEvent& e : events) {
        if (e.action == ScriptAction::State) session.writeState(e.text);
        if (e.action == ScriptAction::Quit) quit = true;
    }
    return !quit;
}

void play(Session& session, Presenter& presenter, const RunOptions& options, ScreenshotList& shots)
{
    for (;;) {
        const int due = presenter.framesDue();
        if (due < 0) return;
        if (due == 0) {
            presenter.idle();
            continue;
        }
        std::vector<ScriptEvent> player = presenter.takeInputs();
        for (int i = 0; i < due; ++i) {
            if (options.headless && session.frame() >= options.frames) return;
            const bool last = i + 1 == due;
            if (!runFrame(session, presenter, i == 0 ? std::move(player) : std::vector<ScriptEvent>{}, shots,
                          last && presenter.showsEveryFrame()))
                return;
        }
    }
}

}  // namespace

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

int SessionLoop::run(const RunOptions& options, const GameEntry& game, Presenter& presenter)
{
    Session session(options, game);
    int code = session.start(presenter.outputSize(), presenter.gameSize(), presenter.openAudio(), presenter.renderer());
    if (code != Session::kOk) return code;
    presenter.attach(session);
    ScreenshotList shots(options.screenshots);
    play(session, presenter, options, shots);
    if (session.script().remaining() > 0)
        log("script: %zu events after the last frame were not played", session.script().remaining());
    shots.reportMissed(session);
    return session.finish();
}

}  // namespace platform
