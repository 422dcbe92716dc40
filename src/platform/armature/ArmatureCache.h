// Loaded armature files by name; releasing a file never affects armatures already built.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/armature/ArmatureData.h"

namespace platform {

class ArmatureCache {
public:
    // Reads the file through the resources and loads the textures it names into the texture
    // cache. A file already loaded is kept as it is. False, with one log line, when the file is
    // missing or malformed; nothing of it is registered then.
    bool load(const std::string& fileName);
    // The same from text already in memory (tests, generated content).
    bool loadText(const std::string& fileName, const std::string& text);
    // Forgets the file's data; armatures built from it keep what they use.
    void release(const std::string& fileName);
    bool isLoaded(const std::string& fileName) const;

    // The armature of that name from the file loaded last that defines it, or null.
    std::shared_ptr<const ArmatureData> find(const std::string& armatureName) const;

    // Drops everything cached.
    void clear();

private:
    std::vector<std::pair<std::string, std::shared_ptr<const ArmatureFileData>>> files_;
};

}  // namespace platform
