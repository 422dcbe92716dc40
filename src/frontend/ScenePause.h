// Freezes a layer and every node under it except the subtrees a test keeps (the pause panel and
// the panels above play), and later thaws exactly the nodes it froze, so nodes paused for other
// reasons stay paused.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Node.h"

class ScenePause {
public:
    using Keep = std::function<bool(const platform::Node* node)>;

    // The root is not held (it owns this object); the nodes under it are, until thawed.
    void freeze(platform::Node* root, const Keep& keep);
    // Resumes one frozen node ahead of the rest (the 3-2-1 labels carry their own timing).
    void thaw(platform::Node* node);
    void thawAll();

private:
    void freezeChildren(platform::Node* node, const Keep& keep);

    platform::Node* root_ = nullptr;
    std::vector<platform::RefPtr<platform::Node>> frozen_;
};
