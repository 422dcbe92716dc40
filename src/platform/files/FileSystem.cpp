/*
 * Reads, writes, moves and lists whole files, on disk or, for paths under a chosen root, in a map
 * in memory. The functions that know the map ask it first and touch the disk only when it does not
 * hold the path. A disk save goes through a temporary file and a rename, so the target name holds
 * either the old bytes or the new ones. The fault hook, the map and the writable folder are
 * function-local statics shared by all callers without a lock. The writable folder is worked out
 * on first use, and its setters only mark it to be worked out again.
 */
#include "platform/files/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/core/Log.h"
#include "platform/files/DirectorySync.h"

namespace platform {
namespace {

// Both the largest single write and the step at which the fault hook is asked.
constexpr size_t kChunk = 4096;

WriteFault& writeFault()
{
    static WriteFault fault;
    return fault;
}

struct MemoryFiles {
    std::string root;  // ends with '/'; empty = none
    std::map<std::string, std::string> files;

    // The second test accepts the root without its slash: with root "/m/", both "/m" and "/m/a"
    // are held, but "/mx" is not.
    bool holds(const std::string& path) const
    {
        return !root.empty() && (path.compare(0, root.size(), root) == 0 || path + "/" == root);
    }
};

MemoryFiles& memoryFiles()
{
    static MemoryFiles memory;
    return memory;
}

// A fault asked for before the chunk that starts at `written`.
bool faultAt(const std::string& path, size_t written)
{
    return writeFault() && !writeFault()(path, written);
}

// Asks for faults at the offsets a disk write without short writes would have: 0, 4096 and 8192
// for 10000 bytes. The map changes only after the last of them passes, so a fault leaves the old
// content in place.
bool writeToMemory(const std::string& path, const std::string& bytes)
{
    for (size_t written = 0; written < bytes.size(); written += kChunk) {
        if (faultAt(path, written)) {
            log("cannot write %s: %s", path.c_str(), std::strerror(ENOSPC));
            return false;
        }
    }
    memoryFiles().files[path] = bytes;
    return true;
}

struct WritableDir {
    std::string chosen;  // from setWritablePath; empty = the default
    std::string folder = "game";
    std::string resolved;  // ends with '/'
    bool prepared = false;
};

WritableDir& writableDir()
{
    static WritableDir dir;
    return dir;
}

// An empty string becomes "/", the root folder, not the working directory.
std::string withSlash(std::string dir)
{
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// A relative data folder is taken from the working directory: paths made from it come back
// from the host (the video's thumbnail), and a path from outside is only accepted in full.
std::string absolutePath(const std::string& path)
{
    if (path.empty() || path[0] == '/') return path;
    // Given a null buffer, getcwd allocates the result, so it has to be released with free. If it
    // fails, the path stays relative.
    char* cwd = getcwd(nullptr, 0);
    if (!cwd) return path;
    std::string full = withSlash(cwd) + path;
    std::free(cwd);
    return full;
}

// An empty HOME counts as unset; the account database is asked next, and the working directory is
// the last resort.
std::string homeDir()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string defaultDataDir(const std::string& folder)
{
    // Relative values are invalid for XDG variables and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return withSlash(xdg) + folder + "/";
    return withSlash(homeDir()) + ".local/share/" + folder + "/";
}

// Gives "." for "a", "/" for "/a" and "/a" for "/a/b", so the result can be opened as a folder in
// each case.
std::string directoryOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Leaves the cause of a failure in errno for the caller to log. Empty content succeeds without a
// write or a fault check.
bool writeAll(int fd, const std::string& path, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        if (faultAt(path, written)) {
            // An injected fault sets errno itself, since no system call has failed here.
            errno = ENOSPC;
            return false;
        }
        size_t chunk = std::min(kChunk, bytes.size() - written);
        ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            // A signal before any byte was written is no failure; the same chunk is tried again,
            // and the fault hook is asked again with the same offset.
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked, so the next chunk starts from what was really
        // written.
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path)
{
    if (const MemoryFiles& memory = memoryFiles(); memory.holds(path)) {
        const auto found = memory.files.find(path);
        if (found == memory.files.end()) return std::nullopt;
        return found->second;
    }
    struct stat st {};
    // Folders are refused here because fopen can open one for reading and fail only at the first
    // read.
    if (path.empty() || stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    // fread returns 0 both at the end and on an error; without this check a partly read file would
    // pass as whole.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool fileExists(const std::string& path)
{
    if (const MemoryFiles& memory = memoryFiles(); memory.holds(path)) return memory.files.count(path) > 0;
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool isPictureFile(const std::string& path)
{
    struct stat st {};
    if (path.empty() || path[0] != '/' || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // O_NONBLOCK keeps the open from waiting for a writer should the path name a FIFO by now.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    unsigned char head[8] = {};
    const ssize_t n = read(fd, head, sizeof head);
    close(fd);
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG needs all eight bytes, while three are enough for a JPEG, so the length is checked for
    // each before its bytes count.
    const bool png = n == 8 && std::memcmp(head, kPng, 8) == 0;
    const bool jpeg = n >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff;
    return png || jpeg;
}

bool createDirectories(const std::string& dir, unsigned mode)
{
    if (memoryFiles().holds(dir)) return true;
    // Makes each parent in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 skips the leading
    // slash.
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        if (mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the end result is
    // checked to be a folder.
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeFileAtomic(const std::string& path, const std::string& bytes)
{
    if (memoryFiles().holds(path)) return writeToMemory(path, bytes);
    std::string temp = path + ".tmp";
    // A left-over temp file (or a link planted in its place) is never written through.
    unlink(temp.c_str());
    // O_EXCL insists on creating the file here, so the descriptor belongs to a new, empty file.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Something that cannot be unlinked (a folder) holds the name: a fresh name of our own.
        std::string unique = path + ".tmp-XXXXXX";
        fd = mkostemp(unique.data(), O_CLOEXEC);
        if (fd >= 0) {
            temp = unique;
            // mkostemp creates the file with mode 0600; this gives it the permissions asked for on
            // the usual route.
            fchmod(fd, 0644);
        }
    }
    if (fd < 0) {
        log("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // The bytes must be on disk before the rename; otherwise a crash could leave the final name on
    // incomplete content.
    bool ok = writeAll(fd, path, bytes) && fsync(fd) == 0;
    // Saved because the close and unlink below may change errno before it is logged. A failed
    // close replaces it only if nothing failed earlier.
    int savedErrno = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        log("cannot write %s: %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    // The rename is an entry in the folder, which the file's own fsync does not cover.
    syncDirectory(directoryOf(path));
    return true;
}

bool moveFile(const std::string& from, const std::string& to)
{
    MemoryFiles& memory = memoryFiles();
    if (memory.holds(from)) {
        auto found = memory.files.find(from);
        if (found == memory.files.end()) return false;
        // The bytes are taken out before the erase, so moving a file onto its own name keeps it.
        std::string bytes = std::move(found->second);
        memory.files.erase(found);
        memory.files[to] = std::move(bytes);
        return true;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path)
{
    if (MemoryFiles& memory = memoryFiles(); memory.holds(path)) return memory.files.erase(path) > 0;
    return unlink(path.c_str()) == 0;
}

std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix)
{
    std::vector<std::string> names;
    const std::string folder = withSlash(dir);
    // The map is ordered by path, so these names come out sorted already. A further slash after
    // the folder marks a file in a subfolder, which is left out.
    if (const MemoryFiles& memory = memoryFiles(); memory.holds(folder)) {
        for (const auto& [path, bytes] : memory.files)
            if (path.compare(0, folder.size() + prefix.size(), folder + prefix) == 0 &&
                path.find('/', folder.size()) == std::string::npos)
                names.push_back(path.substr(folder.size()));
        return names;
    }
    DIR* listing = opendir(folder.c_str());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat st {};
        // stat follows links, so a link to a regular file is listed too.
        if (name.compare(0, prefix.size(), prefix) == 0 && stat((folder + name).c_str(), &st) == 0 &&
            S_ISREG(st.st_mode))
            names.push_back(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

void setWriteFault(WriteFault fault)
{
    writeFault() = std::move(fault);
}

void keepFilesInMemory(const std::string& root)
{
    MemoryFiles& memory = memoryFiles();
    memory.root = root.empty() ? root : withSlash(root);
    // Cleared on each call, even when the root stays the same.
    memory.files.clear();
}

const std::string& writablePath()
{
    WritableDir& dir = writableDir();
    if (!dir.prepared) {
        // Set before the attempt, so a folder that cannot be made is reported once and not tried
        // again until a setter resets the flag.
        dir.prepared = true;
        dir.resolved = dir.chosen.empty() ? defaultDataDir(dir.folder) : withSlash(absolutePath(dir.chosen));
        // Private to the player: only its own account reads the profile.
        const bool made = createDirectories(dir.resolved, 0700);
        if (!made || (!memoryFiles().holds(dir.resolved) && access(dir.resolved.c_str(), W_OK) != 0))
            log("data directory is not writable: %s", dir.resolved.c_str());
    }
    return dir.resolved;
}

// Takes effect at the next writablePath() call, which rewrites the string that earlier callers may
// hold by reference.
void setWritablePath(const std::string& path)
{
    WritableDir& dir = writableDir();
    dir.chosen = path;
    dir.prepared = false;
}

void setDataFolderName(const std::string& folder)
{
    WritableDir& dir = writableDir();
    dir.folder = folder;
    dir.prepared = false;
}

}  // namespace platform
