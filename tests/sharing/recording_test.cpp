// Recording of each run and the end-of-run snapshot: only with the player's recording option on
// and a host that records video.
#include <gtest/gtest.h>

#include "sharing/RunRecording.h"
#include "sharing_fixture.h"

namespace {

// The option and the host's support vary independently. The name becomes the last part of the
// test's name, so it has to be made of letters, digits or underscores.
struct RecordingCase {
    const char* name;
    bool option;
    bool support;
};

class RecordingTest : public SharingTest, public ::testing::WithParamInterface<RecordingCase> {
protected:
    // The option is one character of optionDigits, hence '1' or '0' and not a number. updateENV
    // follows once the digit has its new value.
    void prepare() override
    {
        SharingTest::prepare();
        user->optionDigits[kOptionRecord] = GetParam().option ? '1' : '0';
        user->updateENV();
    }
};

TEST_P(RecordingTest, ARunIsRecordedAndSnapshottedOnlyWhenWantedAndPossible)
{
    const RecordingCase& c = GetParam();
    if (c.support) game->hostCallback("EveryPlayRecordSupport");
    game->step();
    const bool wanted = c.option && c.support;
    EXPECT_EQ(RunRecording::isWanted(), wanted);

    startRun();
    // 20 frames are a third of a second, which leaves room for the restart at 0.2 s, or 12 frames.
    game->step(20);
    // Stopped at the start check, started again 0.2 s later.
    EXPECT_EQ(hostCallCount("JavaStopRecording"), wanted ? 1 : 0);
    EXPECT_EQ(hostCallCount("JavaStartRecord"), wanted ? 1 : 0);
    if (wanted) {
        // The counts above can't show the order, so the positions of the two calls in the host's
        // call list are compared.
        const auto& calls = game->hostCalls();
        auto stop = std::find_if(calls.begin(), calls.end(), [](auto& r) { return r.method == "JavaStopRecording"; });
        auto start = std::find_if(calls.begin(), calls.end(), [](auto& r) { return r.method == "JavaStartRecord"; });
        EXPECT_LT(stop, start);
    }

    dieIdle();
    game->step(20);
    EXPECT_EQ(info->snapshotSprite != nullptr, wanted) << "no snapshot nobody can see";
    if (wanted) {
        EXPECT_EQ(info->snapshotSprite->contentSize(), platform::Size(640, 960));
    }
    // Waits at most 20 seconds of game time and leaves early once the results are up.
    for (int i = 0; i < 60 * 20 && !layer()->finishLayer; ++i) game->step();
    ASSERT_NE(layer()->finishLayer, nullptr);
    // The two stops are the one at the start check and the one after the death.
    EXPECT_EQ(hostCallCount("JavaStopRecording"), wanted ? 2 : 0) << "stopped at the end of the run";
}

// All four combinations of the two flags, of which only the first expects a recording.
INSTANTIATE_TEST_SUITE_P(Options, RecordingTest,
                         ::testing::Values(RecordingCase{"OnAndSupported", true, true},
                                           RecordingCase{"OffAndSupported", false, true},
                                           RecordingCase{"OnWithoutSupport", true, false},
                                           RecordingCase{"OffWithoutSupport", false, false}),
                         [](const ::testing::TestParamInfo<RecordingCase>& info) { return info.param.name; });

}  // namespace
