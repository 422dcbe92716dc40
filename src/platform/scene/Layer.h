// A plain container used as the root of a screen or a panel. Its origin is its position (anchor
// ignored), so scaling and rotation happen about that point; it spans the window by default.
#pragma once

#include "platform/scene/Node.h"

namespace platform {

class Layer : public Node {
public:
    static RefPtr<Layer> create();
    Layer();
};

}  // namespace platform
