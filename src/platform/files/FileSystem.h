// File helpers: whole-file reads, atomic writes and the writable directory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

std::optional<std::string> readFile(const std::string& path);
bool fileExists(const std::string& path);
// True for an absolute path to a readable regular file that starts like a PNG or JPEG picture.
bool isPictureFile(const std::string& path);
// mkdir -p; true when the folder exists afterwards.
bool createDirectories(const std::string& dir, unsigned mode = 0755);

// Writes to "<path>.tmp" in the same directory (a fresh "<path>.tmp-XXXXXX" when a folder holds
// that name), flushes and fsyncs, renames over `path`, then
// fsyncs the directory. On any failure the previous file is left untouched and false is returned
// (with one log line).
bool writeFileAtomic(const std::string& path, const std::string& bytes);

// rename(2): `to` is replaced; false (errno kept) when `from` cannot be moved.
bool moveFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);
// The names (not paths) of the regular files in `dir` that start with `prefix`, sorted.
std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix);

// Fault injection for tests: called before each chunk write with the bytes written so far;
// returning false makes the write fail there (as a full disk would). Empty = no faults.
using WriteFault = std::function<bool(const std::string& path, size_t bytesWritten)>;
void setWriteFault(WriteFault fault);

// Keeps the files under `root` in memory instead of on disk (the fuzz build: no fsync for each
// of a million inputs). Reads, checks and atomic writes of those paths meet the same write
// faults; a folder there counts as made and writable. Empty = everything on disk, memory cleared.
void keepFilesInMemory(const std::string& root);

// The writable directory, created on first use, always ending with '/':
// --data-dir, else $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>, where the game names
// the folder (setDataFolderName; "game" until it does). A relative --data-dir is taken from the
// working directory, so the path is always a full one.
// An unwritable directory is reported once; writes then fail and play goes on.
const std::string& writablePath();
void setWritablePath(const std::string& dir);
void setDataFolderName(const std::string& folder);

}  // namespace platform
