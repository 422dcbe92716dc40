/*
 * Draws nodes or the running scene into an in-memory picture and checks it as pixels, as a saved
 * PNG and as a sprite. Much of the care goes into direction: nodes count y upwards, while the rows
 * of a texture or file count down from the top. The failure cases check the null or false result
 * together with the log, and that an earlier file survives a failed save.
 */
#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/RenderTexture.h"

using namespace platform;

namespace {

using RenderTextureTest = PictureTest;

TEST_F(RenderTextureTest, DrawsANodeWithItsOwnTransformAndSavesAPng)
{
    RefPtr<RenderTexture> picture = RenderTexture::create(40, 30);
    ASSERT_TRUE(picture);
    RefPtr<Node> card = Node::create();
    card->setContentSize({40, 30});
    RefPtr<Sprite> top = Sprite::createWithTexture(solid(40, 10, {0, 0, 255, 255}));
    top->setAnchor({0, 0});
    // The strip covers y 20 to 30 of the card, which is rows 0 to 9 of the file. Row 2 must
    // therefore be blue, while row 25 lies below the strip and stays empty.
    top->setPosition({0, 20});
    card->addChild(top);
    RefPtr<Node> holder = Node::create();
    holder->setPosition({500, 500});  // the parent's transform must not count
    holder->addChild(card);
    scene->addChild(holder);

    picture->drawNode(card);
    const std::string path = dir + "SkyvaultSave.png";
    ASSERT_TRUE(picture->saveToFile(path));
    RefPtr<Texture> saved = Texture::loadFromFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), Size(40, 30));
    EXPECT_EQ(saved->pixelRgba(20, 2), 0x0000FFFFu);  // the card's top is the file's top
    EXPECT_EQ(saved->pixelRgba(20, 25) & 0xFF, 0u);   // cleared to transparent

    EXPECT_EQ(picture->sprite()->contentSize(), Size(40, 30));
    auto r = target(40, 30);
    picture->sprite()->setAnchor({0, 0});
    picture->sprite()->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(20, 27), Color4(0, 0, 255, 255));  // upright on screen too

    picture->clear();
    EXPECT_EQ(picture->texture()->pixelRgba(20, 2), 0u);
}

TEST_F(RenderTextureTest, DrawsTheRunningScene)
{
    RefPtr<Sprite> dot = Sprite::createWithTexture(solid(4, 4, {0, 255, 0, 255}));
    dot->setPosition({10, 10});
    scene->addChild(dot);
    RefPtr<RenderTexture> snapshot = RenderTexture::create(32, 24);
    snapshot->drawScene();
    // The row is counted from the top: height 24 gives 24 - 1 - 10 = 13 for y 10.
    EXPECT_EQ(snapshot->texture()->pixelRgba(10, 24 - 1 - 10), 0x00FF00FFu);
}

TEST_F(RenderTextureTest, FailuresAreReported)
{
    LogCapture log;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    RefPtr<RenderTexture> picture = RenderTexture::create(4, 4);
    // Forgets the line logged for the refused size, so the next count covers the save alone.
    log.clear();
    EXPECT_FALSE(picture->saveToFile(dir + "missing/folder/x.png"));
    EXPECT_EQ(log.lines().size(), 1u);
}

// The picture replaces the file whole or not at all: a full disk leaves the last one intact.
TEST_F(RenderTextureTest, AFailedSaveKeepsThePreviousPicture)
{
    RefPtr<RenderTexture> picture = RenderTexture::create(8, 8);
    const std::string path = dir + "SkyvaultSave.png";
    ASSERT_TRUE(picture->saveToFile(path));
    const std::optional<std::string> first = readFile(path);
    // Changes the picture before the second save, so a write that got through would alter the
    // file's bytes and be noticed.
    picture->clear({255, 0, 0, 255});
    setWriteFault([](const std::string&, size_t) { return false; });
    EXPECT_FALSE(picture->saveToFile(path));
    // The fault hook is global, so it is removed at once; later saves would fail too.
    setWriteFault({});
    EXPECT_EQ(readFile(path), first);
    EXPECT_FALSE(fileExists(path + ".tmp"));
}

}  // namespace
