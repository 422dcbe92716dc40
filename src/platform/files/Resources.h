// Finds content by bare file name through ordered search folders (--content DIR first, then the
// default pack). ".mp3" names may be served by ".ogg" or ".wav" files of the same stem.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Resources {
public:
    void setSearchPaths(std::vector<std::string> dirs);
    void addSearchPath(const std::string& dir);  // appended: looked at after the others
    const std::vector<std::string>& searchPaths() const { return paths_; }

    // Absolute path of the first match, or nullopt. Absolute paths are returned if they exist.
    std::optional<std::string> find(const std::string& name) const;
    bool exists(const std::string& name) const { return find(name).has_value(); }
    // The whole file, or nullopt.
    std::optional<std::string> read(const std::string& name) const;
    void clearCache() { cache_.clear(); }

private:
    std::vector<std::string> paths_;
    mutable std::map<std::string, std::optional<std::string>> cache_;
};

}  // namespace platform
