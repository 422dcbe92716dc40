// What the panels and screens around a run (the title and its menus, the shop, the options, the
// continue offer, the pause, the results, the heroes, recruiting, the tutorial, sharing) may ask
// of the play scene beyond its core. The play layer answers every call.
#pragma once

#include "play/PlayCore.h"

class PlayScreens : public PlayCore {
public:
};

// The live play scene, or null (none built yet, or it is being torn down).
extern PlayScreens* _gPlayScreens;
