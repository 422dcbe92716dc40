// What the host shell asks of the system it runs on: starting a program for the player (a
// browser for an address) and keeping a shared picture where the player finds it. The desktop
// and the browser build each have their own.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts a program with this argv, never through a shell, without waiting for it; false when it
// cannot start.
bool launchDetached(const std::vector<std::string>& argv);
// Where shared pictures go, ending in a slash: $XDG_PICTURES_DIR, else the user's pictures
// folder, else the home folder; headless runs keep them beside their data.
std::string picturesDirectory(bool headless);
// Hands the shared picture (PNG bytes) to the player under `prefix` and the time `now`; the line
// that tells the player what became of it.
std::string keepSharedPicture(const std::string& picture, const std::string& prefix, bool headless, double now);

}  // namespace platform
