// The back key: it acts on the panel on top, else pauses a run, else closes the program.
#pragma once

class PlayLayer;

class BackKey {
public:
    static void press(PlayLayer& layer);
};
