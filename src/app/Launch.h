// The game's entry points, called by the runner.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Builds the play scene and runs it as the first scene (the director and its services exist).
void launch();
// The session ends, however it ends: what the player earned is stored.
void endSession();
// The game's state for --state: frame, score, isGameOver, runStarted, ... (keys only added).
nlohmann::json stateReport();
// One step of the built-in player for --autoplay; it acts only through touches.
void autoplayTick();
// The built-in player's model by its --player name ("tour", "best" or "human"); others are ignored.
void choosePlayer(const std::string& model);
// One step of --monkey's random presser: taps, drags and keys anywhere, on every screen.
void monkeyTick();

// The application leaves the screen or comes back: the loop and the sound stop and go on; the
// run itself is left exactly as it was.
void applicationDidEnterBackground();
void applicationWillEnterForeground();
