// Draws its children only inside a rectangle of its own space.
#pragma once

#include "platform/scene/Node.h"

namespace platform {

class ClipNode : public Node {
public:
    static RefPtr<ClipNode> create(Rect clip);

    void setClipRect(Rect clip) { clip_ = clip; }
    Rect clipRect() const { return clip_; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    explicit ClipNode(Rect clip) : clip_(clip) {}

    Rect clip_;
};

}  // namespace platform
