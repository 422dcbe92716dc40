// Music and sound effects. SdlAudio plays through SDL2_mixer; SilentAudio plays nothing (no
// device, headless) but keeps the same state. Every backend can log each call to --audio-log.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// This class keeps the state (volumes, paused flags, current music) and writes the audio log;
// backends only override the protected hooks that make sound.
//
// Audio log: one line per command, in call order (queries are not logged):
//   "playMusic Play.mp3 loop=1"   "stopMusic"   "pauseMusic"   "resumeMusic"
//   "setMusicVolume 0.500000"     (printf "%f" of the float given)
//   "playEffect Button.mp3"       "pauseAllEffects"   "resumeAllEffects"   "stopAllEffects"
//   "setEffectsVolume 0.670000"
class Audio {
public:
    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    virtual ~Audio();

    // --- music: one track at a time -------------------------------------------------------
    // Starts unpaused at the current volume, replacing any track (paused or not).
    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();  // nothing happens unless the music is paused
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }  // exactly the value last set
    // A track is started, not stopped, not finished and not paused.
    bool isMusicPlaying() const;
    bool isMusicPaused() const { return musicPaused_; }
    const std::string& currentMusic() const { return music_; }

    // --- effects: each played once ----------------------------------------------------------
    // An id above 0, or 0 when nothing plays (missing file, every channel busy).
    int playEffect(const std::string& name);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);  // playing and future effects
    float effectsVolume() const { return effectsVolume_; }
    bool areEffectsPaused() const { return effectsPaused_; }

    // --- the audio log ----------------------------------------------------------------------
    // Truncates and opens the file (empty path closes it); false when it cannot be opened.
    bool setAudioLog(const std::string& path);
    // Keeps the log lines in memory too (tests read them without a file).
    void recordCalls(bool on);
    const std::vector<std::string>& recordedCalls() const { return recorded_; }

    static constexpr int kEffectChannels = 32;

protected:
    // Backend hooks. Volumes are the values set, not yet clamped.
    virtual bool startMusic(const std::string&, bool, float) { return true; }
    virtual void haltMusic() {}
    virtual void suspendMusic() {}
    virtual void continueMusic() {}
    virtual void applyMusicVolume(float) {}
    virtual bool musicHasEnded() const { return false; }
    // False when the effect cannot play.
    virtual bool startEffect(const std::string&, float) { return true; }
    virtual void suspendEffects() {}
    virtual void continueEffects() {}
    virtual void haltEffects() {}
    virtual void applyEffectsVolume(float) {}

private:
    void note(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::string music_;
    bool musicStarted_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool effectsPaused_ = false;
    int lastEffectId_ = 0;
    std::FILE* log_ = nullptr;
    bool recording_ = false;
    std::vector<std::string> recorded_;
};

class SilentAudio final : public Audio {};

}  // namespace platform
