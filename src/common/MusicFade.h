// The music fade: moves the music volume one step toward _gTargetVolume each frame.
#pragma once

// One frame of the fade, called by the play layer every frame. Does nothing while the music
// option is off, so the player's silence is never undone.
void stepMusicFade();
