// The root of what is on screen; the director runs one scene at a time.
// Its origin is its position (anchor ignored) and it spans the window.
#pragma once

#include "platform/scene/Node.h"

namespace platform {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();
};

}  // namespace platform
