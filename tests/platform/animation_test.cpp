/*
 * Checks how an animation's length follows from its frames and delay, and how the director's
 * animation cache stores, replaces and drops entries by name. The length test changes one
 * animation in place and reads it again, so the duration has to reflect the present frames and
 * delay.
 */
#include "picture_fixture.h"

#include "platform/scene/Animation.h"
#include "platform/scene/AnimationCache.h"

using namespace platform;

namespace {

using AnimationTest = PictureTest;

TEST_F(AnimationTest, DurationIsFramesTimesDelayAndFollowsTheDelay)
{
    RefPtr<Texture> sheet = solid(8, 8, {255, 255, 255, 255});
    RefPtr<Animation> anim =
        Animation::create({SpriteFrame::create(sheet), nullptr, SpriteFrame::create(sheet, Rect(0, 0, 4, 4))}, 0.1f);
    EXPECT_EQ(anim->frames().size(), 2u);  // the null frame is left out
    EXPECT_NEAR(anim->duration(), 0.2, 1e-6);
    anim->setDelayPerUnit(0.25f);
    EXPECT_FLOAT_EQ(anim->delayPerUnit(), 0.25f);
    EXPECT_NEAR(anim->duration(), 0.5, 1e-6);
    anim->addFrame(SpriteFrame::create(sheet));
    // Three frames at 0.25 each give 0.75; the null passed to create adds no time.
    EXPECT_NEAR(anim->duration(), 0.75, 1e-6);

    RefPtr<Animation> empty = Animation::create({}, 0.1f);
    EXPECT_TRUE(empty->frames().empty());
    EXPECT_EQ(empty->duration(), 0.0);
}

TEST_F(AnimationTest, CacheAddReplacesAndNullRemoves)
{
    AnimationCache& cache = Director::get().animations();
    RefPtr<Animation> first = Animation::create({}, 0.1f);
    RefPtr<Animation> second = Animation::create({}, 0.2f);
    EXPECT_EQ(cache.find("run"), nullptr);
    cache.add("run", first);
    // Compared by address: the cache hands back the very object that was added, not a copy.
    EXPECT_EQ(cache.find("run"), first.get());
    cache.add("run", second);
    EXPECT_EQ(cache.find("run"), second.get());
    // A delay changed through the cache is what the next lookup sees.
    cache.find("run")->setDelayPerUnit(0.05f);
    EXPECT_FLOAT_EQ(cache.find("run")->delayPerUnit(), 0.05f);
    cache.add("run", nullptr);
    EXPECT_EQ(cache.find("run"), nullptr);
}

}  // namespace
