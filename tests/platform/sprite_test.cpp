/*
 * Checks how sprites are made from frames, files and textures, what size they report, and which
 * pixels they draw. The fixture puts one plain white sheet in the texture cache and one trimmed
 * frame of it in the frame cache, both reached through the director. Tests tell sources apart by
 * comparing a sprite's texture with that sheet, and count log lines to check failures.
 */
#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteBatch.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

using namespace platform;

namespace {

class SpriteTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        sheet = Director::get().textures().add("sheet.png", solid(64, 64, {255, 255, 255, 255}));
        // A 10 x 12 trim of a 16 x 20 picture, moved 3 right and 2 down from the centre.
        Director::get().frames().add("coin0_0.png", SpriteFrame::create(sheet, Rect(0, 0, 10, 12), {3, -2}, {16, 20}));
    }
    Texture* sheet = nullptr;
};

TEST_F(SpriteTest, FrameSpriteMeasuresTheUntrimmedPicture)
{
    RefPtr<Sprite> sprite = Sprite::createWithFrameName("coin0_0.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(16, 20));
    EXPECT_EQ(sprite->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(sprite->hasColor());
    EXPECT_EQ(sprite->texture(), sheet);
    sprite->setScale(2);
    sprite->setPosition({100, 100});
    // The untrimmed 16 x 20 doubles to 32 x 40 and is centred on the position: 100 - 16 = 84 and
    // 100 - 20 = 80.
    EXPECT_EQ(sprite->boundingBox(), Rect(84, 80, 32, 40));

    // A frame made without an offset and full size counts as untrimmed, so the sprite takes the
    // size of the rectangle.
    sprite->setSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 8, 8)));
    EXPECT_EQ(sprite->contentSize(), Size(8, 8));
}

TEST_F(SpriteTest, TrimmedFrameIsDrawnAtItsOffset)
{
    auto r = target(40, 40);
    RefPtr<Sprite> sprite = Sprite::createWithFrameName("coin0_0.png");
    sprite->setAnchor({0, 0});
    sprite->visit(*r, Affine::identity());
    // Trimmed box: x (16-10)/2+3 = 6..16, y (20-12)/2-2 = 2..14.
    EXPECT_EQ(r->pixelAt(6, 2), Color4(255, 255, 255, 255));
    EXPECT_EQ(r->pixelAt(15, 13), Color4(255, 255, 255, 255));
    // The box's upper bounds are exclusive: x = 5 lies just left of it and y = 14 just past its
    // top row, so both still show the black background.
    EXPECT_EQ(r->pixelAt(5, 5), Color4(0, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(10, 14), Color4(0, 0, 0, 255));
}

TEST_F(SpriteTest, PictureByNameLooksInFramesFirstThenFiles)
{
    // A red file with the frame's name is put on disk, so looking in the files first would give a
    // texture other than the sheet.
    writePng("coin0_0.png", 4, 4, {255, 0, 0, 255});
    writePng("line.png", 6, 2, {255, 0, 0, 255});
    RefPtr<Sprite> fromFrame = Sprite::createPicture("coin0_0.png");
    RefPtr<Sprite> fromFile = Sprite::createPicture("line.png");
    ASSERT_TRUE(fromFrame && fromFile);
    EXPECT_EQ(fromFrame->texture(), sheet);
    EXPECT_EQ(fromFile->contentSize(), Size(6, 2));
    EXPECT_EQ(Sprite::createWithFile("line.png")->texture(), fromFile->texture());
}

TEST_F(SpriteTest, MissingPictureGivesNullAndOneLine)
{
    using Factory = RefPtr<Sprite> (*)(const std::string&);
    const std::pair<const char*, Factory> cases[] = {
        {"file", &Sprite::createWithFile},
        {"frame", &Sprite::createWithFrameName},
        {"picture", &Sprite::createPicture},
    };
    for (const auto& [what, factory] : cases) {
        SCOPED_TRACE(what);
        LogCapture log;
        // createPicture has two places to look, yet it too may report the miss only once.
        EXPECT_EQ(factory("nothing.png"), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    LogCapture log;
    // This variant logs the miss as well, but hands back an empty sprite so that callers need no
    // null check.
    RefPtr<Sprite> placeholder = Sprite::createPictureOrEmpty("nothing.png");
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->spriteFrame(), nullptr);
    EXPECT_EQ(placeholder->contentSize(), Size(0, 0));
    EXPECT_EQ(log.lines().size(), 1u);
    auto r = target(4, 4);
    placeholder->visit(*r, Affine::identity());  // draws nothing, and does not crash
}

TEST_F(SpriteTest, BatchTakesOnlySpritesOfItsTexture)
{
    RefPtr<SpriteBatch> batch = SpriteBatch::create(sheet, 21);
    ASSERT_TRUE(batch);
    // Making a batch leaves its texture on nearest filtering, which other sprites of the same
    // sheet then share.
    EXPECT_TRUE(sheet->isNearest());
    EXPECT_EQ(batch->capacity(), 21);
    EXPECT_TRUE(batch->addSprite(Sprite::createWithFrameName("coin0_0.png")));
    LogCapture log;
    // A sprite of another texture is turned away with one log line and the batch keeps its single
    // child.
    EXPECT_FALSE(batch->addSprite(Sprite::createWithTexture(solid(2, 2, {0, 0, 0, 255}))));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(batch->children().size(), 1u);
    EXPECT_EQ(SpriteBatch::create("nothing.png"), nullptr);
}

}  // namespace
