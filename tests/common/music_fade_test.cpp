/*
 * Checks that a per-frame step moves the music volume towards `_gTargetVolume` without passing it,
 * and stops once it is there. Each test starts from a reset director with the volume at 1 and runs
 * `stepMusicFade` frame by frame; the recorded audio calls show whether a frame touched the volume
 * at all.
 */
#include <gtest/gtest.h>

#include "common/Globals.h"
#include "common/MusicFade.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"

namespace {

class MusicFadeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director::get().reset();
        gameState().reset();
        audio().setMusicVolume(1.0f);
        // Recording starts after the volume is set, so that this call is not in the list.
        audio().recordCalls(true);
    }
    void TearDown() override
    {
        audio().recordCalls(false);
        gameState().reset();
    }
    static platform::Audio& audio() { return platform::Director::get().audio(); }

    // Frames until the volume stops changing; fails if it passes the target on the way.
    int fadeFrames(float target)
    {
        _gTargetVolume = target;
        const float start = audio().musicVolume();
        for (int frame = 1; frame <= 200; ++frame) {
            float before = audio().musicVolume();
            stepMusicFade();
            float after = audio().musicVolume();
            if (start > target) {
                EXPECT_GE(after, target);
            } else {
                EXPECT_LE(after, target);
            }
            // The frame that changes nothing is not counted: if frames 1 to 60 move the volume,
            // frame 61 finds it still and 60 is returned.
            if (after == before) return frame - 1;
        }
        return -1;
    }
};

TEST_F(MusicFadeTest, FullFadeTakesAboutOneSecondAndStopsAtTheTarget)
{
    int down = fadeFrames(0.0f);
    EXPECT_GE(down, 60);
    EXPECT_LE(down, 61);
    EXPECT_EQ(audio().musicVolume(), 0.0f);

    int up = fadeFrames(1.0f);
    EXPECT_GE(up, 60);
    EXPECT_LE(up, 61);
    EXPECT_EQ(audio().musicVolume(), 1.0f);
}

TEST_F(MusicFadeTest, PartialTargetIsReachedExactly)
{
    fadeFrames(0.5f);
    // Repeated float steps need not add up to exactly 0.5, so the last one has to land on the
    // target itself.
    EXPECT_EQ(audio().musicVolume(), 0.5f);
}

TEST_F(MusicFadeTest, AtTheTargetNothingIsSet)
{
    size_t calls = audio().recordedCalls().size();
    stepMusicFade();
    EXPECT_EQ(audio().recordedCalls().size(), calls);
}

TEST_F(MusicFadeTest, MusicOptionOffLeavesTheVolumeAlone)
{
    _gIsOption[1] = false;
    audio().setMusicVolume(0.0f);
    size_t calls = audio().recordedCalls().size();
    _gTargetVolume = 1.0f;
    for (int i = 0; i < 30; ++i) stepMusicFade();
    EXPECT_EQ(audio().musicVolume(), 0.0f);
    EXPECT_EQ(audio().recordedCalls().size(), calls);
}

}  // namespace
