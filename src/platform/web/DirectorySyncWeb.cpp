// The browser keeps the writable folder in IndexedDB: every finished atomic write is flushed
// there at once (by the page's persistFiles, which queues a flush asked for during another).
#include <emscripten.h>

#include "platform/files/DirectorySync.h"

namespace platform {

void syncDirectory(const std::string&)
{
    EM_ASM({
        if (Module.persistFiles) Module.persistFiles();
    });
}

}  // namespace platform
