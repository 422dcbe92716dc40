// A sprite looping an animation's frames: the picture follows the clock when asked for, wraps,
// holds while the sprite is paused, and a frame set by hand ends the loop.
#include "picture_fixture.h"

#include "platform/scene/Animation.h"
#include "platform/scene/Sprite.h"

using namespace platform;

namespace {

class FrameLoop : public PictureTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override
    {
        PictureTest::SetUp();
        sheet = solid(16, 16, {255, 255, 255, 255});
        // Three frames of different sizes, a tenth of a second (six ticks) each.
        for (int i = 0; i < 3; ++i) frames.push_back(SpriteFrame::create(sheet, Rect(0, 0, 4.0f + 4 * i, 4)));
        animation = Animation::create({frames[0], frames[1], frames[2]}, 0.1f);
        sprite = Sprite::create();
        scene->addChild(sprite);
    }

    static void ticks(int n)
    {
        for (int i = 0; i < n; ++i) Director::get().tick(kFrame, false);
    }

    int shown() const
    {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->spriteFrame() == frames[i].get()) return static_cast<int>(i);
        return -1;
    }

    RefPtr<Texture> sheet;
    std::vector<RefPtr<SpriteFrame>> frames;
    RefPtr<Animation> animation;
    RefPtr<Sprite> sprite;
};

TEST_F(FrameLoop, EachFrameHoldsItsShareAndTheLoopWraps)
{
    sprite->loopFrames(animation.get());
    struct Case {
        int ticksSoFar;
        int frame;
    };
    const Case cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {17, 2}, {18, 0}, {36, 0}, {42, 1}};
    int done = 0;
    for (const Case& c : cases) {
        ticks(c.ticksSoFar - done);
        done = c.ticksSoFar;
        EXPECT_EQ(shown(), c.frame) << "after " << c.ticksSoFar << " ticks";
    }
    // The size follows the frame shown.
    EXPECT_FLOAT_EQ(sprite->boundingBox().size.width, 8);
}

TEST_F(FrameLoop, APausedSpriteHoldsItsPlace)
{
    sprite->loopFrames(animation.get());
    ticks(6);
    sprite->pause();
    ticks(30);
    EXPECT_EQ(shown(), 1);
    sprite->resume();
    ticks(6);
    EXPECT_EQ(shown(), 2);
}

TEST_F(FrameLoop, AFrameSetByHandOrAStopEndsTheLoop)
{
    sprite->loopFrames(animation.get());
    ticks(6);
    sprite->stopFrameLoop();
    ticks(12);
    EXPECT_EQ(shown(), 1) << "the picture of the moment stays";
    EXPECT_FALSE(sprite->isLoopingFrames());

    sprite->loopFrames(animation.get());
    EXPECT_EQ(shown(), 0) << "a new loop starts from the first frame";
    sprite->setSpriteFrame(frames[2].get());
    ticks(6);
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(sprite->isLoopingFrames());

    // An animation without frames is no loop.
    sprite->loopFrames(Animation::create({}, 0.1f).get());
    EXPECT_FALSE(sprite->isLoopingFrames());
}

TEST_F(FrameLoop, ASpriteGoneBeforeTheClockTicksIsForgotten)
{
    sprite->loopFrames(animation.get());
    sprite->removeFromParent(true);
    sprite = nullptr;
    ticks(3);  // no use of the destroyed sprite (the sanitizer build would report it)
}

}  // namespace
