/*
 * Turns a resource name into a path by trying the search folders in order, and caches the answer,
 * misses included. read() goes through find() and so shares that cache. Changing the folders
 * empties it, because old answers may no longer hold; a file that appears later under a name
 * already missed stays unfound until then or until clearCache().
 */
#include "platform/files/Resources.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"

namespace platform {
namespace {

std::string absoluteDir(const std::string& dir)
{
    std::error_code ec;
    std::string abs = std::filesystem::absolute(dir.empty() ? "." : dir, ec).string();
    if (ec) abs = dir;
    // find() joins folder and name by plain concatenation, so every stored folder must end with a
    // slash.
    if (abs.empty() || abs.back() != '/') abs += '/';
    return abs;
}

// A bare name may name a file in a subfolder, but never climb out of the search folder.
bool escapesSearchFolder(const std::string& name)
{
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Whole segments are compared: "a/../b" is refused, while "a..b" passes.
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

bool endsWith(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The name itself, then the files that may stand in for it.
std::vector<std::string> candidates(const std::string& name)
{
    std::vector<std::string> names{name};
    if (endsWith(name, ".mp3")) {
        std::string stem = name.substr(0, name.size() - 4);
        names.push_back(stem + ".ogg");
        names.push_back(stem + ".wav");
    }
    return names;
}

}  // namespace

void Resources::setSearchPaths(std::vector<std::string> dirs)
{
    paths_.clear();
    for (auto& dir : dirs) paths_.push_back(absoluteDir(std::move(dir)));
    cache_.clear();
}

void Resources::addSearchPath(const std::string& dir)
{
    paths_.push_back(absoluteDir(dir));
    cache_.clear();
}

std::optional<std::string> Resources::find(const std::string& name) const
{
    // front() below needs a non-empty name.
    if (name.empty()) return std::nullopt;
    if (auto cached = cache_.find(name); cached != cache_.end()) return cached->second;

    std::optional<std::string> found;
    if (name.front() == '/') {
        if (fileExists(name)) found = name;
    } else if (escapesSearchFolder(name)) {
        log("refusing resource name %s", name.c_str());
    } else {
        // Folder order outranks file type: "x.ogg" in the first folder wins over "x.mp3" in the
        // second.
        for (const std::string& dir : paths_) {
            for (const std::string& candidate : candidates(name)) {
                if (fileExists(dir + candidate)) {
                    found = dir + candidate;
                    break;
                }
            }
            if (found) break;
        }
    }
    cache_[name] = found;
    return found;
}

std::optional<std::string> Resources::read(const std::string& name) const
{
    std::optional<std::string> path = find(name);
    if (!path) return std::nullopt;
    return readFile(*path);
}

}  // namespace platform
