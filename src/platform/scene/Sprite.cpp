/*
 * Draws one picture as a quad, optionally swapped over time by a frame loop. The animation clock
 * only adds to loopTime_; settleLoopFrame turns that time into a frame when the sprite is visited,
 * drawn or queried, updating frame_ and the content size together. Factories given a picture end
 * in setSpriteFrame, which also ends a loop. A sprite joins the clock at its first loop and leaves
 * it in the destructor.
 */
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/actions/Action.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Animation.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

namespace platform {

Sprite::Sprite()
{
    setAnchor({0.5f, 0.5f});
}

Sprite::~Sprite()
{
    if (clocked_) Director::get().animationClock().remove(this);
}

RefPtr<Sprite> Sprite::create()
{
    return makeRef<Sprite>();
}

RefPtr<Sprite> Sprite::createWithFile(const std::string& fileName)
{
    Texture* texture = Director::get().textures().load(fileName);
    return texture ? createWithTexture(texture) : nullptr;
}

RefPtr<Sprite> Sprite::createWithFrameName(const std::string& frameName)
{
    SpriteFrame* frame = Director::get().frames().find(frameName);
    if (!frame) {
        log("Sprite: no frame named %s", frameName.c_str());
        return nullptr;
    }
    return createWithFrame(frame);
}

RefPtr<Sprite> Sprite::createWithFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("Sprite: no frame given");
        return nullptr;
    }
    RefPtr<Sprite> sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture)
{
    if (!texture) {
        log("Sprite: no texture given");
        return nullptr;
    }
    return createWithFrame(SpriteFrame::create(texture));
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture, Rect rect)
{
    if (!texture) {
        log("Sprite: no texture given");
        return nullptr;
    }
    return createWithFrame(SpriteFrame::create(texture, rect));
}

RefPtr<Sprite> Sprite::createPicture(const std::string& name)
{
    // Going straight to the frame avoids the missing-frame log line when the name is really a
    // file.
    if (SpriteFrame* frame = Director::get().frames().find(name)) return createWithFrame(frame);
    return createWithFile(name);
}

RefPtr<Sprite> Sprite::createPictureOrEmpty(const std::string& name)
{
    RefPtr<Sprite> sprite = createPicture(name);
    return sprite ? sprite : create();
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    // Cleared first, or the next settleLoopFrame would replace the given frame with the loop's.
    loop_ = nullptr;
    frame_ = frame;
    setContentSize(frame ? frame->originalSize() : Size{});
}

SpriteFrame* Sprite::spriteFrame() const
{
    settleLoopFrame();
    return frame_.get();
}

Texture* Sprite::texture() const
{
    settleLoopFrame();
    return frame_ ? frame_->texture() : nullptr;
}

void Sprite::loopFrames(Animation* animation)
{
    // Null or an empty animation ends the loop and leaves frame_ as last settled.
    loop_ = animation && !animation->frames().empty() ? animation : nullptr;
    loopTime_ = 0;
    if (!loop_) return;
    // Frames all of one size (a coin's spin, a fireball's flicker) leave the size to the first.
    const auto& frames = loop_->frames();
    const Size size = frames.front()->originalSize();
    loopKeepsSize_ = std::all_of(frames.begin(), frames.end(),
                                 [size](const RefPtr<SpriteFrame>& frame) { return frame->originalSize() == size; });
    if (loopKeepsSize_) setContentSize(size);
    // Once registered, the sprite stays on the clock after a loop stops, so a later loop must not
    // add it again; without a loop each tick does nothing.
    if (clocked_) return;
    Director::get().animationClock().add(this);
    clocked_ = true;
}

void Sprite::stopFrameLoop()
{
    // Settled while loop_ is still set, since the current frame cannot be worked out afterwards.
    settleLoopFrame();
    loop_ = nullptr;
}

void Sprite::advanceAnimation(double dt)
{
    if (loop_ && isRunning() && !isPaused()) loopTime_ += dt;
}

void Sprite::settleLoopFrame() const
{
    if (!loop_) return;
    const auto& frames = loop_->frames();
    const int count = static_cast<int>(frames.size());
    const double duration = loop_->duration();
    // The tolerance keeps frame-aligned boundaries from rounding down a whole frame.
    const double phase = duration > 0 ? std::fmod(loopTime_ + kActionTimeEpsilon, duration) / duration : 0;
    // Four frames of 0.1 s last 0.4; at 0.55 the remainder is 0.15, the phase 0.375, and 1.5
    // rounds down to index 1. The clamp keeps rounding from reaching past the last frame.
    const int index = std::clamp(static_cast<int>(std::floor(phase * count)), 0, count - 1);
    SpriteFrame* frame = frames[static_cast<size_t>(index)].get();
    if (frame == frame_.get()) return;
    // The shown frame is a cache of the loop's clock.
    Sprite& self = const_cast<Sprite&>(*this);
    self.frame_ = frame;
    self.setContentSize(frame->originalSize());
}

Rect Sprite::boundingBox() const
{
    if (!loopKeepsSize_) settleLoopFrame();
    return Node::boundingBox();
}

void Sprite::visit(Renderer& renderer, const Affine& parentToWorld)
{
    // The size must match the current frame before Node::visit builds the transform, because the
    // anchor's pivot depends on it.
    settleLoopFrame();
    Node::visit(renderer, parentToWorld);
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld)
{
    drawPicture(renderer, nodeToWorld, Color4(color(), opacity()));
}

void Sprite::drawPicture(Renderer& renderer, const Affine& nodeToWorld, Color4 color, float visibleWidth) const
{
    settleLoopFrame();
    if (!frame_) return;
    const Size original = frame_->originalSize();
    Rect source = frame_->rect();
    float w = source.size.width, h = source.size.height;
    // Puts the trimmed picture back in its untrimmed box: 60 wide in a box of 100 with offset 5
    // starts at 20 + 5 = 25 and ends at 85.
    const float x0 = (original.width - w) / 2 + frame_->offset().x;
    const float y0 = (original.height - h) / 2 + frame_->offset().y;
    if (visibleWidth < 1) {
        // At visibleWidth 0.5 that picture keeps 50 - 25 = 25 of its 60 units, and the source
        // narrows by the same ratio so it is cropped, not squeezed.
        const float cut = original.width * visibleWidth - x0;
        if (cut <= 0) return;
        if (cut < w) {
            source.size.width *= cut / w;
            w = cut;
        }
    }
    float left = x0, right = x0 + w, bottom = y0, top = y0 + h;
    // Mirroring swaps which edge the picture's left (bottom) lands on.
    if (flipX_) {
        // The same picture uncropped gets left 75 and right 15, so the quad's corners run
        // backwards and mirror it within the full box.
        left = original.width - x0;
        right = original.width - (x0 + w);
    }
    if (flipY_) {
        bottom = original.height - y0;
        top = original.height - (y0 + h);
    }
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2{left, bottom}), nodeToWorld.apply(Vec2{right, bottom}),
                             nodeToWorld.apply(Vec2{right, top}), nodeToWorld.apply(Vec2{left, top})};
    renderer.drawQuad(frame_->texture(), corners, source, color, blend_);
}

}  // namespace platform
