// A node showing one picture (a sprite frame), with its own colour, opacity, flip and blending.
// Content size is the frame's untrimmed size; the anchor defaults to the centre.
#pragma once

#include <string>

#include "platform/render/BlendMode.h"
#include "platform/scene/AnimationClock.h"
#include "platform/scene/Node.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

class Animation;

class Sprite : public Node, public Animated {
public:
    // No picture yet: draws nothing, size 0 (also the placeholder for a missing picture).
    static RefPtr<Sprite> create();
    // Each returns null with one log line when the picture is missing.
    static RefPtr<Sprite> createWithFile(const std::string& fileName);
    static RefPtr<Sprite> createWithFrameName(const std::string& frameName);
    static RefPtr<Sprite> createWithFrame(SpriteFrame* frame);
    static RefPtr<Sprite> createWithTexture(Texture* texture);
    static RefPtr<Sprite> createWithTexture(Texture* texture, Rect rect);
    // "Picture by name": a frame of the frame cache first, then a file of that name.
    static RefPtr<Sprite> createPicture(const std::string& name);
    // Like createPicture, but a missing picture (logged) gives an empty sprite instead of null.
    static RefPtr<Sprite> createPictureOrEmpty(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool hasColor() const override { return true; }

    // Sets the content size to the frame's untrimmed size. Null shows nothing. Ends a frame loop.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* spriteFrame() const;
    Texture* texture() const;

    // Shows the animation's frames over and over from the first, each for an equal share of its
    // duration, on the clock armatures use (held while the sprite is paused). A logic frame only
    // moves the clock; the picture is chosen when the sprite is drawn or asked about.
    void loopFrames(Animation* animation);
    // Keeps the frame of the moment.
    void stopFrameLoop();
    bool isLoopingFrames() const { return loop_ != nullptr; }
    void advanceAnimation(double dt) override;
    Rect boundingBox() const override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode blendMode() const { return blend_; }
    void setAdditive(bool additive) { blend_ = additive ? BlendMode::Additive : BlendMode::Normal; }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;
    // The picture with an explicit colour, clipped to the left `visibleWidth` fraction of the
    // content box (widgets use this to tint, fade and crop the pictures they hold).
    void drawPicture(Renderer& renderer, const Affine& nodeToWorld, Color4 color, float visibleWidth = 1) const;

private:
    void settleLoopFrame() const;

    RefPtr<SpriteFrame> frame_;
    RefPtr<Animation> loop_;
    double loopTime_ = 0;
    bool loopKeepsSize_ = false;  // every frame of the loop has the same size: the box needs no frame
    bool clocked_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace platform
