// Sprite frames by name, filled from sheet property lists.
//
// Sheet format (written by the content generator):
//   root dict {
//     "frames": dict { "<frame name>": dict {
//         "x", "y", "width", "height": integers, the rectangle in the sheet PNG, origin top-left;
//         "offsetX", "offsetY": optional integers, the rectangle's centre from the untrimmed
//                               centre, y up (default 0);
//         "sourceWidth", "sourceHeight": optional integers, the untrimmed size (default
//                               width / height) } },
//     "metadata": dict { "texture": string, the PNG's name (default: the plist's name with
//                        ".png" instead of ".plist") } }
// Entries with a missing or non-positive width or height are logged and skipped.
#pragma once

#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

class SpriteFrameCache {
public:
    // Adds every frame of the sheet (later adds of a name replace). False with one log line when
    // the sheet or its texture cannot be read.
    bool addSheet(const std::string& plistName);
    void add(const std::string& name, SpriteFrame* frame);
    // Null when absent, without a log line (callers log their own).
    SpriteFrame* find(const std::string& name) const;
    void remove(const std::string& name);
    void removeAll() { frames_.clear(); }
    // Drops everything cached.
    void clear() { removeAll(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace platform
