/*
 * Steps the volume by a fixed amount toward the target from either side.
 */
#include "common/MusicFade.h"

#include <algorithm>

#include "common/Globals.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"

void stepMusicFade()
{
    if (!_gIsOption[kOptionMusic]) return;
    platform::Audio& audio = platform::Director::get().audio();
    float volume = audio.musicVolume();
    const float target = _gTargetVolume;
    if (volume == target) return;
    // The bounds stop the last step on the target: 0.99 plus 1/60 gives 1.0, not about 1.007.
    if (volume > target)
        volume = std::max(volume - _gTargetVolumeUp, target);
    else
        volume = std::min(volume + _gTargetVolumeUp, target);
    audio.setMusicVolume(std::clamp(volume, 0.0f, 1.0f));
}
