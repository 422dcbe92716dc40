// The folder the running program was started from, ending with '/'; empty when unknown. The
// default content pack sits there (in the browser build: the root of its preloaded files).
#pragma once

#include <string>

namespace platform {

std::string programFolder();

}  // namespace platform
