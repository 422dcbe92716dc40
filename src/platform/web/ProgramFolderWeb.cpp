// The page preloads the content pack and the fonts at the root of the browser's file system.
#include "platform/files/ProgramFolder.h"

namespace platform {

std::string programFolder()
{
    return "/";
}

}  // namespace platform
