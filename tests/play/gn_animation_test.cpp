/*
 * Checks how text lists in a property list become animations, first the splitting of a list alone,
 * then whole libraries, and last the sprites and actions made from them. The library is a single
 * shared object that reads its file on first access. The fixture therefore purges it, points the
 * resource search at a scratch folder and registers plain textures, and only then does a test
 * write Animations.plist and ask for the library. Damaged entries must be skipped with a log line
 * while the others still load.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness/ScratchDir.h"
#include "play/GNAnimation.h"
#include "platform/core/Log.h"
#include "platform/files/Plist.h"
#include "platform/files/Resources.h"
#include "platform/running_scene.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

using namespace platform;

namespace {

using Tokens = std::vector<std::string>;

// A frame list and the pieces it must give, with ranges written out as single numbers.
struct SplitCase {
    std::string text;
    Tokens expected;
};

class FrameList : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FrameList, SplitsAndExpandsRanges)
{
    EXPECT_EQ(GNAnimation::componentsSeparatedByCharactersInSet(GetParam().text, ";"), GetParam().expected);
}

// The last piece of a list is the delay, so 0.1 has to come through unchanged beside the ranges.
// In 08-10 the bounds are read as decimal numbers, which is why the leading zero is gone from the
// result.
INSTANTIATE_TEST_SUITE_P(
    Texts, FrameList,
    ::testing::Values(SplitCase{"1-4;7;0.1", {"1", "2", "3", "4", "7", "0.1"}},
                      SplitCase{"5-3;0.1", {"0.1"}},    // a falling range is empty
                      SplitCase{";a;;b;", {"a", "b"}},  // empty pieces dropped
                      SplitCase{"08-10;0.1", {"8", "9", "10", "0.1"}}, SplitCase{"4-4;0.1", {"4", "0.1"}},
                      SplitCase{"run-left;3-;-3;1-2-3;0.1", {"run-left", "3-", "-3", "1-2-3", "0.1"}},  // not ranges
                      SplitCase{"1-1234567890;0.1", {"0.1"}},  // bound over 9 digits: skipped
                      SplitCase{"1-999999999;0.1", {"0.1"}},   // would expand past any sheet
                      SplitCase{"", {}}));

TEST(FrameListLimits, ALongListIsCutAt1023Characters)
{
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "1;";  // 2000 characters
    // Created before the call, since it has to be listening when the cut is logged.
    LogCapture capture;
    Tokens tokens = GNAnimation::componentsSeparatedByCharactersInSet(text, ";");
    EXPECT_EQ(tokens.size(), 512u);  // "1;" x 511 and the final "1" of the first 1023 characters
    EXPECT_EQ(capture.count("Frame list cut at 1023 characters"), 1);
}

// Builds one group in the shape the loader expects. The name becomes the prefix of each animation
// in the group: CEF with the entry CoinGold is looked up as CEF-CoinGold.
PlistValue group(const std::string& sheet, const std::string& image, const std::string& name, PlistDict data)
{
    PlistDict info;
    info.set("Name", name);
    info.set("Data", std::move(data));
    PlistDict g;
    g.set("SheetName", sheet);
    g.set("ImageName", image);
    g.set("AniInfo", std::move(info));
    return g;
}

// Values are PlistValue and not text, so a test can also put a number where a frame list belongs.
PlistDict data(std::initializer_list<std::pair<const char*, PlistValue>> entries)
{
    PlistDict d;
    for (const auto& [k, v] : entries) d.set(k, v);
    return d;
}

// Lays frames of 2 by 2 side by side, frame i starting at x = (i - 1) * 2. Seven frames take 14 of
// the 16 pixels of the test texture. Numbering starts at 1, so the number 4 in a list means
// ef_4.png.
PlistValue sheet(const std::string& image, int frames)
{
    PlistDict list;
    for (int i = 1; i <= frames; ++i) {
        PlistDict f;
        f.set("x", (i - 1) * 2);
        f.set("y", 0);
        f.set("width", 2);
        f.set("height", 2);
        list.set(image + "_" + std::to_string(i) + ".png", std::move(f));
    }
    PlistDict root;
    root.set("frames", std::move(list));
    return root;
}

class GNAnimationTest : public RunningScene {
protected:
    void SetUp() override
    {
        RunningScene::SetUp();
        // An instance left by an earlier test would be returned as it is, without reading this
        // test's file.
        GNAnimation::purgeSharedAnimation();
        dir_ = scratch_.path();
        ASSERT_FALSE(dir_.empty());
        savedPaths_ = Director::get().resources().searchPaths();
        Director::get().resources().setSearchPaths({dir_});
        // 16 by 2 pixels of 4 bytes each, all opaque white.
        std::vector<uint8_t> pixels(16 * 2 * 4, 255);
        // Stored under the names the sheets refer to, so no picture file is needed on disk.
        for (const char* png : {"sheetA.png", "sheetB.png"})
            Director::get().textures().add(png, Texture::createFromRgba(16, 2, pixels.data()));
        ASSERT_TRUE(writePlistFile(dir_ + "sheetA.plist", sheet("ef", 7)));
        ASSERT_TRUE(writePlistFile(dir_ + "sheetB.plist", sheet("ring", 2)));
    }
    void TearDown() override
    {
        // The library goes first, while the scene and the Director's caches it draws on are still
        // set up.
        GNAnimation::purgeSharedAnimation();
        Director::get().resources().setSearchPaths(savedPaths_);
        RunningScene::TearDown();
    }

    // Has to run before the first sharedAnimation call after a purge, because the file is read
    // only then.
    void writeLibrary(PlistValue animations)
    {
        PlistDict root;
        root.set("Animation", std::move(animations));
        ASSERT_TRUE(writePlistFile(dir_ + "Animations.plist", root));
    }

    // Good groups around damaged ones; two groups share sheetA, the last loaded is sheetB.
    GNAnimation* loadMixedLibrary()
    {
        // Coins mixes good and bad entries in one group. Gap asks for frame 9 of a sheet with
        // seven, the falling range in Empty gives no frames, NoDelay ends in a word, and Number is
        // not text.
        PlistDict groups;
        groups.set("Coins", group("sheetA", "ef", "CEF",
                                  data({{"CoinGold", "1-4;7;0.1"},
                                        {"Empty", "5-3;0.1"},
                                        {"Gap", "1;9;0.2"},
                                        {"NoDelay", "1;2;fast"},
                                        {"Number", int64_t{5}}})));
        // The dictionary is copied out of a temporary group, so removing the key changes this copy
        // alone.
        PlistDict noImage = *group("sheetA", "ef", "XEF", data({{"A", "1;0.1"}})).dict();
        noImage.remove("ImageName");
        groups.set("NoImage", noImage);
        PlistDict badData = *group("sheetA", "ef", "YEF", {}).dict();
        // Data must be a dictionary of lists; here it becomes plain text while the rest of the
        // group stays correct.
        badData.find("AniInfo")->dict()->set("Data", "1;0.1");
        groups.set("BadData", badData);
        groups.set("NotAGroup", "text");
        // A good group added after the damaged ones shows that a skipped group does not end the
        // loading.
        groups.set("Glows", group("sheetA", "ef", "GEF", data({{"Bling", "1-2;0.05"}})));
        groups.set("Rings", group("sheetB", "ring", "BEF1", data({{"Ring", "1-2;0.1"}})));
        writeLibrary(groups);
        return GNAnimation::sharedAnimation();
    }

    ScratchDir scratch_{"anim"};
    std::string dir_;
    std::vector<std::string> savedPaths_;
};

TEST_F(GNAnimationTest, LoadsGoodGroupsAndSkipsDamagedOnesByLabel)
{
    LogCapture capture;
    GNAnimation* lib = loadMixedLibrary();
    ASSERT_EQ(lib, GNAnimation::animation);
    EXPECT_EQ(GNAnimation::sharedAnimation(), lib);

    Animation* coin = lib->getAnimation("CEF-CoinGold");
    ASSERT_TRUE(coin);
    ASSERT_EQ(coin->frames().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const char* names[] = {"ef_1.png", "ef_2.png", "ef_3.png", "ef_4.png", "ef_7.png"};
        // Pointers are compared, so the animation must hold the cached frames themselves and not
        // equal copies.
        EXPECT_EQ(coin->frames()[i].get(), Director::get().frames().find(names[i])) << names[i];
    }
    EXPECT_FLOAT_EQ(lib->getAnimationDelay("CEF-CoinGold"), 0.1f);
    EXPECT_EQ(lib->getFirstFrame("CEF-CoinGold"), "ef_1.png");
    EXPECT_TRUE(capture.contains("Animation : CEF-CoinGold Frames : 5 , delay : 0.100000"));
    EXPECT_TRUE(capture.contains("ANIMATION NAME : CEF-CoinGold"));

    // A missing frame shortens the animation.
    EXPECT_EQ(capture.count("Frame is nil [ef_9.png]"), 1);
    // Only ef_1.png is left of the two frames asked for.
    EXPECT_EQ(lib->getAnimation("CEF-Gap")->frames().size(), 1u);

    // No frames: registered, but there is no first frame and nothing to play.
    ASSERT_TRUE(lib->getAnimation("CEF-Empty"));
    EXPECT_TRUE(lib->getAnimation("CEF-Empty")->frames().empty());
    EXPECT_EQ(lib->getFirstFrame("CEF-Empty"), "");
    EXPECT_FALSE(lib->getAnimate("CEF-Empty", 1));

    for (const char* skipped :
         {"Animation group NoImage skipped", "Animation group BadData skipped", "Animation group NotAGroup skipped",
          "Animation CEF-NoDelay skipped", "Animation CEF-Number skipped"})
        EXPECT_EQ(capture.count(skipped), 1) << skipped;
    // The prefix XEF belongs to the group without an image name, so none of its entries may be
    // registered.
    EXPECT_FALSE(lib->getAnimation("XEF-A"));
    EXPECT_FALSE(lib->getAnimation("CEF-NoDelay"));
    EXPECT_TRUE(lib->getAnimation("GEF-Bling"));

    // sheetA is named by several groups and loaded once.
    EXPECT_EQ(lib->sheetBatches.size(), 2u);
    EXPECT_EQ(lib->lastBatchNode.get(), lib->sheetBatches["sheetB"].get());
    EXPECT_TRUE(lib->lastBatchNode->texture()->isNearest());
    // Unknown names give a delay of 0 and an empty frame name, so callers can ask without checking
    // first.
    EXPECT_EQ(lib->getAnimationDelay("never-defined"), 0);
    EXPECT_EQ(lib->getFirstFrame("never-defined"), "");
}

// Packs from other tools write the delay with spaces around it; it is still the number it reads.
TEST_F(GNAnimationTest, ADelayWithSpacesAroundItIsReadAsItsNumber)
{
    PlistDict groups;
    groups.set("Blocks",
               group("sheetA", "ef", "B7", data({{"Landing", "1-3;0.1 "}, {"Down", "1;2; 0.05"}, {"Die", "1;0.1 x"}})));
    writeLibrary(groups);
    LogCapture capture;
    GNAnimation* lib = GNAnimation::sharedAnimation();
    ASSERT_TRUE(lib->getAnimation("B7-Landing"));
    EXPECT_EQ(lib->getAnimation("B7-Landing")->frames().size(), 3u);
    EXPECT_FLOAT_EQ(lib->getAnimationDelay("B7-Landing"), 0.1f);
    ASSERT_TRUE(lib->getAnimation("B7-Down"));
    EXPECT_FLOAT_EQ(lib->getAnimationDelay("B7-Down"), 0.05f);
    EXPECT_FALSE(lib->getAnimation("B7-Die"));  // words after the number still make it no delay
    EXPECT_EQ(capture.count("Animation B7-Die skipped"), 1);
}

// The scaled delay is written into the one Animation that callers share. With a base of 0.1,
// factor 2 sets 0.2, and a later call with factor 1 still plays at 0.2. Factor 0.5 then gives
// 0.05, half of the base and not half of 0.2.
TEST_F(GNAnimationTest, FactorChangesTheSharedDelayUntilSetAgain)
{
    GNAnimation* lib = loadMixedLibrary();
    Animation* coin = lib->getAnimation("CEF-CoinGold");
    EXPECT_TRUE(lib->getAnimate("CEF-CoinGold", 2));
    EXPECT_FLOAT_EQ(coin->delayPerUnit(), 0.2f);
    EXPECT_TRUE(lib->getAnimate("CEF-CoinGold", 1));
    EXPECT_FLOAT_EQ(coin->delayPerUnit(), 0.2f);  // factor 1 leaves the last delay set
    EXPECT_TRUE(lib->getAnimate("CEF-CoinGold", 0.5f));
    EXPECT_FLOAT_EQ(coin->delayPerUnit(), 0.05f);  // always from the base delay

    LogCapture capture;
    EXPECT_FALSE(lib->getAnimate("CEF-Nothing", 2));
    EXPECT_EQ(capture.count("animation is nil"), 1);
}

// The wait is counted in frames from the start of the action, at 60 a second.
struct SeqCase {
    const char* name;
    int waitFrames;  // until the scale and fade-out begin
};

class AnimateSeq : public GNAnimationTest, public ::testing::WithParamInterface<SeqCase> {};

// The fade-in of 0.1 s takes 6 frames and the out phase of 0.2 s takes 12. For CoinGold the out
// phase starts at 0.4 s, or frame 24, so after the first 6 frames the test waits another 18.
TEST_P(AnimateSeq, FadesInPlaysThenScalesAndFadesOut)
{
    GNAnimation* lib = loadMixedLibrary();
    RefPtr<Sprite> s = lib->spriteFromCache("ef_1.png");
    ASSERT_TRUE(s);
    // Starts invisible, so the opacity of 120 can only come from the fade-in.
    s->setOpacity(0);
    scene->addChild(s);
    s->runAction(lib->getAnimateSeq(GetParam().name, 120, 2, 3, 1, 0.1f, 0.2f));
    frames(6);
    EXPECT_EQ(s->opacity(), 120);
    frames(GetParam().waitFrames - 6);
    // The scale is still 1 at the last frame before the out phase, which pins its start from
    // below; full scale and zero opacity 12 frames later pin its end.
    EXPECT_FLOAT_EQ(s->scaleX(), 1);
    frames(12);
    EXPECT_FLOAT_EQ(s->scaleX(), 2);
    EXPECT_FLOAT_EQ(s->scaleY(), 3);
    EXPECT_EQ(s->opacity(), 0);
}

// CoinGold lasts 0.5 s: the out phase starts at 0.5 - 0.2 / 2. Without an animation there is
// nothing to wait for but the out time itself.
INSTANTIATE_TEST_SUITE_P(Branches, AnimateSeq,
                         ::testing::Values(SeqCase{"CEF-CoinGold", 24}, SeqCase{"CEF-Empty", 12},
                                           SeqCase{"CEF-Nothing", 12}));

TEST_F(GNAnimationTest, SpritesAndTheBatchNode)
{
    GNAnimation* lib = loadMixedLibrary();
    RefPtr<Sprite> first = lib->spriteFromAnimation("GEF-Bling");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->spriteFrame(), Director::get().frames().find("ef_1.png"));
    EXPECT_FALSE(lib->spriteFromAnimation("CEF-Empty"));
    EXPECT_FALSE(lib->spriteFromCache("ef_99.png"));

    SpriteBatch* batch = lib->lastBatchNode.get();
    scene->addChild(batch);
    batch->addChild(Sprite::createWithFrameName("ef_1.png"));
    // The same batch comes back, but without its parent and children, so it can be added to
    // another scene.
    EXPECT_EQ(lib->getBatchNode(), batch);
    EXPECT_EQ(batch->parent(), nullptr);
    EXPECT_TRUE(batch->children().empty());
}

TEST_F(GNAnimationTest, AMissingOrShapelessFileLeavesTheLibraryEmpty)
{
    for (bool present : {false, true}) {
        // Both passes need a fresh library, or the second would get the empty one from the first
        // and not read the file just written.
        GNAnimation::purgeSharedAnimation();
        if (present) writeLibrary("not a dictionary");
        LogCapture capture;
        GNAnimation* lib = GNAnimation::sharedAnimation();
        // One line for the whole failure, whichever of the two causes it has.
        EXPECT_EQ(capture.lines().size(), 1u) << present;
        EXPECT_FALSE(lib->getAnimate("CEF-CoinGold", 1));
        EXPECT_EQ(lib->getAnimationDelay("CEF-CoinGold"), 0);
        EXPECT_EQ(lib->getFirstFrame("CEF-CoinGold"), "");
        EXPECT_FALSE(lib->spriteFromAnimation("CEF-CoinGold"));
        EXPECT_EQ(lib->getBatchNode(), nullptr);
        // Unlike getAnimate, this still returns an action for an unknown name, made of the fades
        // and scaling alone, so its result can be run directly.
        EXPECT_TRUE(lib->getAnimateSeq("CEF-CoinGold", 255, 1, 1, 1, 0.1f, 0.1f));
    }
}

}  // namespace
