// Makes the files just renamed into a folder durable: the desktop syncs the folder itself; the
// browser build flushes its files to the browser's persistent storage.
#pragma once

#include <string>

namespace platform {

void syncDirectory(const std::string& dir);

}  // namespace platform
