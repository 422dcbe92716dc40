// Actions without duration: they act once, in the step that reaches them.
#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// No duration is given to the base class, so composites finish it with a single update(1). The
// argument carries no information here and is ignored.
class SetVisible : public Action {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    void update(double) override
    {
        if (target_) target_->setVisible(visible_);
    }

private:
    bool visible_;
};

class Place : public Action {
public:
    explicit Place(Vec2 p) : p_(p) {}
    void update(double) override
    {
        // In a sequence a following moveBy starts from this point, because it reads the position
        // when its turn comes.
        if (target_) target_->setPosition(p_);
    }

private:
    Vec2 p_;
};

class RemoveSelf : public Action {
public:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void update(double) override
    {
        // The node may leave the scene in the middle of a composite, which is one reason why
        // composites ask stillRunning() after a member's update.
        if (target_) target_->removeFromParent(cleanup_);
    }

private:
    bool cleanup_;
};

class CallFunc : public Action {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void update(double) override
    {
        // An empty function is skipped, since calling an empty std::function throws.
        if (target_ && fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class CallFuncN : public Action {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    void update(double) override
    {
        // Passes the node the action runs on, so one function can serve many nodes.
        if (target_ && fn_) fn_(target_);
    }

private:
    std::function<void(Node*)> fn_;
};

}  // namespace

ActionPtr show()
{
    return makeRef<SetVisible>(true);
}
ActionPtr hide()
{
    return makeRef<SetVisible>(false);
}
ActionPtr place(Vec2 p)
{
    return makeRef<Place>(p);
}
ActionPtr removeSelf(bool cleanup)
{
    return makeRef<RemoveSelf>(cleanup);
}
ActionPtr callFunc(std::function<void()> fn)
{
    return makeRef<CallFunc>(std::move(fn));
}
ActionPtr callFuncN(std::function<void(Node*)> fn)
{
    return makeRef<CallFuncN>(std::move(fn));
}

}  // namespace platform
