/*
 * Implements the scene tree: parents hold references to their children, while children point back
 * with a plain pointer. Adding a child to a running node enters it at once; removal exits it,
 * optionally cleans it up, then unlinks it. Setters only mark the transform stale, and it is
 * rebuilt when next read. Actions, schedules, touches and keys live in the Director's managers,
 * keyed by the node, so they have to be dropped before the node dies.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/actions/Action.h"
#include "platform/actions/ActionManager.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"

namespace platform {
namespace {

// Rises with each addChild, so among equal z a child that is removed and added again goes last.
uint64_t nextArrival()
{
    static uint64_t counter = 0;
    return ++counter;
}

// Children are kept sorted; walks that may call game code iterate over this copy.
std::vector<RefPtr<Node>> snapshot(const std::vector<RefPtr<Node>>& children)
{
    return children;
}

}  // namespace

RefPtr<Node> Node::create()
{
    return makeRef<Node>();
}

Node::Node() = default;

// Gives null when nothing holds a reference yet or any more, so callers use the result only to
// keep the node alive, not to reach it.
RefPtr<Node> Node::hold(Node* node)
{
    if (!node || node->referenceCount() <= 0) return nullptr;
    return RefPtr<Node>(node);
}

Node::~Node()
{
    // Children held elsewhere outlive this node, and their back pointer would otherwise dangle.
    for (auto& child : children_) child->parent_ = nullptr;
    releaseEngineState();
}

void Node::releaseEngineState()
{
    Director& director = Director::get();
    director.actions().removeAll(this);
    director.scheduler().unscheduleAll(this);
    director.touches().removeAll(this);
    director.keys().removeAll(this);
}

// --- tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child, int z, int tag)
{
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused too. A loop in the tree
    // would make every walk up the parents endless.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child) {
            log("Node::addChild: a node cannot be placed inside itself");
            return;
        }
    }
    child->parent_ = this;
    child->z_ = z;
    // A tag of -1 leaves the child's own tag as it was.
    if (tag != -1) child->tag_ = tag;
    child->arrival_ = nextArrival();
    children_.push_back(RefPtr<Node>(child));
    sortChildren();
    // Entering comes last, so onEnter already sees the parent, the z order and the sorted list.
    if (running_) child->onEnter();
}

void Node::detachChild(size_t index, bool cleanup)
{
    // This reference keeps the child alive after the erase, until its parent pointer is cleared.
    // The index is good only up to here, as the callbacks below may reorder the list.
    RefPtr<Node> child = children_[index];
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit or cleanup may have changed the list.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    // If the parent held the last reference, this node is gone when the call returns, so no member
    // may be touched after it.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // Removing a child can run code that releases this node or moves other children, hence the
    // held reference, the copied list and the parent check.
    RefPtr<Node> self = hold(this);
    for (auto& child : snapshot(children_))
        if (child->parent_ == this) removeChild(child, cleanup);
}

Node* Node::childByTag(int tag) const
{
    for (auto& child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::setZOrder(int z)
{
    z_ = z;
    if (parent_) parent_->sortChildren();
}

void Node::sortChildren()
{
    // Children with z 1, 0, 1 and arrivals 5, 6, 7 end up in arrival order 6, 5, 7.
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
}

// --- transform ----------------------------------------------------------------------------

void Node::setPosition(Vec2 p)
{
    position_ = p;
    markTransformDirty();
}

void Node::setAnchor(Vec2 a)
{
    anchor_ = a;
    markTransformDirty();
}

void Node::setIgnoresAnchor(bool v)
{
    ignoreAnchor_ = v;
    markTransformDirty();
}

void Node::setContentSize(Size s)
{
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s)
{
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s)
{
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotationX(float deg)
{
    rotationX_ = deg;
    markTransformDirty();
}

void Node::setRotationY(float deg)
{
    rotationY_ = deg;
    markTransformDirty();
}

Affine Node::nodeToParentTransform() const
{
    if (!transformDirty_) return transform_;
    // Clockwise degrees with y up: the x axis turns towards -y, the y axis towards +x.
    const double toRadians = std::numbers::pi / 180.0;
    // The names cross over: rotationY_ turns the x axis and rotationX_ the y axis. Equal values
    // give a plain rotation, different ones a skew. Both at 90 with scale 1 give a 0, b -1, c 1, d
    // 0.
    const double xAxisAngle = rotationY_ * toRadians;
    const double yAxisAngle = rotationX_ * toRadians;
    Affine t;
    t.a = static_cast<float>(std::cos(xAxisAngle) * scaleX_);
    t.b = static_cast<float>(-std::sin(xAxisAngle) * scaleX_);
    t.c = static_cast<float>(std::sin(yAxisAngle) * scaleY_);
    t.d = static_cast<float>(std::cos(yAxisAngle) * scaleY_);
    Vec2 pivot = ignoreAnchor_ ? Vec2{} : Vec2{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Shifts the origin so that the pivot lands on position_. A 100x40 node anchored at its
    // middle, scaled by 2 and placed at (200, 100), gets tx 200 - 2 * 50 = 100 and ty 100 - 2 * 20
    // = 60.
    t.tx = position_.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = position_.y - (t.b * pivot.x + t.d * pivot.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

Affine Node::nodeToWorldTransform() const
{
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const
{
    // The box has its own flag because reading the transform clears transformDirty_ without
    // refreshing the box.
    if (boxDirty_) {
        box_ = nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
        boxDirty_ = false;
    }
    return box_;
}

// --- actions and schedules ----------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action) return nullptr;
    Director::get().actions().add(action, this);
    return action;
}

void Node::stopAllActions()
{
    Director::get().actions().removeAll(this);
}

int Node::numberOfRunningActions() const
{
    return liveActions_;
}

void Node::scheduleUpdate(UpdateFn fn, int priority)
{
    Director::get().scheduler().scheduleUpdate(this, std::move(fn), priority);
}

void Node::unscheduleUpdate()
{
    Director::get().scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, UpdateFn fn, double interval, unsigned calls, double delay)
{
    Director::get().scheduler().schedule(this, key, std::move(fn), interval, calls, delay);
}

void Node::unschedule(const std::string& key)
{
    Director::get().scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks()
{
    Director::get().scheduler().unscheduleAll(this);
}

void Node::pause()
{
    paused_ = true;
}

void Node::resume()
{
    paused_ = false;
}

// --- lifecycle ----------------------------------------------------------------------------

void Node::onEnter()
{
    // Set before the walk, so a child added by a callback is entered by addChild; the walk skips
    // children already running.
    running_ = true;
    for (auto& child : snapshot(children_))
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit()
{
    RefPtr<Node> self = hold(this);
    for (auto& child : snapshot(children_))
        if (child->parent_ == this && child->running_) child->onExit();
    running_ = false;
    // Handlers of a node that left the scene must not fire again, even if it comes back.
    Director::get().touches().removeAll(this);
    // Actions and schedules stay registered on exit; only cleanup or destruction drops them.
    Director::get().keys().removeAll(this);
}

void Node::onEnterTransitionDidFinish()
{
    for (auto& child : snapshot(children_))
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::cleanup()
{
    // The node may lose its last reference while its children clean up.
    RefPtr<Node> self = hold(this);
    releaseEngineState();
    for (auto& child : snapshot(children_))
        if (child->parent_ == this) child->cleanup();
}

// --- drawing ------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentToWorld)
{
    // Hiding a node hides its whole subtree.
    if (!visible_) return;
    const Affine toWorld = parentToWorld * nodeToParentTransform();
    size_t i = 0;
    // The list is sorted by z, so one index splits it: negative z is drawn behind this node, the
    // rest in front. This walks the live list, so drawing must not add or remove children.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

}  // namespace platform
