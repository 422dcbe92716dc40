/*
 * Plays sounds through SDL2_mixer, loading each name on first use and keeping the result until the
 * object is destroyed. The constructor is private, so an object comes only from a successful
 * open() and the hooks can count on an open mixer. To start a sound, a hook gets the track or
 * chunk from its map, which on a miss resolves the name through the Director's resources and loads
 * the file. Float volumes become mixer steps only at the mixer call.
 */
#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"

namespace platform {
namespace {

// The mixer's scale is 0..128; only it sees the rounded value.
int mixerVolume(float volume)
{
    // Written as a negation so that NaN also gives 0 instead of reaching lround.
    if (!(volume > 0)) return 0;
    if (volume >= 1) return MIX_MAX_VOLUME;
    // A volume of 0.67 gives 85.76, which rounds to 86.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<Audio> SdlAudio::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no audio device: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("no audio device: %s", Mix_GetError());
        // Undoes the earlier steps in reverse, so a failed open leaves the audio subsystem as it
        // was found.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    // std::make_unique cannot reach the private constructor.
    return std::unique_ptr<Audio>(new SdlAudio());
}

SdlAudio::~SdlAudio()
{
    // Playback stops before anything is freed, since a channel may still be reading a chunk. The
    // sounds are then freed while the mixer is still open.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, track] : music_)
        if (track) Mix_FreeMusic(track);
    for (auto& [name, sound] : chunks_)
        if (sound) Mix_FreeChunk(sound);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::locate(const std::string& name, std::string& path)
{
    std::optional<std::string> found = Director::get().resources().find(name);
    if (found) {
        path = *found;
        return true;
    }
    // The insert succeeds only the first time. The loaders use the same set for decoding failures,
    // so a name is reported once whichever step failed.
    if (reported_.insert(name).second) log("sound %s not found", name.c_str());
    return false;
}

Mix_Music* SdlAudio::music(const std::string& name)
{
    // A stored null counts as a hit too, so a sound that failed to load is not searched for again.
    if (auto it = music_.find(name); it != music_.end()) return it->second;
    Mix_Music* track = nullptr;
    std::string path;
    if (locate(name, path)) {
        track = Mix_LoadMUS(path.c_str());
        if (!track && reported_.insert(name).second)
            log("sound %s cannot be decoded: %s", name.c_str(), Mix_GetError());
    }
    music_[name] = track;
    return track;
}

Mix_Chunk* SdlAudio::chunk(const std::string& name)
{
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    Mix_Chunk* sound = nullptr;
    std::string path;
    if (locate(name, path)) {
        sound = Mix_LoadWAV(path.c_str());
        if (!sound && reported_.insert(name).second)
            log("sound %s cannot be decoded: %s", name.c_str(), Mix_GetError());
    }
    chunks_[name] = sound;
    return sound;
}

bool SdlAudio::startMusic(const std::string& name, bool loop, float volume)
{
    Mix_Music* track = music(name);
    if (!track) return false;
    // -1 repeats without end, 1 plays the track once.
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) return false;
    Mix_VolumeMusic(mixerVolume(volume));
    return true;
}

void SdlAudio::haltMusic()
{
    Mix_HaltMusic();
}

void SdlAudio::suspendMusic()
{
    Mix_PauseMusic();
}

void SdlAudio::continueMusic()
{
    Mix_ResumeMusic();
}

void SdlAudio::applyMusicVolume(float volume)
{
    Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlAudio::musicHasEnded() const
{
    // The mixer still counts paused music as playing, so the base class checks its own paused
    // flag.
    return Mix_PlayingMusic() == 0;
}

bool SdlAudio::startEffect(const std::string& name, float volume)
{
    Mix_Chunk* sound = chunk(name);
    if (!sound) return false;
    // Channel -1 takes a free channel, and 0 means no repeats after the first play.
    int channel = Mix_PlayChannel(-1, sound, 0);
    if (channel < 0) return false;  // every channel busy: the new effect is dropped
    // A channel keeps the volume of its last use, so it is set for each new effect.
    Mix_Volume(channel, mixerVolume(volume));
    return true;
}

void SdlAudio::suspendEffects()
{
    Mix_Pause(-1);
}

void SdlAudio::continueEffects()
{
    Mix_Resume(-1);
}

void SdlAudio::haltEffects()
{
    Mix_HaltChannel(-1);
}

void SdlAudio::applyEffectsVolume(float volume)
{
    Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace platform
