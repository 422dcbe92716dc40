/*
 * Drives two audio backends: SilentAudio, which keeps state and can log or record its calls, and
 * the SDL mixer on a dummy device. The fixture resets the Director and points the resource search
 * path at a scratch folder, where the mixer tests write their WAV files before asking for sounds.
 * Mixer tests are skipped when the device cannot be opened.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "harness/ScratchDir.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"

using namespace platform;

namespace {

// A mono 16-bit WAV of silence, long enough to hold a channel for the whole test.
std::string silentWav(uint32_t samples)
{
    // Writes the lowest byte first, as RIFF wants, whatever the host's byte order: 44100 (0xAC44)
    // becomes 44 AC 00 00. The braces build the string from single characters, so zero bytes are
    // kept.
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Two bytes per sample: 44100 * 30 samples make 2,646,000 bytes, which play for thirty
    // seconds.
    uint32_t dataBytes = samples * 2;
    // The RIFF size leaves out its own first eight bytes, so it is 36 bytes of remaining header
    // plus the data. The rate fields must agree with each other: 44100 samples * 2 bytes = 88200
    // bytes per second.
    return "RIFF" + le32(36 + dataBytes) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(44100) + le32(88200) +
           le16(2) + le16(16) + "data" + le32(dataBytes) + std::string(dataBytes, '\0');
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::get().reset();
        dir_ = scratch_.path();
        // Tests join file names to this path without a separator, so it has to end in a slash.
        ASSERT_FALSE(dir_.empty());
        Director::get().resources().setSearchPaths({dir_});
    }
    void TearDown() override { Director::get().resources().setSearchPaths({}); }

    // The real mixer on SDL's dummy device, so it runs without a sound card.
    std::unique_ptr<Audio> openDummyDevice()
    {
        // Must come before open(), because SDL reads the variable when it starts audio. The last
        // argument replaces a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return SdlAudio::open();
    }

    ScratchDir scratch_{"audio"};
    std::string dir_;
};

}  // namespace

TEST_F(AudioTest, EveryCommandIsLoggedOneLinePerCall)
{
    SilentAudio audio;
    ASSERT_TRUE(audio.setAudioLog(dir_ + "audio.log"));
    audio.playMusic("Play.mp3", true);
    audio.setMusicVolume(0.5f);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    audio.playMusic("Main.mp3", false);
    EXPECT_GT(audio.playEffect("Button.mp3"), 0);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.setEffectsVolume(0.67f);
    audio.stopAllEffects();
    // The two queries add no line to the expected text below: the log holds commands, not
    // questions.
    audio.musicVolume();
    audio.isMusicPlaying();
    EXPECT_EQ(readFile(dir_ + "audio.log"),
              "playMusic Play.mp3 loop=1\n"
              "setMusicVolume 0.500000\n"
              "pauseMusic\n"
              "resumeMusic\n"
              "stopMusic\n"
              "playMusic Main.mp3 loop=0\n"
              "playEffect Button.mp3\n"
              "pauseAllEffects\n"
              "resumeAllEffects\n"
              "setEffectsVolume 0.670000\n"
              "stopAllEffects\n");
}

TEST_F(AudioTest, SilentBackendKeepsTheState)
{
    SilentAudio audio;
    audio.recordCalls(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();  // nothing paused: nothing changes
    EXPECT_FALSE(audio.isMusicPaused());

    audio.playMusic("Main.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.setMusicVolume(0);
    audio.playMusic("Play.mp3", true);  // a new track starts unpaused at the current volume
    EXPECT_EQ(audio.currentMusic(), "Play.mp3");
    EXPECT_FALSE(audio.isMusicPaused());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicVolume(), 0.0f);

    // Fades compare the read-back volume with their target, so it must be the float set.
    for (float v : {0.1f, 1.0f / 3.0f, 0.67f, 0.999f}) {
        // The comparison is exact on purpose. A volume kept in whole steps would fail it: with 128
        // steps, 0.1 would come back as 12 / 128 = 0.09375.
        audio.setMusicVolume(v);
        EXPECT_EQ(audio.musicVolume(), v);
        audio.setEffectsVolume(v);
        EXPECT_EQ(audio.effectsVolume(), v);
    }

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.areEffectsPaused());
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.areEffectsPaused());
    int first = audio.playEffect("Button.mp3");
    // The same sound played twice gets a new, larger id, so the two plays can be told apart.
    EXPECT_GT(audio.playEffect("Button.mp3"), first);

    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // isMusicPlaying was asked before resumeMusic and again after stopMusic, yet neither end of
    // the record shows it. The resumeMusic that changed nothing is recorded all the same.
    EXPECT_EQ(audio.recordedCalls().front(), "resumeMusic");
    EXPECT_EQ(audio.recordedCalls().back(), "stopMusic");
}

TEST_F(AudioTest, AnUnopenableLogFileIsRefused)
{
    SilentAudio audio;
    LogCapture log;
    // The parent folders do not exist, so the file cannot be created. The refusal is a false
    // result plus a single log line.
    EXPECT_FALSE(audio.setAudioLog(dir_ + "no/such/dir/audio.log"));
    EXPECT_EQ(log.lines().size(), 1u);
    audio.playEffect("Button.mp3");  // still works, just unlogged
}

TEST_F(AudioTest, MixerDropsEffectsBeyondItsChannelsAndCachesSounds)
{
    std::unique_ptr<Audio> audio = openDummyDevice();
    if (!audio) GTEST_SKIP() << "SDL's dummy audio device is not available";
    // The sound is asked for as Long.mp3, so the lookup has to accept a .wav with the same base
    // name. Its thirty seconds keep the first channels busy while the loop fills the rest.
    ASSERT_TRUE(writeFileAtomic(dir_ + "Long.wav", silentWav(44100 * 30)));
    for (int i = 0; i < Audio::kEffectChannels; ++i) ASSERT_GT(audio->playEffect("Long.mp3"), 0) << i;
    // With every channel taken the new effect is dropped rather than cutting off an old one, and 0
    // stands for "not played".
    EXPECT_EQ(audio->playEffect("Long.mp3"), 0);
    // Served from the cache: the file is gone, the sound still plays once channels free up.
    ASSERT_EQ(unlink((dir_ + "Long.wav").c_str()), 0);
    audio->stopAllEffects();
    EXPECT_GT(audio->playEffect("Long.mp3"), 0);
}

TEST_F(AudioTest, MixerReportsMissingAndBrokenSoundsOncePerName)
{
    std::unique_ptr<Audio> audio = openDummyDevice();
    if (!audio) GTEST_SKIP() << "SDL's dummy audio device is not available";
    ASSERT_TRUE(writeFileAtomic(dir_ + "Broken.wav", "RIFF this is not audio"));
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio->playEffect("Missing.mp3"), 0);
        EXPECT_EQ(audio->playEffect("Broken.mp3"), 0);
        audio->playMusic("Missing.mp3", true);
        EXPECT_FALSE(audio->isMusicPlaying());
    }
    // Missing.mp3 failed six times, three as an effect and three as music, and still gave one
    // line: both kinds share the once-per-name rule.
    EXPECT_EQ(log.count("Missing.mp3"), 1);
    EXPECT_EQ(log.count("Broken.mp3"), 1);
}

TEST_F(AudioTest, MixerMusicFollowsTheSameStateRules)
{
    std::unique_ptr<Audio> audio = openDummyDevice();
    if (!audio) GTEST_SKIP() << "SDL's dummy audio device is not available";
    ASSERT_TRUE(writeFileAtomic(dir_ + "Main.wav", silentWav(44100 * 30)));
    audio->setMusicVolume(0.25f);
    audio->playMusic("Main.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    // Playing again while paused must clear the pause but keep the volume, which was set before
    // the first track started. 0.25 has an exact float value, yet the rule is the same as for the
    // silent backend.
    audio->playMusic("Main.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->musicVolume(), 0.25f);
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}
