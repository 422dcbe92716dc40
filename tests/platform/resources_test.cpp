/*
 * Builds a small tree of real files in a scratch folder for each test and checks how Resources
 * turns a picture or sound name into a path. The fixture registers two search folders, so what a
 * lookup returns depends on which of them holds the file and on their order. Later tests change
 * the disk or the folder list to see when a remembered answer is dropped.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "harness/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Resources.h"

using namespace platform;

namespace {

// Two search folders: "pack" (laid over) and "base" (the default pack).
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Names are appended to root_ without a separator, so the scratch path has to end in a
        // slash for the files to land inside it.
        root_ = scratch_.path();
        ASSERT_FALSE(root_.empty());
        // mkdir makes one level at a time, so "base" has to come before "base/sub".
        for (const char* folder : {"pack", "base", "base/sub"}) ASSERT_EQ(mkdir((root_ + folder).c_str(), 0700), 0);
        put("pack/fadeout.png", "pack picture");
        put("base/fadeout.png", "base picture");
        put("base/only.png", "base only");
        put("base/sub/deep.png", "deep");
        put("pack/Button.ogg", "pack ogg");
        put("base/Button.mp3", "base mp3");
        put("base/Main.wav", "base wav");
        put("base/Main.ogg", "base ogg");
        put("base/Play.mp3", "base mp3");
        put("base/Play.wav", "base wav");
        put("outside.png", "outside the folders");
        // One folder is given without a trailing slash and one with it; the expected paths hold
        // exactly one slash either way.
        resources_.setSearchPaths({root_ + "pack", root_ + "base/"});
    }

    void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(root_ + name, bytes)); }

    ScratchDir scratch_{"res"};
    std::string root_;
    Resources resources_;
};

}  // namespace

TEST_F(ResourcesTest, FirstFolderWinsAndSoundsFallBackWithinEachFolder)
{
    // Main.mp3 exists nowhere and base holds both a .wav and an .ogg, so the .ogg is preferred;
    // Play.mp3 exists itself and beats its .wav.
    const std::pair<const char*, const char*> cases[] = {
        {"fadeout.png", "pack/fadeout.png"}, {"only.png", "base/only.png"}, {"sub/deep.png", "base/sub/deep.png"},
        {"Button.mp3", "pack/Button.ogg"},  // the pack's stand-in beats the base's original
        {"Main.mp3", "base/Main.ogg"},       {"Play.mp3", "base/Play.mp3"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(resources_.find(name), root_ + expected);
    }
    EXPECT_EQ(resources_.read("fadeout.png"), "pack picture");
}

TEST_F(ResourcesTest, MissingNamesAndFallbacksOnlyForMp3)
{
    // "sub" exists but is a folder, which does not count as a hit.
    for (const char* name : {"absent.png", "Main.ogg.mp3", "Main.wav2", "Main", "", "sub"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(resources_.find(name));
        EXPECT_FALSE(resources_.read(name));
    }
}

TEST_F(ResourcesTest, AbsolutePathsAreReturnedOnlyWhenTheyExist)
{
    EXPECT_EQ(resources_.find(root_ + "outside.png"), root_ + "outside.png");
    EXPECT_FALSE(resources_.find(root_ + "nothing.png"));
}

TEST_F(ResourcesTest, NamesClimbingOutOfTheFoldersAreRefused)
{
    // "sub/.." would only lead back to base itself, yet it is refused like the rest, each with one
    // log line.
    for (const char* name : {"../outside.png", "sub/../../outside.png", "..", "sub/.."}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(resources_.find(name));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    put("base/a..b.png", "dots inside a name are fine");
    EXPECT_TRUE(resources_.find("a..b.png"));
}

TEST_F(ResourcesTest, ResultsAreCachedUntilClearedOrTheFoldersChange)
{
    ASSERT_TRUE(resources_.find("only.png"));
    EXPECT_FALSE(resources_.find("late.png"));
    // One found file vanishes and one missed file appears; the unchanged answers below show that
    // hits and misses are both remembered.
    ASSERT_EQ(unlink((root_ + "base/only.png").c_str()), 0);
    put("base/late.png", "late");
    EXPECT_TRUE(resources_.find("only.png"));
    EXPECT_FALSE(resources_.find("late.png"));
    resources_.clearCache();
    EXPECT_FALSE(resources_.find("only.png"));
    EXPECT_TRUE(resources_.find("late.png"));

    put("extra.png", "in the root");
    EXPECT_FALSE(resources_.find("extra.png"));
    // The miss for extra.png was remembered just above, so finding it now means that adding a
    // folder also drops old answers.
    resources_.addSearchPath(root_);
    EXPECT_EQ(resources_.find("extra.png"), root_ + "extra.png");
    EXPECT_EQ(resources_.searchPaths().back(), root_);
}
