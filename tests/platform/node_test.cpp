/*
 * Exercises the scene tree's nodes: sibling order, attaching and detaching, clean-up of whatever a
 * node registered, coordinate mapping and draw order. Most cases build a small tree from
 * Node::create and then ask the nodes, the director's services or a log capture what happened.
 * Drawing order is read from a string that Named nodes append to, so no pixels need comparing. The
 * running scene comes from the RunningScene base, and a subtree starts running when its root is
 * added to that scene. Nodes are held in local references, which lets a case inspect one after its
 * parent has let go of it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/actions/ActionManager.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/director/Scheduler.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Layer.h"
#include "running_scene.h"

using namespace platform;

namespace {

// Draws its name into a shared journal.
class Named : public Node {
public:
    // The journal is borrowed, so it must outlive every draw of the node. Several nodes share one
    // journal, and the order of its letters is the order of the draw calls.
    Named(std::string* journal, char name) : journal_(journal), name_(name) {}
    void draw(Renderer&, const Affine&) override { *journal_ += name_; }

private:
    std::string* journal_;
    char name_;
};

class Nodes : public RunningScene {};

// Joins the names in the order children() returns them, so "bdac" states a whole sibling order in
// one comparison.
std::string namesOf(const Node& parent)
{
    std::string s;
    for (auto& c : parent.children()) s += c->name();
    return s;
}

RefPtr<Node> named(const char* name)
{
    auto n = Node::create();
    n->setName(name);
    return n;
}

TEST_F(Nodes, ChildrenAreOrderedByZThenArrival)
{
    auto parent = Node::create();
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    // Sorted by z this gives b (-1), d (0), then a and c, which tie at 2 and stay in order of
    // arrival.
    parent->addChild(a, 2);
    parent->addChild(b, -1, 7);
    parent->addChild(c, 2);
    parent->addChild(d, 0);
    EXPECT_EQ(namesOf(*parent), "bdac");
    a->setZOrder(5);
    EXPECT_EQ(namesOf(*parent), "bdca");
    // Here a reached z 5 before c did, yet both orders of events must give "bdac", because a was
    // attached first. Ordering ties by the time of the z change would give "bdac" as well, but
    // ordering by z alone would leave it to the sort.
    c->setZOrder(5);  // ties keep the order of attachment
    EXPECT_EQ(namesOf(*parent), "bdac");
    EXPECT_EQ(parent->childByTag(7), b.get());
    EXPECT_EQ(parent->childByTag(8), nullptr);
}

TEST_F(Nodes, AttachingANodeThatHasAParentIsRefused)
{
    LogCapture log;
    auto first = Node::create(), second = Node::create(), child = Node::create();
    // The one attachment that succeeds. The four calls after it are refused with one log line
    // each, and they must leave the tree as this line made it.
    first->addChild(child);
    second->addChild(child);
    second->addChild(nullptr);
    child->addChild(child);
    // Here first has no parent of its own, so this call is refused for the loop alone: first is
    // already the parent of child.
    child->addChild(first);  // would make a loop
    EXPECT_EQ(child->parent(), first.get());
    EXPECT_TRUE(second->children().empty());
    EXPECT_TRUE(child->children().empty());
    EXPECT_EQ(log.count("Node::addChild"), 4);
}

TEST_F(Nodes, EnteringAndLeavingTheSceneFollowsTheWholeSubtree)
{
    auto parent = Node::create(), child = Node::create(), grandchild = Node::create();
    // The subtree is joined while detached, so nothing runs until its root reaches the running
    // scene. Entering has to travel down two levels to the grandchild.
    child->addChild(grandchild);
    parent->addChild(child);
    EXPECT_FALSE(grandchild->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(grandchild->isRunning());
    // Leaving also reaches the grandchild, but only the link between parent and child is cut. The
    // detached subtree stays whole and could be attached again.
    child->removeFromParent();
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grandchild->parent(), child.get());
}

TEST_F(Nodes, CleanupStopsTheSubtreesActionsSchedulesAndHandlers)
{
    auto parent = Node::create(), child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Five seconds keeps the action unfinished, so a count of zero further down comes from the
    // clean-up and not from the action running out.
    child->runAction(delay(5));
    child->scheduleUpdate([](float) {});
    Director::get().touches().addTargeted(child, 0, true, {});
    // The local reference keeps child alive here. The three checks therefore show that removal
    // itself cleans up, without help from the destructor.
    parent->removeAllChildren();
    EXPECT_EQ(child->numberOfRunningActions(), 0);
    EXPECT_FALSE(Director::get().scheduler().hasUpdate(child));
    EXPECT_FALSE(Director::get().touches().hasHandlers(child));
}

TEST_F(Nodes, ADestroyedNodeLeavesNothingBehind)
{
    {
        // The inner block holds the sole named reference and the node has no parent, so leaving
        // the block has to destroy it despite the action, the timer and the touch handler
        // registered on it. If one of those services kept an owning reference, the action would
        // still be counted below.
        auto gone = Node::create();
        gone->runAction(delay(5));
        gone->schedule(
            "k", [](float) {}, 1);
        Director::get().touches().addMulti(gone, 0, {});
    }
    EXPECT_EQ(Director::get().actions().size(), 0u);
    frames(2);  // nothing dangling is stepped
}

TEST_F(Nodes, TransformsMapBetweenNodeAndWorld)
{
    // Each row gives one node set-up and a pair of points that must map to each other. For
    // "plain", local (1, 1) plus the position (10, 10) is (11, 11) in the layer, then 100 + 2 * 11
    // = 122 and 50 + 3 * 11 = 83. The rows with unequal angles show that rotX turns the y axis and
    // rotY the x axis.
    struct Case {
        const char* what;
        Vec2 anchor;
        Size size;
        float scaleX, scaleY, rotX, rotY;
        Vec2 local, world;
    };
    // The parent is a layer at (100, 50) scaled by 2 x 3, as the play layer is on a 1280 x 2880 window.
    const Case cases[] = {
        {"plain", {0, 0}, {0, 0}, 1, 1, 0, 0, {1, 1}, {122, 83}},
        {"anchored centre", {0.5f, 0.5f}, {20, 10}, 1, 1, 0, 0, {10, 5}, {120, 80}},
        {"scaled", {0, 0}, {0, 0}, 2, -1, 0, 0, {1, 1}, {124, 77}},
        {"turned 90 clockwise", {0, 0}, {0, 0}, 1, 1, 90, 90, {1, 0}, {120, 77}},
        {"only y axis turned over", {0, 0}, {0, 0}, 1, 1, 180, 0, {1, 1}, {122, 77}},
        {"y axis turned 45", {0, 0}, {0, 0}, 1, 1, 45, 0, {0, 1}, {120 + 2 * 0.70710678f, 80 + 3 * 0.70710678f}},
        {"only x axis turned over", {0, 0}, {0, 0}, 1, 1, 0, 180, {1, 1}, {118, 83}},
    };
    for (const auto& c : cases) {
        auto layer = Layer::create();
        layer->setAnchor({0.5f, 0.5f});  // ignored by layers
        layer->setPosition({100, 50});
        layer->setScaleX(2);
        layer->setScaleY(3);
        auto node = Node::create();
        node->setPosition({10, 10});
        node->setAnchor(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotationX(c.rotX);
        node->setRotationY(c.rotY);
        layer->addChild(node);
        Vec2 w = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.what;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.what;
        // The inverse is fed the expected world point, not the computed w, so an error in one
        // direction can't cancel out in the other.
        Vec2 back = node->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-4) << c.what;
        EXPECT_NEAR(back.y, c.local.y, 1e-4) << c.what;
    }
}

TEST_F(Nodes, BoundingBoxIsPositiveUnderMirroringAndFollowsTheAnchor)
{
    auto node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition({200, 100});
    // The width becomes 200 around x 200, so the box starts at 100. A mirrored node must still
    // report a positive width.
    node->setScaleX(-2);
    Rect box = node->boundingBox();
    EXPECT_EQ(box, (Rect{100, 75, 200, 50}));
    // With the scale back at 1, the quarter turn swaps the sides to 50 x 100, and the left edge is
    // 200 - 25 = 175. The tolerance allows for the rounding of sine and cosine.
    node->setRotation(90);
    node->setScale(1);
    box = node->boundingBox();
    EXPECT_NEAR(box.minX(), 175, 1e-3);
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
}

TEST_F(Nodes, VisitDrawsNegativeZFirstThenItselfAndSkipsHiddenSubtrees)
{
    auto renderer = Renderer::createOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);
    std::string journal;
    auto root = makeRef<Named>(&journal, 'r');
    auto behind = makeRef<Named>(&journal, 'b');
    auto front = makeRef<Named>(&journal, 'f');
    auto hidden = makeRef<Named>(&journal, 'h');
    hidden->addChild(makeRef<Named>(&journal, 'x'));
    hidden->setVisible(false);
    // Children are added in the reverse of their z order, so the journal proves sorting. The same
    // rule holds one level down: behind draws itself and then its child c, before root draws.
    root->addChild(front, 1);
    root->addChild(hidden, 0);
    root->addChild(behind, -1);
    behind->addChild(makeRef<Named>(&journal, 'c'));
    root->visit(*renderer, Affine::identity());
    EXPECT_EQ(journal, "bcrf");

    journal.clear();
    scene->addChild(root);
    Director::get().setRenderer(renderer.get());
    Director::get().tick(kFrame, false);
    EXPECT_EQ(journal, "");  // headless frame without a picture
    Director::get().tick(kFrame, true);
    EXPECT_EQ(journal, "bcrf");
    // The director was given a bare pointer while this test owns the renderer, so it is taken back
    // before the renderer is destroyed.
    Director::get().setRenderer(nullptr);
}

}  // namespace
