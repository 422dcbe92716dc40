// The profile's record of the interactive tutorial: one test of "finished" for every screen that
// asks, the completion stored at once, and a profile that scored before the tutorial existed
// counted as finished so it is never sent back through it.
#include "ProfileFixture.h"

using TutorialRecordTest = ProfileTest;

TEST_F(TutorialRecordTest, OnlyAValueAboveOneCountsAsFinished)
{
    struct Case {
        int progress;
        bool finished;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {9, true}, {-3, false}};
    GNUserInfo* info = load();
    for (const Case& c : cases) {
        info->tutorialProgress = c.progress;
        EXPECT_EQ(info->tutorialFinished(), c.finished) << c.progress;
    }
}

TEST_F(TutorialRecordTest, CompletionIsStoredAtOnce)
{
    GNUserInfo* info = load();
    ASSERT_FALSE(info->tutorialFinished());
    info->markTutorialFinished();
    GNUserInfo* again = reload();
    EXPECT_EQ(again->tutorialProgress, GNUserInfo::kTutorialCompleted);
    EXPECT_TRUE(again->tutorialFinished());
}

TEST_F(TutorialRecordTest, AProfileThatScoredBeforeTheTutorialExistedCountsAsFinished)
{
    struct Case {
        const char* name;
        int progress;
        int best;
        int bestRaid;
        int progressAfter;
        bool giftReady;
    };
    const Case cases[] = {
        {"never played", 0, 0, 0, 0, true},           {"scored in a climb", 0, 12, 0, 9, false},
        {"scored in a boss raid", 0, 0, 3, 9, false}, {"half way, scored", 1, 5, 0, 9, false},
        {"finished already", 9, 40, 0, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GNUserInfo* info = load();
        info->tutorialProgress = c.progress;
        info->bestScore = c.best;
        info->bestScoreRaid = c.bestRaid;
        info->updateENV();
        GNUserInfo* again = reload();
        EXPECT_EQ(again->tutorialProgress, c.progressAfter);
        EXPECT_EQ(again->bonusReady, c.giftReady);
        EXPECT_EQ(reload()->tutorialProgress, c.progressAfter) << "the record is in the file";
        GNUserInfo::destroySharedUserInfo();
        std::remove(savePath().c_str());
    }
}
