/*
 * Each command is written to the audio log first, then updates the stored state and calls the
 * backend hook that makes the sound. The state decides which hooks run: a track is halted only if
 * one was started, and suspended or continued only when the paused flag really changes. Queries
 * answer from the same state. Volumes are stored as given and passed on to the hooks unchanged.
 */
#include "platform/audio/Audio.h"

#include <cstdarg>

#include "platform/core/Log.h"

namespace platform {

Audio::~Audio()
{
    if (log_) std::fclose(log_);
}

void Audio::playMusic(const std::string& name, bool loop)
{
    note("playMusic %s loop=%d", name.c_str(), loop ? 1 : 0);
    if (musicStarted_) haltMusic();
    music_ = name;
    musicPaused_ = false;
    // When the start fails, musicStarted_ stays false although music_ already names the new track,
    // so a later pause or stop calls no hook.
    musicStarted_ = startMusic(name, loop, musicVolume_);
}

void Audio::stopMusic()
{
    note("stopMusic");
    if (musicStarted_) haltMusic();
    musicStarted_ = false;
    musicPaused_ = false;
}

void Audio::pauseMusic()
{
    note("pauseMusic");
    if (!musicStarted_ || musicPaused_) return;
    musicPaused_ = true;
    suspendMusic();
}

void Audio::resumeMusic()
{
    note("resumeMusic");
    // The flag can be true only while a track is started, because playMusic and stopMusic both
    // clear it.
    if (!musicPaused_) return;
    musicPaused_ = false;
    continueMusic();
}

void Audio::setMusicVolume(float volume)
{
    note("setMusicVolume %f", static_cast<double>(volume));
    musicVolume_ = volume;
    applyMusicVolume(volume);
}

bool Audio::isMusicPlaying() const
{
    return musicStarted_ && !musicPaused_ && !musicHasEnded();
}

int Audio::playEffect(const std::string& name)
{
    note("playEffect %s", name.c_str());
    if (!startEffect(name, effectsVolume_)) return 0;
    // The id grows only on success: the first effect gets 1, and 0 stays free to mean failure.
    return ++lastEffectId_;
}

void Audio::pauseAllEffects()
{
    note("pauseAllEffects");
    effectsPaused_ = true;
    suspendEffects();
}

void Audio::resumeAllEffects()
{
    note("resumeAllEffects");
    effectsPaused_ = false;
    continueEffects();
}

void Audio::stopAllEffects()
{
    note("stopAllEffects");
    effectsPaused_ = false;
    haltEffects();
}

void Audio::setEffectsVolume(float volume)
{
    note("setEffectsVolume %f", static_cast<double>(volume));
    effectsVolume_ = volume;
    applyEffectsVolume(volume);
}

bool Audio::setAudioLog(const std::string& path)
{
    if (log_) std::fclose(log_);
    log_ = nullptr;
    if (path.empty()) return true;
    log_ = std::fopen(path.c_str(), "w");
    if (!log_) {
        log("cannot open audio log %s", path.c_str());
        return false;
    }
    return true;
}

void Audio::recordCalls(bool on)
{
    recording_ = on;
    if (!on) recorded_.clear();
}

void Audio::note(const char* format, ...)
{
    // Saves the formatting when neither a file nor a recording wants the line.
    if (!log_ && !recording_) return;
    char line[512];
    va_list args;
    va_start(args, format);
    // Longer lines are cut to 511 characters.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (log_) {
        std::fprintf(log_, "%s\n", line);
        std::fflush(log_);
    }
    if (recording_) recorded_.emplace_back(line);
}

}  // namespace platform
