// What the game hands the engine's runner: its name and version, its design space, its data
// folder, the names it shares with the host shell, and its launch, state and autoplay hooks.
#pragma once

#include "platform/host/HostNames.h"
#include "platform/runner/GameEntry.h"

// The game's design space: portrait 640 x 960 points, origin bottom-left.
inline constexpr platform::Size kDesignSize{640, 960};
// Pictures are drawn at 4 design points per picture pixel.
inline constexpr float kPictureScale = 4;

platform::GameEntry skyvaultEntry();
// The host callbacks, host methods and share picture of the game.
platform::HostNames skyvaultHostNames();
