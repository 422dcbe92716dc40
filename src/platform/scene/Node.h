// The scene-graph node: transform, children, actions, schedules and drawing.
// A plain node draws nothing and has no colour of its own; coloured nodes override the colour API.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

namespace platform {

class Action;
class Renderer;

class Node : public Ref {
public:
    static RefPtr<Node> create();
    Node();
    ~Node() override;

    // A strong reference for the length of a call-back into game code, so the call-back may
    // release the node. Empty for a node that nothing owns yet or that is being destroyed.
    static RefPtr<Node> hold(Node* node);

    // --- tree -----------------------------------------------------------------------------
    // Refused with a log line when the child already has a parent.
    void addChild(Node* child, int z = 0, int tag = -1);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* parent() const { return parent_; }
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    int zOrder() const { return z_; }
    // Rises with every addChild: a node shown anew, even where a freed one lay, has a new one.
    uint64_t arrival() const { return arrival_; }
    void setZOrder(int z);  // re-sorts the parent's children
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- transform --------------------------------------------------------------------------
    // Every position change (setPositionX/Y and all actions included) goes through setPosition.
    virtual void setPosition(Vec2 p);
    Vec2 position() const { return position_; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    void setAnchor(Vec2 a);
    Vec2 anchor() const { return anchor_; }
    // When true (layers, scenes, menus) the anchor is ignored and the origin is the position.
    bool ignoresAnchor() const { return ignoreAnchor_; }
    void setIgnoresAnchor(bool v);
    virtual void setContentSize(Size s);
    Size contentSize() const { return contentSize_; }
    void setScale(float s)
    {
        setScaleX(s);
        setScaleY(s);
    }
    void setScaleX(float s);
    void setScaleY(float s);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise positive. The x angle turns the local y axis, the y angle the local x axis.
    void setRotation(float deg)
    {
        setRotationX(deg);
        setRotationY(deg);
    }
    void setRotationX(float deg);
    void setRotationY(float deg);
    float rotation() const { return rotationX_; }
    float rotationX() const { return rotationX_; }
    float rotationY() const { return rotationY_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    // --- colour (only coloured nodes honour these; on plain nodes they are stored, not drawn) -
    virtual bool hasColor() const { return false; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    virtual void setColor(Color3 c) { color_ = c; }
    Color3 color() const { return color_; }

    // --- geometry ---------------------------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;  // world = scene root = window pixels
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    // The content rectangle (0, 0, w, h) in the parent's space; always positive-sized.
    virtual Rect boundingBox() const;

    // --- actions ----------------------------------------------------------------------------
    // The action takes its first step in the next action pass; held while the node is not running.
    Action* runAction(Action* action);
    void stopAllActions();
    int numberOfRunningActions() const;

    // --- schedules --------------------------------------------------------------------------
    using UpdateFn = std::function<void(float dt)>;
    // One per-frame callback per node; lower priority runs first, ties in scheduling order.
    void scheduleUpdate(UpdateFn fn, int priority = 0);
    void unscheduleUpdate();
    // Calls fn every `interval` seconds after `delay`, `calls` times in all (0 = forever).
    // The first call comes after `delay` when it is positive, else after one interval.
    void schedule(const std::string& key, UpdateFn fn, double interval, unsigned calls = 0, double delay = 0);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();  // the per-frame callback and every interval callback

    // Freezes this node's own actions, schedules and animation (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- lifecycle --------------------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Called on the new scene's nodes right after it entered.
    virtual void onEnterTransitionDidFinish();
    // Stops actions and schedules and drops touch and key handlers of this node and its subtree.
    void cleanup();

    // --- drawing ----------------------------------------------------------------------------
    // Draws this node's subtree: children with z < 0, then draw(), then the rest.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    // Draws the node's own picture with its node-to-world transform.
    virtual void draw(Renderer&, const Affine& /*nodeToWorld*/) {}

protected:
    void markTransformDirty() { transformDirty_ = boxDirty_ = true; }
    void sortChildren();

private:
    void detachChild(size_t index, bool cleanup);
    void releaseEngineState();

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    uint64_t arrival_ = 0;
    int z_ = 0;
    int tag_ = -1;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3 color_;

    mutable Affine transform_;
    mutable bool transformDirty_ = true;
    // The box depends on nothing the transform does not, and is asked for far more often than
    // either changes.
    mutable Rect box_;
    mutable bool boxDirty_ = true;

    bool running_ = false;
    bool paused_ = false;
    // Kept by the action manager, so the count needs no search of its actions.
    friend class ActionManager;
    int liveActions_ = 0;
};

}  // namespace platform
