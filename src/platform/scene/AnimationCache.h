// Frame animations by name; a later add under the same name replaces.
#pragma once

#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Animation.h"

namespace platform {

class AnimationCache {
public:
    void add(const std::string& name, Animation* animation);  // null removes the name
    Animation* find(const std::string& name) const;           // null when absent, no log
    void remove(const std::string& name);
    // Drops everything cached.
    void clear() { animations_.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace platform
