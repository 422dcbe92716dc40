// The window run's sound: SDL_mixer on the machine's device, or silence when none opens. A
// machine without a sound card then says so in one log line instead of a screenful of ALSA noise.
#pragma once

#include <memory>

#include "platform/audio/Audio.h"

namespace platform {

// Never null.
std::unique_ptr<Audio> openDesktopAudio();

}  // namespace platform
