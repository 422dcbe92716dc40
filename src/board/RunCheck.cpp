/*
 * Decides whether a record proves its claimed score by playing it again in the headless game.
 * recordProblem() turns down, without a replay, records of another version, content pack or day.
 * checkRun() then restores the recorded start, feeds in the events at their frames and compares
 * end frame, mode and score with the claim. The game lives in process-wide singletons, so two
 * replays must not overlap in one process; forgetGame() clears up before and after each.
 */
#include "board/RunCheck.h"

#include <map>
#include <mutex>
#include <optional>

#include "app/AutoPlayer.h"
#include "app/GameReset.h"
#include "app/HostCallbacks.h"
#include "app/Launch.h"
#include "app/SkyvaultEntry.h"
#include "common/Globals.h"
#include "platform/director/Director.h"
#include "platform/files/ContentDigest.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"
#include "platform/host/HostBridge.h"
#include "platform/input/InputTape.h"
#include "platform/runner/AppEvents.h"
#include "platform/runner/InputRouter.h"
#include "platform/runner/Script.h"
#include "play/RunRecord.h"
#include "play/RunStart.h"
#include "profile/GNUserInfo.h"

namespace {

// Each frame advances the game by this fixed step, however long it takes to compute: frame 600 is
// 10 seconds of game time on any machine.
constexpr double kFrame = 1.0 / 60.0;
// Replays keep their profile in memory: nothing of a check reaches the disk.
constexpr const char* kReplayFolder = "/skyvault-replay/";

// The host of a replay answers nothing by itself: its answers are lines of the record.
class QuietShell : public platform::HostShell {
public:
    bool handle(const std::string&, const std::string&, const std::vector<platform::HostArg>&) override { return true; }
};

void forgetGame()
{
    platform::Director::get().resetKeepingContent();
    platform::AppEvents::get().clear();
    forgetGameObjects();
}

// A game as a fresh program would start it, headless, with its profile in memory.
void freshGame(const std::string& content)
{
    forgetGame();
    platform::Director& director = platform::Director::get();
    platform::keepFilesInMemory(kReplayFolder);
    platform::setWritablePath(kReplayFolder);
    director.resources().setSearchPaths({content});
    director.setWindowSize(kDesignSize);
    director.tape().setDesignSize(kDesignSize);
    director.setHeadless(true);
    director.host().setShell(std::make_unique<QuietShell>());
}

// `day` stays empty for the plain modes, and recordProblem() relies on that. For a daily mode it
// is the text after the six characters of "daily/", valid only if dailySeed() gives it a seed
// other than 0.
bool validMode(const std::string& mode, std::string& day)
{
    if (mode == "normal" || mode == "raid") return true;
    if (mode.rfind("daily/", 0) != 0) return false;
    day = mode.substr(6);
    return RunStart::dailySeed(day) != 0;
}

}  // namespace

bool isBoardMode(const std::string& mode)
{
    std::string day;
    return validMode(mode, day);
}

// The digest is computed once per directory, so a pack changed while the program runs keeps its
// old one. The lock is held meanwhile, which makes a second caller wait instead of computing it
// too. The reference stays valid because map entries do not move and none is erased.
const std::string& packDigest(const std::string& dir)
{
    static std::mutex mutex;
    static std::map<std::string, std::string> digests;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = digests.find(dir);
    if (it == digests.end()) it = digests.emplace(dir, platform::contentDigest({dir})).first;
    return it->second;
}

std::string recordProblem(const std::string& record, const std::string& mode, const std::string& content,
                          const RunCheckLimits& limits)
{
    std::string day;
    if (!validMode(mode, day)) return "unknown mode '" + mode + "'";
    std::string reason;
    std::optional<RunStart> start = RunStart::parse(record, reason);
    if (!start) {
        // An older or newer game writes other lines; say so rather than what is missing.
        if (!reason.empty() && record.rfind("# seed ", 0) == 0 && record.find(" version ") != std::string::npos) {
            // 9 is the length of " version ". In "# seed 5 version 1.4" the match is at 8, so v is
            // 17 and the version runs from there to the next space, newline or the end of the
            // text.
            const size_t v = record.find(" version ") + 9;
            const std::string version = record.substr(v, record.find_first_of(" \n", v) - v);
            if (version != RunRecord::version())
                return "record is of version " + version + ", the board checks " + RunRecord::version();
        }
        return reason;
    }
    if (start->version != RunRecord::version())
        return "record is of version " + start->version + ", the board checks " + RunRecord::version();
    if (start->content != packDigest(content))
        return "record is of content pack " + start->content + ", the board checks " + packDigest(content);
    // `day` is empty for normal and raid, so a daily record cannot go to those boards, nor a plain
    // record to a daily one.
    if (start->daily != day) return "record's day does not match the mode";
    if (!day.empty() && (start->seed != RunStart::dailySeed(day) || !start->isDailyDefault()))
        return "daily run does not start from the day's state";
    std::string error;
    std::optional<platform::Script> script = platform::Script::parse(record, skyvaultHostNames(), error);
    if (!script) return "record does not parse: " + error;
    // checkRun() takes the frame of the last event as the end of the run, so that event must be
    // the Quit.
    if (script->events.empty() || script->events.back().action != platform::ScriptAction::Quit)
        return "record does not end";
    for (const platform::ScriptEvent& e : script->events)
        if (e.action == platform::ScriptAction::Screenshot || e.action == platform::ScriptAction::State)
            return "record asks for outputs";
    if (script->events.back().frame > limits.maxFrames) return "record is longer than a run may be";
    return {};
}

// Plays one run with the automatic player and drops its result. What resetKeepingContent() retains
// can then serve later games of this process and the children forked from it. A run that does not
// finish is given up after 20000 frames, about 333 seconds of game time.
void warmUp(const std::string& content)
{
    constexpr int kMostFrames = 20000;
    freshGame(content);
    RunStart start;
    start.tutorialProgress = GNUserInfo::kTutorialCompleted;
    start.unlocks = std::string(GNUserInfo::kUnlockDigitCount, '0');
    start.unlocks[0] = '1';
    start.options = std::string(kOptionCount, '0');
    start.apply(*GNUserInfo::sharedUserInfo());
    bool finished = false;
    RunRecord::setListener([&](const FinishedRun&) { finished = true; });
    launch();
    AutoPlayer player;
    for (int frame = 0; frame < kMostFrames && !finished; ++frame) {
        player.tick();
        platform::Director::get().tick(kFrame, false);
    }
    forgetGame();
    platform::keepFilesInMemory("");
}

RunVerdict checkRun(const std::string& record, int claimedScore, const std::string& mode, const std::string& content,
                    const RunCheckLimits& limits)
{
    RunVerdict verdict;
    if (std::string problem = recordProblem(record, mode, content, limits); !problem.empty()) {
        verdict.reason = problem;
        return verdict;
    }
    // recordProblem() has already parsed the same text in both ways, so neither optional can be
    // empty here.
    std::string ignored;
    const RunStart start = *RunStart::parse(record, ignored);
    platform::Script script = *platform::Script::parse(record, skyvaultHostNames(), ignored);
    // A thumbnail path names a file of the player's machine: the replay reads none of the board's.
    for (platform::ScriptEvent& e : script.events)
        if (e.action == platform::ScriptAction::Host && e.name == skyvaultHostNames().thumbnailTaken) e.text.clear();
    const int64_t endFrame = script.events.back().frame;

    platform::Director& director = platform::Director::get();
    freshGame(content);
    start.apply(*GNUserInfo::sharedUserInfo());
    // Seed and clock come before launch(), because whatever the game draws while building its
    // scene must match the recorded run.
    director.random().seed(start.seed);
    director.clock().setVirtual(start.clock);

    std::optional<FinishedRun> finished;
    RunRecord::setListener([&](const FinishedRun& run) { finished = run; });
    // The day's scene is built as the title's daily entry builds it.
    if (!start.daily.empty()) RunRecord::requestDaily();
    launch();
    // A scene built inside a frame lets the rest of that frame draw before its own first frame.
    director.random().seed(start.firstFrameSeed);

    platform::InputRouter router(kDesignSize, skyvaultHostNames());
    size_t next = 0;
    // `next` goes through the events once, so they must be in frame order: one with an earlier
    // frame than its predecessor would never match and would hold back all after it. Events at
    // frames 0, 0 and 7 give two inputs before the first tick, none for frames 1 to 6, then one.
    for (int64_t frame = 0; frame <= endFrame && !finished; ++frame) {
        std::vector<platform::ScriptEvent> inputs;
        for (; next < script.events.size() && script.events[next].frame == frame; ++next)
            inputs.push_back(script.events[next]);
        router.inject(inputs);
        director.tick(kFrame, false);
    }
    forgetGame();
    platform::keepFilesInMemory("");

    if (!finished) {
        verdict.reason = "the run does not end where its record does";
        return verdict;
    }
    verdict.score = finished->score;
    verdict.mode = finished->mode;
    // The first mismatch gives the reason. The end frame must match exactly: a run that ends at
    // 899 under a record that quits at 900 is rejected even if its score is right. Score and mode
    // are already set, so a rejected verdict shows them too.
    if (finished->endFrame != endFrame)
        verdict.reason = "the run ends at frame " + std::to_string(finished->endFrame) + ", its record at " +
                         std::to_string(endFrame);
    else if (finished->mode != mode)
        verdict.reason = "the run is a " + finished->mode + " run, not " + mode;
    else if (finished->score != claimedScore)
        verdict.reason = "the run scores " + std::to_string(finished->score) + ", not " + std::to_string(claimedScore);
    else
        verdict.accepted = true;
    return verdict;
}
