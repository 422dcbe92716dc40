/*
 * Steps the shared director frame by frame with made-up touches, keys and random draws, then
 * checks what its tape noted; a last test turns a generator's state back into a seed. Input is
 * queued first and delivered by the next tick, so the tape is read after the ticks. The tape tests
 * reset the director before and after themselves, because it is one object for the whole process.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/director/Director.h"
#include "platform/input/InputTape.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"

namespace {

TEST(InputTapeTest, DeliveredInputsAreKeptInDesignPointsFromTheMark)
{
    // The window is half the design size, so a touch at (100, 50) is noted doubled, as 200 100.
    // Frames count from the mark: the touch arrives in frame 0, the key in frame 1.
    platform::Director& director = platform::Director::get();
    director.reset();
    director.setWindowSize({320, 480});
    director.tape().setDesignSize({640, 960});
    director.tick(1.0 / 60, false);
    director.tape().mark(director.frameCount());
    platform::Touch touch;
    touch.id = 3;
    touch.location = {100, 50};
    director.touches().queueTouches(platform::TouchPhase::Began, {touch});
    director.tick(1.0 / 60, false);
    director.keys().queueKey(platform::Key::Left);
    director.tick(1.0 / 60, false);
    EXPECT_EQ(director.tape().text(), "0 down 3 200 100\n1 key left\n");
    director.tape().mark(director.frameCount());
    EXPECT_EQ(director.tape().text(), "");
    director.reset();
}

TEST(InputTapeTest, TheGeneratorIsNotedWhenTheMarkedFrameBegins)
{
    platform::Director& director = platform::Director::get();
    director.reset();
    director.random().seed(9);
    director.tape().mark(director.frameCount());  // a scene built before its first frame
    director.random().next32();                   // the rest of the building frame draws
    // Taken after the extra draw, so a state noted at the mark itself would differ and fail.
    const uint64_t atStart = director.random().state();
    director.tick(1.0 / 60, false);
    director.random().next32();
    director.tick(1.0 / 60, false);
    EXPECT_EQ(director.tape().firstRandomState(), atStart);
    director.reset();
}

TEST(RandomTest, TheSeedReachingAStateReplaysIt)
{
    for (uint64_t seed : {1ull, 20270104ull, 18446744073709551615ull}) {
        platform::Random random(seed);
        for (int i = 0; i < 37; ++i) random.next32();
        platform::Random again(platform::Random::seedReaching(random.state()));
        EXPECT_EQ(again.state(), random.state());
        EXPECT_EQ(again.next32(), random.next32());
    }
}

}  // namespace
