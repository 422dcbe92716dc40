// Music and sound effects. SdlAudio plays through SDL2_mixer; SilentAudio plays nothing (no
// device, headless). Every backend can log each call to --audio-log, one line per call.
#pragma once

#include <string>

namespace platform {

class Audio {
public:
    virtual ~Audio() = default;
};

class SilentAudio : public Audio {};

}  // namespace platform
