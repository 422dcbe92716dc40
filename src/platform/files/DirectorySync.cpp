#include "platform/files/DirectorySync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

void syncDirectory(const std::string& dir)
{
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot sync a directory; the rename has happened either way.
    if (fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        log("cannot sync directory %s: %s", dir.c_str(), std::strerror(errno));
    close(fd);
}

}  // namespace platform
