/*
 * Drives a Session at the pace its presenter sets. run() goes through start(), pass() until it
 * returns false, then finish(); a failed start skips the rest. Each pass asks the presenter how
 * many frames are due and hands them to runFrame(), which joins the script's events to the
 * player's, steps the session, then has pictures shown and states written. The options are held by
 * reference here and in the screenshot list, so they must outlive the loop.
 */
#include "platform/runner/SessionLoop.h"

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/runner/Presenter.h"
#include "platform/runner/Session.h"

namespace platform {

// The --screenshot requests, each taken at most once.
class SessionLoop::ScreenshotList {
public:
    explicit ScreenshotList(const std::vector<ScreenshotRequest>& requests) : requests_(requests)
    {
        taken_.assign(requests.size(), false);
    }

    std::vector<std::string> take(int64_t frame)
    {
        // Several requests may name the same frame; they come back together, in the order they
        // were given.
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
    // Refers to the caller's list; taken_ runs parallel to it by index, so the list must not
    // change.
    const std::vector<ScreenshotRequest>& requests_;
    std::vector<bool> taken_;
};

SessionLoop::SessionLoop(const RunOptions& options, const GameEntry& game, Presenter& presenter)
    : options_(options),
      presenter_(presenter),
      session_(std::make_unique<Session>(options, game)),
      shots_(std::make_unique<ScreenshotList>(options.screenshots))
{
}

// Defined here because the header only declares Session and ScreenshotList, and unique_ptr needs
// the whole type to delete them.
SessionLoop::~SessionLoop() = default;

int SessionLoop::start()
{
    const int code =
        session_->start(presenter_.outputSize(), presenter_.gameSize(), presenter_.openAudio(), presenter_.renderer());
    // The presenter is attached only to a session that started, since it may reach for the
    // session's host at once.
    if (code == Session::kOk) presenter_.attach(*session_);
    return code;
}

// One frame: its inputs, the step, then its pictures and states. False once the run ends.
bool SessionLoop::runFrame(std::vector<ScriptEvent> inputs, bool showAnyway)
{
    Session& session = *session_;
    // Read before the step, so that script events and picture requests go by the number of the
    // frame about to run.
    const int64_t frame = session.frame();
    std::vector<ScriptEvent> events = session.script().take(frame);
    // The script's events go first, ahead of the player's in the same frame.
    events.insert(events.end(), inputs.begin(), inputs.end());
    std::vector<std::string> pictures = shots_->take(frame);
    for (const ScriptEvent& e : events)
        if (e.action == ScriptAction::Screenshot) pictures.push_back(e.text);

    session.step(events);
    // A requested picture forces a draw even in the middle of a batch of due frames.
    if (showAnyway || !pictures.empty()) presenter_.show(pictures);

    bool quit = session.quitRequested();
    // States are written after the step, so they hold the frame's result. A Quit doesn't stop the
    // loop: a State behind it in the same frame is still written.
    for (const ScriptEvent& e : events) {
        if (e.action == ScriptAction::State) session.writeState(e.text);
        if (e.action == ScriptAction::Quit) quit = true;
    }
    return !quit;
}

bool SessionLoop::pass()
{
    const int due = presenter_.framesDue();
    // A negative count is the presenter's sign that its output has closed.
    if (due < 0) return false;
    if (due == 0) {
        presenter_.idle();
        return true;
    }
    // Taken only when a frame is due, so with none due the inputs stay with the presenter.
    std::vector<ScriptEvent> player = presenter_.takeInputs();
    for (int i = 0; i < due; ++i) {
        if (options_.headless && session_->frame() >= options_.frames) return false;
        // With three frames due, only the third asks to be shown, and the first alone gets the
        // player's inputs.
        const bool last = i + 1 == due;
        if (!runFrame(i == 0 ? std::move(player) : std::vector<ScriptEvent>{}, last && presenter_.showsEveryFrame()))
            return false;
    }
    return true;
}

int SessionLoop::finish()
{
    if (session_->script().remaining() > 0)
        log("script: %zu events after the last frame were not played", session_->script().remaining());
    // Must come before the session's finish(), whose exit code reflects the missed outputs.
    shots_->reportMissed(*session_);
    return session_->finish();
}

int SessionLoop::run(const RunOptions& options, const GameEntry& game, Presenter& presenter)
{
    SessionLoop loop(options, game, presenter);
    if (int code = loop.start(); code != Session::kOk) return code;
    while (loop.pass()) {
    }
    return loop.finish();
}

}  // namespace platform
