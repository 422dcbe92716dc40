/*
 * Maps the clip rectangle to world space and keeps it pushed while Node::visit() runs.
 */
#include "platform/ui/ClipNode.h"

#include "platform/render/Renderer.h"

namespace platform {

RefPtr<ClipNode> ClipNode::create(Rect clip)
{
    return RefPtr<ClipNode>(new ClipNode(clip));
}

void ClipNode::visit(Renderer& renderer, const Affine& parentToWorld)
{
    // Leaving before the push keeps pushClip() and popClip() paired.
    if (!isVisible()) return;
    renderer.pushClip((parentToWorld * nodeToParentTransform()).apply(clip_));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace platform
