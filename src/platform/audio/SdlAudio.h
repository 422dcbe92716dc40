// Audio through SDL2_mixer: one music track and a fixed pool of effect channels; decoded
// sounds are cached per name, and a file that fails to load is reported once.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlAudio final : public Audio {
public:
    // Null (with one log line) when no audio device opens.
    static std::unique_ptr<Audio> open();
    ~SdlAudio() override;

protected:
    bool startMusic(const std::string& name, bool loop, float volume) override;
    void haltMusic() override;
    void suspendMusic() override;
    void continueMusic() override;
    void applyMusicVolume(float volume) override;
    bool musicHasEnded() const override;
    bool startEffect(const std::string& name, float volume) override;
    void suspendEffects() override;
    void continueEffects() override;
    void haltEffects() override;
    void applyEffectsVolume(float volume) override;

private:
    SdlAudio() = default;
    Mix_Music* music(const std::string& name);
    Mix_Chunk* chunk(const std::string& name);
    // Looks the name up once; false (and one log line per name) when it cannot be found.
    bool locate(const std::string& name, std::string& path);

    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> reported_;
};

}  // namespace platform
