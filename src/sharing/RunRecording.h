// Video recording of each run through the host, when the player's recording option is on and
// the host can record, and the still picture of the screen taken when the hero dies.
#pragma once

class PlayScreens;

class RunRecording {
public:
    // True when the recording option is on and the host records video.
    static bool isWanted();
    static void startRecord();
    static void stopRecord();
    // Once per play scene: the running scene at the window's size, kept by the game state.
    static void takeSnapshot(PlayScreens& layer);
};
