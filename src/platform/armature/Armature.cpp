/*
 * Builds a tree of bones with their sprites from shared data, then plays movements on it. Playing
 * only advances frame_ and marks the pose stale; the bones are posed later, when drawing, bounds
 * or a colour change need them. Events are queued while time advances and handed to the listener
 * at the end of each advance, with generation_ showing which ones a handler has made stale. The
 * armature is on the animation clock only between onEnter and onExit.
 */
#include "platform/armature/Armature.h"

#include <cmath>

#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureCache.h"

namespace platform {

namespace {

// currentMovement returns a reference, so the empty name must outlive the call.
const std::string kNoMovement;

RefPtr<Sprite> makeDisplay(const DisplayData& display)
{
    Texture* texture = Director::get().textures().load(display.texture);
    if (!texture) return nullptr;
    // A region without width means the whole texture.
    RefPtr<Sprite> sprite = display.region.size.width > 0 ? Sprite::createWithTexture(texture, display.region)
                                                          : Sprite::createWithTexture(texture);
    if (sprite) sprite->setAnchor(display.anchor);
    return sprite;
}

}  // namespace

RefPtr<Armature> Armature::create(const std::string& name)
{
    auto data = Director::get().armatureData().find(name);
    // Missing data is not fatal: the caller still gets an armature, without bones, on which play
    // only logs.
    if (!data) log("Armature %s not found", name.c_str());
    RefPtr<Armature> armature(new Armature(name, std::move(data)));
    armature->build();
    return armature;
}

Armature::Armature(std::string name, std::shared_ptr<const ArmatureData> data)
    : name_(std::move(name)), data_(std::move(data))
{
    setAnchor({0.5f, 0.5f});
}

Armature::~Armature()
{
    if (registered_) Director::get().animationClock().remove(this);
}

void Armature::build()
{
    if (!data_) return;
    for (const BoneData& boneData : data_->bones) {
        std::vector<RefPtr<Sprite>> displays;
        for (const DisplayData& display : boneData.displays) {
            RefPtr<Sprite> sprite = makeDisplay(display);
            if (sprite) addChild(sprite, boneData.z);
            // A failed sprite is stored as null, so display indices still match the data.
            displays.push_back(sprite);
        }
        // A parent must come before its children in the data, since it is looked up among the
        // bones built so far. The pointer stays valid as bones_ grows because each bone is
        // allocated separately.
        Bone* parent = boneData.parent >= 0 ? bones_[boneData.parent].get() : nullptr;
        bones_.push_back(std::make_unique<Bone>(this, &boneData, parent, std::move(displays)));
    }
    // The setup pose decides the content box; node space starts at its bottom-left corner.
    applyPose();
    bool any = false;
    Rect box;
    for (const auto& b : bones_) {
        if (Sprite* shown = b->displayNode()) {
            Rect r = shown->boundingBox();
            // The first box is taken as it is; a union with the empty one would pull in the
            // origin.
            box = any ? box.unionWith(r) : r;
            any = true;
        }
    }
    // A box starting at (-20, -5) gives a shift of (20, 5). The first pose was made without it, so
    // the bones are posed again below.
    toNodeSpace_ = Affine::translation(-box.origin.x, -box.origin.y);
    setContentSize(box.size);
    applyPose();
}

bool Armature::hasMovement(const std::string& movement) const
{
    return data_ && data_->movement(movement);
}

void Armature::play(const std::string& movement)
{
    const MovementData* m = data_ ? data_->movement(movement) : nullptr;
    // An unknown name gives false here and is logged by the other overload.
    play(movement, m && m->loop);
}

void Armature::play(const std::string& movement, bool loop)
{
    const MovementData* m = data_ ? data_->movement(movement) : nullptr;
    if (!m) {
        log("Armature %s has no movement %s", name_.c_str(), movement.c_str());
        return;
    }
    movement_ = m;
    frame_ = 0;
    loop_ = loop;
    playing_ = true;
    ++generation_;
    // The listener is not called from play; the event waits for the next advance.
    events_.push_back({MovementEvent::Start, m->name});
    poseStale_ = true;
}

void Armature::stop()
{
    // The movement and frame are kept, so the armature freezes in its current pose. Undelivered
    // events are dropped.
    playing_ = false;
    ++generation_;
    events_.clear();
}

const std::string& Armature::currentMovement() const
{
    return movement_ ? movement_->name : kNoMovement;
}

void Armature::setSpeedScale(float scale)
{
    // Negative speeds become 0, which holds the frame still; movements never run backwards.
    speedScale_ = scale > 0 ? scale : 0;
}

void Armature::settlePose() const
{
    if (!poseStale_) return;
    poseStale_ = false;
    // The pose is a cache of the clock: filling it in changes nothing a caller can tell apart.
    const_cast<Armature*>(this)->applyPose();
}

Bone* Armature::bone(const std::string& name) const
{
    for (const auto& b : bones_)
        if (b->name() == name) return b.get();
    return nullptr;
}

void Armature::setOpacity(uint8_t opacity)
{
    settlePose();
    Node::setOpacity(opacity);
    // The parameter hides the method of the same name, hence this->, which reads back the value
    // the node holds.
    for (const auto& b : bones_) b->applyColor(color(), this->opacity());
}

void Armature::setColor(Color3 c)
{
    settlePose();
    Node::setColor(c);
    for (const auto& b : bones_) b->applyColor(color(), opacity());
}

Rect Armature::boundingBox() const
{
    settlePose();
    const Affine toParent = nodeToParentTransform();
    bool any = false;
    Rect box;
    for (const auto& b : bones_) {
        Sprite* shown = b->displayNode();
        if (!shown) continue;
        Rect r = toParent.apply(shown->boundingBox());
        box = any ? box.unionWith(r) : r;
        any = true;
    }
    // With nothing shown, the result is an empty box at the armature's own origin.
    if (!any) {
        Vec2 at = toParent.apply(Vec2{});
        return {at.x, at.y, 0, 0};
    }
    return box;
}

void Armature::onEnter()
{
    Node::onEnter();
    Director::get().animationClock().add(this);
    registered_ = true;
}

void Armature::onExit()
{
    Director::get().animationClock().remove(this);
    registered_ = false;
    events_.clear();
    Node::onExit();
}

void Armature::advanceAnimation(double dt)
{
    if (isPaused()) return;
    // A handler may drop the last outside reference, so this one keeps the armature alive until
    // the function returns.
    RefPtr<Node> self = Node::hold(this);
    if (playing_ && movement_) {
        // Time is counted in frames: 0.5 seconds at 24 frames per second and speed 2 adds 24.
        frame_ += dt * data_->frameRate * speedScale_;
        const double duration = movement_->duration;
        if (frame_ >= duration) {
            if (loop_) {
                // At most one loop event per advance, however many wraps a fast speed makes.
                frame_ = duration > 0 ? std::fmod(frame_, duration) : 0;
                events_.push_back({MovementEvent::LoopComplete, movement_->name});
            } else {
                // Clamped so that the pose rests exactly on the end of the movement.
                frame_ = duration;
                playing_ = false;
                events_.push_back({MovementEvent::Complete, movement_->name});
            }
        }
        poseStale_ = true;
    }
    // Comes last because a handler may call play and replace the movement and frame used above.
    deliverEvents();
}

void Armature::visit(Renderer& renderer, const Affine& parentToWorld)
{
    settlePose();
    Node::visit(renderer, parentToWorld);
}

void Armature::applyPose()
{
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& boneData = data_->bones[i];
        // A bone that the movement has no timeline for stays in its setup pose.
        BonePose pose = boneData.setup;
        if (movement_) {
            // The last timeline of the bone wins.
            const auto& timelines = movement_->timelines;
            for (auto t = timelines.rbegin(); t != timelines.rend(); ++t) {
                if (t->bone != static_cast<int>(i)) continue;
                pose = t->sample(frame_);
                break;
            }
        }
        bones_[i]->applyPose(pose, toNodeSpace_, color(), opacity());
    }
}

void Armature::deliverEvents()
{
    std::vector<QueuedEvent> batch;
    // Handlers may queue new events while the batch is being walked; those go into the emptied
    // queue and wait for the next advance.
    batch.swap(events_);
    const unsigned generation = generation_;
    for (const QueuedEvent& e : batch) {
        // Once a handler has played or stopped, the old movement's completions are stale; the
        // starts of movements played before still arrive in the order they were played.
        if (generation_ != generation && e.kind != MovementEvent::Start) continue;
        if (listener_) {
            // Called through a copy, so a handler can replace the listener while it is running.
            MovementListener listener = listener_;
            listener(this, e.kind, e.movement);
        }
        // A handler may have taken the armature out of the scene; the rest of the batch is then
        // dropped.
        if (!isRunning()) {
            events_.clear();
            return;
        }
    }
}

}  // namespace platform
