// The back key: it acts on the panel on top, else pauses a run, else closes the program.
#pragma once

class PlayScreens;

class BackKey {
public:
    static void press(PlayScreens& layer);
};
