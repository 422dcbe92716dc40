// A run recorded by a real headless session of the built-in player is accepted by the check with
// its own score, and refused when its score, mode, start or inputs are changed.
#include <gtest/gtest.h>

#include <vector>

#include "app/SkyvaultEntry.h"
#include "board/RunCheck.h"
#include "harness/ScratchDir.h"
#include "platform/runner/Runner.h"
#include "play/RunRecord.h"

namespace {

// The session is played once for the whole suite, and the tests share its finished runs. They only
// read that list and put their changes into copies, so the order in which they run does not
// matter.
class RunCheckTest : public ::testing::Test {
protected:
    // The listener has to be set before the game starts, because runs reach the list only through
    // it. It is cleared afterwards so that a later game in the same process cannot add to the list
    // while tests read it.
    static void SetUpTestSuite()
    {
        const ScratchDir data("run-check");
        RunRecord::setListener([](const FinishedRun& run) { runs().push_back(run); });
        platform::GameEntry game = skyvaultEntry();
        game.useBoard = nullptr;
        platform::runGame({"--headless", "--autoplay", "--frames", "20000", "--seed", "1", "--clock", "1799020800",
                           "--data-dir", data.path(), "--content", SKYVAULT_CONTENT_DIR},
                          game);
        RunRecord::setListener(nullptr);
    }
    // The list is built on first use and returned by reference, so the listener and the tests work
    // on the same vector.
    static std::vector<FinishedRun>& runs()
    {
        static std::vector<FinishedRun> finished;
        return finished;
    }
    // Changes the first occurrence only. Text without the marker comes back unchanged, so a case
    // whose marker is absent from the record would submit the genuine run and fail its test
    // instead of passing unnoticed.
    static std::string replaced(std::string text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }
};

TEST_F(RunCheckTest, EveryRunOfASessionIsAcceptedWithItsScore)
{
    // Without this the loop below would pass on an empty list.
    ASSERT_GE(runs().size(), 2u) << "the first run and one on a rebuilt play scene";
    for (const FinishedRun& run : runs()) {
        const RunVerdict verdict = checkRun(run.record, run.score, run.mode, SKYVAULT_CONTENT_DIR);
        EXPECT_TRUE(verdict.accepted) << verdict.reason;
        EXPECT_EQ(verdict.score, run.score);
        EXPECT_EQ(verdict.mode, "normal");
    }
}

TEST_F(RunCheckTest, AChangedScoreModeOrStartIsRefused)
{
    ASSERT_FALSE(runs().empty());
    const FinishedRun& run = runs().front();
    struct Case {
        const char* what;
        std::string record;
        int score;
        std::string mode;
    };
    // Each case departs from an accepted run in one respect. Replacing "# seed " with "# seed 1"
    // puts a digit in front of the recorded value, so a seed of 5 would become 15 and the line
    // still reads as a number.
    const Case cases[] = {
        {"raised score", run.record, run.score + 1, run.mode},
        {"other mode", run.record, run.score, "raid"},
        {"other seed", replaced(run.record, "# seed ", "# seed 1"), run.score, run.mode},
        {"other difficulty", replaced(run.record, "difficulty 0", "difficulty 2"), run.score, run.mode},
        {"no end", replaced(run.record, " quit\n", "\n"), run.score, run.mode},
    };
    for (const Case& c : cases) {
        const RunVerdict verdict = checkRun(c.record, c.score, c.mode, SKYVAULT_CONTENT_DIR);
        EXPECT_FALSE(verdict.accepted) << c.what;
        EXPECT_FALSE(verdict.reason.empty()) << c.what;
    }
}

TEST_F(RunCheckTest, RecordsThatCannotBePlayedAreNamedWithoutPlaying)
{
    ASSERT_FALSE(runs().empty());
    const std::string& record = runs().front().record;
    struct Case {
        std::string record;
        std::string mode;
        const char* reasonHas;
    };
    // The month 13 fails as a mode, while the well-formed daily date gets past that and fails on
    // the day. The two lines appended to the record fail differently: one does not parse, the
    // other asks for an output.
    const Case cases[] = {
        {record, "hard", "unknown mode"},
        {record, "daily/2027-13-01", "unknown mode"},
        {"", "normal", "seed"},
        {replaced(record, "version " + RunRecord::version(), "version 0.0.9"), "normal", "version 0.0.9"},
        {replaced(record, "# start ", "# begin "), "normal", "start"},
        {replaced(record, "# content ", "# content 0"), "normal", "content pack 0"},
        {record + "zz fly\n", "normal", "parse"},
        {record + "9 state /tmp/s.json\n", "normal", "outputs"},
        {record, "daily/2027-01-04", "day"},
    };
    for (const Case& c : cases) {
        // An empty problem fails here too, since find cannot locate a non-empty text in it.
        const std::string problem = recordProblem(c.record, c.mode, SKYVAULT_CONTENT_DIR);
        EXPECT_NE(problem.find(c.reasonHas), std::string::npos) << problem;
    }
    // The unchanged record has no problem, which shows that the refusals above come from the
    // changes made.
    EXPECT_EQ(recordProblem(record, "normal", SKYVAULT_CONTENT_DIR), "");
}

}  // namespace
