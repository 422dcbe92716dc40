/*
 * Records a run from its start so that it can be told to a listener as text. begin puts back any
 * choices borrowed by an earlier daily run, prepares a requested daily and marks the place on the
 * input tape. finish joins the start's header, the tape since the mark and a closing line, and
 * hands the result over once. Everything is kept in one object inside the game state, made on
 * first use.
 */
#include "play/RunRecord.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "common/GameState.h"
#include "platform/core/UtcDay.h"
#include "platform/director/Director.h"
#include "platform/files/ContentDigest.h"
#include "platform/files/Resources.h"
#include "platform/input/InputTape.h"
#include "play/PlayGlobals.h"
#include "profile/GNUserInfo.h"

namespace {

// The player's own choices, kept while a daily scene plays with the shared defaults.
struct Selections {
    int hero = 0;
    int randomHero = 0;
    int difficulty = 0;
    int gameMode = 0;
    char boosts[GNUserInfo::kDigitStringLength + 1] = {};
};

}  // namespace

// The run record's part of the game state.
struct RunRecordState {
    RunStart start;
    bool recording = false;
    // Holds for one scene: the next begin takes the request and clears it.
    bool dailyRequested = false;
    // Filled only while the daily defaults stand in for the player's choices.
    std::optional<Selections> stash;
    RunRecord::Listener listener;
};

namespace {

RunRecordState& state()
{
    StatePart<RunRecordState>& part = gameState().runRecord;
    // The deleter is stored with the object, so the game state can free it without knowing its
    // type.
    if (!part.object) part = {new RunRecordState(), [](RunRecordState*& s) { delete std::exchange(s, nullptr); }};
    return *part.object;
}

void restoreSelections(GNUserInfo& user, const Selections& own)
{
    user.holdWrites();
    user.randomHero = own.randomHero;
    user.updateENR();
    user.selectedDifficulty = own.difficulty;
    user.gameMode = own.gameMode;
    user.updateENV();
    user.UpdateChar(own.hero);
    for (int i = 0; i < 4; ++i) user.UpdateBoostOn(i, own.boosts[i] == '0' ? 0 : 1);
    user.releaseWrites();
}

// In memory only: whatever is saved during the daily run is put right by restoreSelections.
void useDailyDefaults(GNUserInfo& user)
{
    Selections own;
    own.hero = user.selectedHero;
    own.randomHero = user.randomHero;
    own.difficulty = user.selectedDifficulty;
    own.gameMode = user.gameMode;
    // Copies the terminator too, so both arrays need the full digit string length plus one.
    std::memcpy(own.boosts, user.boostDigits, sizeof own.boosts);
    state().stash = own;
    user.selectedHero = 0;
    user.randomHero = 0;
    user.selectedDifficulty = 0;
    user.gameMode = 0;
    for (int i = 0; i < 4; ++i) user.boostDigits[i] = '0';
}

}  // namespace

void RunRecord::begin()
{
    RunRecordState& s = state();
    platform::Director& director = platform::Director::get();
    GNUserInfo* user = GNUserInfo::sharedUserInfo();
    // Must come before a new daily is set up. With two dailies in a row, the second would
    // otherwise stash the defaults of the first, and the player's own hero would be lost.
    if (s.stash) {
        restoreSelections(*user, *s.stash);
        s.stash.reset();
    }
    std::string daily;
    if (s.dailyRequested) {
        s.dailyRequested = false;
        daily = platform::utcDay(director.clock().seconds());
        director.random().seed(RunStart::dailySeed(daily));
        useDailyDefaults(*user);
    }
    // Captured after the daily setup, so whatever it reads already has the daily's seed and
    // defaults.
    s.start = RunStart::capture(version());
    s.start.daily = daily;
    // A continued run joins an earlier one midway, so it is not recorded.
    s.recording = user->continuePending != 1;
    director.tape().mark(director.frameCount());
}

void RunRecord::finish(int score, int gameMode)
{
    RunRecordState& s = state();
    if (!s.recording || _gIsInteractTutorial || !s.listener) return;
    // A second finish in the same scene then reports nothing.
    s.recording = false;
    platform::Director& director = platform::Director::get();
    const platform::InputTape& tape = director.tape();
    FinishedRun run;
    run.score = score;
    // Counted from the mark: frame count 500 with the mark at 100 gives 399. The casts keep the
    // subtraction signed.
    run.endFrame = int64_t(director.frameCount()) - 1 - int64_t(tape.markFrame());
    // A daily run is named by its day, whatever the game mode.
    run.mode = !s.start.daily.empty() ? "daily/" + s.start.daily : gameMode == 1 ? "raid" : "normal";
    // Named once, when the first run is told: reading the whole pack costs a few milliseconds.
    static const std::string content = platform::contentDigest(director.resources().searchPaths());
    s.start.content = content;
    s.start.firstFrameSeed = platform::Random::seedReaching(tape.firstRandomState());
    run.record = s.start.header() + tape.text() + std::to_string(run.endFrame) + " quit\n";
    s.listener(run);
}

void RunRecord::setListener(Listener listener)
{
    state().listener = std::move(listener);
}

void RunRecord::requestDaily()
{
    state().dailyRequested = true;
}

bool RunRecord::isDaily()
{
    return !state().start.daily.empty();
}

void RunRecord::reset()
{
    // Drops the listener and a waiting daily request as well; the next call starts with a fresh
    // object.
    gameState().runRecord.reset();
}
