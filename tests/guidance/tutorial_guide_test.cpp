// The guide over the tutorial run: it holds the scene still while it is on screen, cannot be sent
// away in its first 1.2 s, shows its taps with the hand on the side it means, and lets touches
// through to the play layer once it has gone.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/Texture.h"
#include "play/Block.h"
#include "tutorial_fixture.h"

namespace {

// Counted from the moment the guide appears. A test must let this many frames pass before a tap
// that is meant to send the guide away.
constexpr int kPassableFrames = 72;  // 1.2 s
// Counted from the tap that sends the guide away. Until they have passed the guide still counts as
// shown and still swallows taps.
constexpr int kLeaveFrames = 12;     // 0.2 s

// Matches part of a recorded call, so the sound's file name is enough. It tells whether the sound
// was played, not when or how often.
bool played(const GameHarness& game, const std::string& sound)
{
    const std::vector<std::string>& calls = game.audioCalls();
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call.find(sound) != std::string::npos; });
}

}  // namespace

// Each test starts with the pages read and the tutorial run under way, the guide still waiting off
// screen. The order in SetUp matters: the pages open from the title's tap, and they take taps only
// once they have slid in. A fatal failure in SetUp keeps the test's body from running.
class TutorialGuideTest : public TutorialTest {
protected:
    void SetUp() override
    {
        TutorialTest::SetUp();
        ASSERT_TRUE(openPages());
        ASSERT_TRUE(readPages());
        ASSERT_NE(guide(), nullptr);
    }
    // Until the first row passes the centre line and the guide comes in with speech 0.
    bool waitForFirstSpeech()
    {
        // The condition is checked before each frame, so this returns as soon as the guide is
        // shown, and the frame counts in the tests start from there.
        return stepUntil([] { return guide()->isShown; }, 60 * 5);
    }
};

TEST_F(TutorialGuideTest, WaitsOffScreenAtTheRightUntilTheFirstRowComes)
{
    EXPECT_EQ(guide()->zOrder(), 48);
    EXPECT_EQ(guide()->position(), info()->screenCenter);
    // Relative to the panel at the screen's centre: 320 + 320 = 640, the right edge.
    EXPECT_EQ(guide()->guideNode->position(), (platform::Vec2{320, 0}));
    EXPECT_FALSE(guide()->isShown);
    EXPECT_EQ(guide()->speechBubble->scaleX(), 0);
    ASSERT_NE(layer()->guidance->tutorialCoin, nullptr);
    EXPECT_EQ(layer()->guidance->tutorialCoin->zOrder(), 8);
}

TEST_F(TutorialGuideTest, ComesInSpeaksAndHoldsTheSceneStill)
{
    game->clearLog();
    ASSERT_TRUE(waitForFirstSpeech());
    EXPECT_EQ(guide()->talkIndex, gneTKLeftRight);
    EXPECT_TRUE(played(*game, "CF_JPMove.mp3"));
    EXPECT_TRUE(layer()->hero->isPaused());
    EXPECT_TRUE(layer()->lastRowBlocks[0]->isPaused());
    // The guide must keep running while the scene is held, or it could neither slide in nor leave.
    EXPECT_FALSE(guide()->isPaused());

    game->step(60);
    EXPECT_EQ(guide()->guideNode->position(), (platform::Vec2{0, 0}));
    EXPECT_TRUE(played(*game, "ZarizSpeak.mp3"));
    EXPECT_FLOAT_EQ(guide()->speechBubble->scaleX(), 4);
    // All the speech pictures are present at once, and opacity alone picks the one that is seen.
    for (int i = 0; i < gneTKSpeechCount; ++i)
        EXPECT_EQ(guide()->talkPictures[i]->opacity(), i == gneTKLeftRight ? 255 : 0) << i;
}

TEST_F(TutorialGuideTest, TheCoinItSendsTheHeroToIsInSightWhileItSpeaks)
{
    ASSERT_TRUE(waitForFirstSpeech());
    game->step(60);
    ASSERT_TRUE(guide()->isShown);
    const Coin* coin = layer()->guidance->tutorialCoin;
    EXPECT_EQ(coin->state, gneCSInPlay);
    EXPECT_TRUE(coin->isVisible());
    // Unlike the hero and the row, the coin is not held while the guide speaks.
    EXPECT_FALSE(coin->isPaused());
    EXPECT_EQ(coin->skin->opacity(), 255);
    EXPECT_FLOAT_EQ(coin->position().x, 64) << "the first coin waits in column 0";
}

TEST_F(TutorialGuideTest, CannotBeSentAwayInItsFirstMomentAndSwallowsEveryTap)
{
    ASSERT_TRUE(waitForFirstSpeech());
    const int column = layer()->hero->targetColumn;
    // With the 10 frames after the tap this makes 40 since the guide came, well short of the 72 it
    // must stay.
    game->step(30);
    game->tap(kHandLeft);
    game->step(10);
    EXPECT_TRUE(guide()->isShown) << "a tap before 1.2 s does not send the guide away";
    EXPECT_EQ(layer()->hero->targetColumn, column) << "and the hero did not move";

    // Now 40 + 72 = 112 frames have passed, so the next tap is accepted.
    game->step(kPassableFrames);
    game->tap(kHandLeft);
    // Two frames into the 12 of the exit, the guide is on its way out but not yet gone.
    game->step(2);
    EXPECT_TRUE(guide()->isShown) << "still swallowing while it leaves";
    EXPECT_EQ(layer()->hero->targetColumn, column);
    game->step(kLeaveFrames);
    EXPECT_FALSE(guide()->isShown);
    EXPECT_FALSE(layer()->hero->isPaused());

    game->tap(kHandLeft);
    game->step(2);
    EXPECT_EQ(layer()->hero->targetColumn, column - 1) << "taps reach the play layer again";
}

TEST_F(TutorialGuideTest, TheHandShowsTheTapsOfEachSpeech)
{
    struct Shown {
        // The side of the tap, and the frame after appear() at which the hand is fully opaque
        // there.
        bool left;
        int frame;
    };
    struct Case {
        int talkIndex;
        std::vector<Shown> taps;
    };
    const Case cases[] = {
        {gneTKLeftRight, {{true, 48}, {true, 96}, {false, 108}, {false, 156}}},
        {gneTKClimbLeft, {{true, 60}}},
        {gneTKClimbRight, {{false, 60}, {false, 102}}},
        {gneTKAwakenLeft, {{true, 60}, {true, 102}, {true, 144}}},
        {gneTKDone, {}},
        {gneTKDied, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talkIndex);
        Tutorial* panel = guide();
        // The speech is chosen before appear(), which brings the guide in with it. Setting both by
        // hand tries each speech without playing up to it.
        panel->talkIndex = c.talkIndex;
        panel->appear();
        std::vector<Shown> seen;
        uint8_t before = panel->hands[0]->opacity();
        // Runs on past the last expected tap, at frame 156, so that one too many would be caught
        // as well.
        for (int frame = 1; frame <= 200; ++frame) {
            game->step();
            const uint8_t now = panel->hands[0]->opacity();
            // Counts only the frame on which the hand becomes fully opaque, so a tap held for
            // several frames is entered once.
            if (now == 255 && before != 255) {
                const platform::Vec2 at = panel->hands[0]->position();
                // Relative to the screen's centre, so the left hand is at 320 - 160 = 160 and 480
                // - 240 = 240, the same point as kHandLeft. The hand's own side picks the expected
                // x; whether it is the right side is checked against the table below.
                EXPECT_EQ(at, (platform::Vec2{at.x < 0 ? -160.0f : 160.0f, -240}));
                EXPECT_EQ(panel->hands[0]->isFlipX(), at.x < 0);
                seen.push_back({at.x < 0, frame});
            }
            before = now;
        }
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(seen.size(), c.taps.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].left, c.taps[i].left) << i;
            EXPECT_NEAR(seen[i].frame, c.taps[i].frame, 2) << i;
        }
    }
}

TEST_F(TutorialGuideTest, SpeechPicturesAreInThePlayersLanguage)
{
    const std::pair<int, const char*> cases[] = {{0, "_en.png"}, {8, "_kr.png"}};
    for (const auto& [language, suffix] : cases) {
        GameHarness::Options options;
        options.language = language;
        // The guide already exists on a new player's title, so its pictures can be checked without
        // starting the run.
        launch(options);
        ASSERT_NE(guide(), nullptr);
        for (int i = 0; i < gneTKSpeechCount; ++i) {
            platform::Texture* texture = guide()->talkPictures[i]->texture();
            ASSERT_NE(texture, nullptr);
            // Speech 1 in Korean, for example, must come from zip_talk_1_kr.png.
            EXPECT_NE(texture->name().find("zip_talk_" + std::to_string(i) + suffix), std::string::npos)
                << texture->name();
        }
        for (platform::Sprite* hand : guide()->hands) EXPECT_NE(hand->spriteFrame(), nullptr);
        for (platform::Sprite* ripple : guide()->ripples) EXPECT_NE(ripple->spriteFrame(), nullptr);
    }
}

// A death just after the guide was sent away: the exit's pending pass of touches must not leave
// the death guide on screen unable to take the tap that tries the tutorial again.
TEST_F(TutorialGuideTest, ADeathRightAfterADismissalStillGetsItsGuide)
{
    ASSERT_TRUE(waitForFirstSpeech());
    game->step(kPassableFrames + 5);
    game->tap(kCentreTap);
    // Three frames into the exit's 12, so the death falls while the guide is still leaving.
    game->step(3);
    layer()->TutorialDie();
    // Twice the length of the exit, so whatever the first dismissal left pending has had its time
    // to act on the new guide.
    game->step(kLeaveFrames * 2);
    EXPECT_TRUE(guide()->isShown);
    EXPECT_TRUE(layer()->hero->isPaused());
    // The death guide has a first moment of its own in which it cannot be sent away, so the wait
    // starts again.
    game->step(kPassableFrames);
    // Read before the tap, so that the check sees exactly one more try.
    const int tries = _gTutorialTries;
    game->tap(kCentreTap);
    ASSERT_TRUE(stepUntil([tries] { return _gTutorialTries == tries + 1; }, 60)) << "the tutorial is tried again";
    game->step(kLeaveFrames);
    EXPECT_FALSE(guide()->isShown);
    EXPECT_FALSE(layer()->hero->isPaused());
}
