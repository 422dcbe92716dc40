/*
 * Draws sprites and clips into small offscreen targets and reads single pixels back. Positions and
 * pixelAt count y up from the bottom, while texture bytes start with the picture's top row, so
 * several tests check that the two are matched. A test draws either the whole scene or one sprite
 * through visit with an identity transform. The fixture's target has already begun a frame, so a
 * test begins another one after changing the clear colour or before drawing afresh.
 */
#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ClipNode.h"

using namespace platform;

namespace {

using RendererTest = PictureTest;

// 1 x 2: red on top, green below (y down in the picture).
RefPtr<Texture> redOverGreen()
{
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255};
    return Texture::createFromRgba(1, 2, px);
}

TEST_F(RendererTest, ColouredSpriteLandsOnItsPixelsWithYUp)
{
    auto r = target(64, 48);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outputSize(), Size(64, 48));
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(10, 10, {255, 255, 255, 255}));
    sprite->setPosition({20, 10});  // centre: covers x 15..25, y 5..15 from the bottom
    // White multiplied by a tint gives the tint itself, so the expected pixels are exactly this
    // colour.
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(255);
    scene->addChild(sprite);
    r->drawScene(scene);
    EXPECT_EQ(r->pixelAt(20, 10), Color4(255, 128, 0, 255));
    // One pixel in from the lower left corner, which pins the sprite's edges as well as its
    // middle.
    EXPECT_EQ(r->pixelAt(16, 6), Color4(255, 128, 0, 255));
    EXPECT_EQ(r->pixelAt(20, 30), Color4(0, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(40, 10), Color4(0, 0, 0, 255));
}

TEST_F(RendererTest, PicturesStayUprightAndFlipAndRotate)
{
    struct Case {
        const char* what;
        bool flipY;
        float rotation;
        Color4 top, bottom;
    };
    const Case cases[] = {
        {"upright", false, 0, {255, 0, 0, 255}, {0, 255, 0, 255}},
        {"flipped", true, 0, {0, 255, 0, 255}, {255, 0, 0, 255}},
        {"half turn", false, 180, {0, 255, 0, 255}, {255, 0, 0, 255}},
        {"mirrored by scale", false, 0, {0, 255, 0, 255}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = target(40, 40);
        RefPtr<Sprite> sprite = Sprite::createWithTexture(redOverGreen());
        // Keeps red and green apart when each texel is enlarged to 10 x 10; a linear filter would
        // mix them near the seam.
        sprite->texture()->setNearest(true);
        sprite->setScale(10);  // 10 x 20 centred on (20, 20)
        sprite->setPosition({20, 20});
        sprite->setFlipY(c.flipY);
        sprite->setRotation(c.rotation);
        // Compared as a string, since comparing two char pointers would compare addresses. It
        // comes after setScale, which sets both axes and would undo it.
        if (std::string(c.what) == "mirrored by scale") sprite->setScaleY(-10);
        sprite->visit(*r, Affine::identity());
        // The sprite reaches from y 10 to 30 with its seam at 20, so 25 is the middle of the upper
        // half and 15 the middle of the lower.
        EXPECT_EQ(r->pixelAt(20, 25), c.top);
        EXPECT_EQ(r->pixelAt(20, 15), c.bottom);
    }
}

TEST_F(RendererTest, FlipXMirrorsThePicture)
{
    const uint8_t px[] = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    auto r = target(40, 20);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(Texture::createFromRgba(2, 1, px));
    sprite->texture()->setNearest(true);
    // 20 x 10 centred on x 20: the left texel covers x 10..20 and the right one 20..30, so 13 and
    // 27 lie well inside one each.
    sprite->setScale(10);
    sprite->setPosition({20, 10});
    sprite->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(13, 10), Color4(255, 0, 0, 255));
    sprite->setFlipX(true);
    r->beginFrame();
    sprite->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(13, 10), Color4(0, 0, 255, 255));
    EXPECT_EQ(r->pixelAt(27, 10), Color4(255, 0, 0, 255));
}

// A frame cut from a wide sheet draws exactly its own texels, upright and mirrored: no column of
// the neighbouring frame creeps in and none of its own is lost (the software path truncates the
// texture coordinates it is given back into texels).
TEST_F(RendererTest, AFrameOfAWideSheetDrawsExactlyItsOwnTexels)
{
    // 161/243 has no exact binary fraction. A coordinate that comes back a hair under 161 would be
    // truncated to 160, the neighbour's column.
    constexpr int kWidth = 243, kFrameX = 161;
    std::vector<uint8_t> px(kWidth * 4, 0);
    const Color4 columns[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 3; ++i) {
        uint8_t* p = &px[(kFrameX + i) * 4];
        p[0] = columns[i].r, p[1] = columns[i].g, p[2] = columns[i].b, p[3] = 255;
    }
    for (int x : {kFrameX - 1, kFrameX + 3}) px[x * 4 + 3] = 255;  // opaque black neighbours
    RefPtr<Texture> sheet = Texture::createFromRgba(kWidth, 1, px.data());
    sheet->setNearest(true);
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "upright");
        auto r = target(40, 8);
        // On white, a neighbour creeping in shows as black and a lost column as white, so neither
        // can pass for one of the three colours.
        r->setClearColor({255, 255, 255, 255});
        r->beginFrame();
        RefPtr<Sprite> sprite = Sprite::createWithTexture(sheet.get(), Rect(kFrameX, 0, 3, 1));
        sprite->setScale(4);  // 12 x 4 from x 14 to 26
        sprite->setPosition({20, 4});
        sprite->setFlipX(mirrored);
        sprite->visit(*r, Affine::identity());
        for (int i = 0; i < 3; ++i) {
            // Each texel is 4 pixels wide, so column i covers x 14 + 4i to 17 + 4i, and its first
            // and last pixel are both read. Mirrored, column 0 shows texel 2.
            const Color4 expected = columns[mirrored ? 2 - i : i];
            EXPECT_EQ(r->pixelAt(14 + 4 * i, 4), expected) << "column " << i;
            EXPECT_EQ(r->pixelAt(17 + 4 * i, 4), expected) << "column " << i;
        }
        // The pixels just outside the sprite on either side must still be background.
        EXPECT_EQ(r->pixelAt(13, 4), Color4(255, 255, 255, 255));
        EXPECT_EQ(r->pixelAt(26, 4), Color4(255, 255, 255, 255));
    }
    // The same down a tall sheet, upright and flipped.
    RefPtr<Texture> tall = Texture::createFromRgba(1, kWidth, px.data());
    // The same bytes serve here too: one row of 243 pixels and 243 rows of one pixel are laid out
    // alike in memory.
    tall->setNearest(true);
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "upright");
        auto r = target(8, 40);
        RefPtr<Sprite> sprite = Sprite::createWithTexture(tall.get(), Rect(0, kFrameX, 1, 3));
        sprite->setScale(4);  // 4 x 12 from y 14 to 26, the sheet's first row on top
        sprite->setPosition({4, 20});
        sprite->setFlipY(flipped);
        sprite->visit(*r, Affine::identity());
        for (int i = 0; i < 3; ++i) {
            // The loop climbs from the bottom while the sheet's rows run down from the top, so
            // upright the lowest band, i = 0, shows row 2, and flipped it shows row 0.
            const Color4 expected = columns[flipped ? i : 2 - i];
            EXPECT_EQ(r->pixelAt(4, 14 + 4 * i), expected) << "row " << i;
            EXPECT_EQ(r->pixelAt(4, 17 + 4 * i), expected) << "row " << i;
        }
    }
}

TEST_F(RendererTest, FilteringChangedAfterTheFirstDrawApplies)
{
    const uint8_t px[] = {255, 0, 0, 255, 0, 0, 255, 255};
    RefPtr<Texture> texture = Texture::createFromRgba(2, 1, px);
    texture->setNearest(false);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    sprite->setScale(16);
    sprite->setPosition({16, 8});
    auto r = target(32, 16);
    sprite->visit(*r, Affine::identity());
    // The seam is at x 16 and the centre of pixel 15 at 15.5, a 32nd of a texel before it, so a
    // linear filter mixes red and blue almost equally.
    const Color4 linear = r->pixelAt(15, 8);
    EXPECT_GT(linear.r, 0);
    EXPECT_GT(linear.b, 0);  // the two pixels blend at the seam
    // The texture has been drawn once by now, so the renderer must apply the new filter to a
    // picture it already knows.
    texture->setAliased();
    r->beginFrame();
    sprite->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(15, 8), Color4(255, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(16, 8), Color4(0, 0, 255, 255));
}

TEST_F(RendererTest, OpacityBlendsAndAdditiveAdds)
{
    auto r = target(20, 20);
    r->setClearColor({0, 0, 100, 255});
    r->beginFrame();
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(20, 20, {200, 0, 0, 255}));
    sprite->setPosition({10, 10});
    sprite->setOpacity(128);
    sprite->visit(*r, Affine::identity());
    const Color4 blended = r->pixelAt(10, 10);
    // 200 x 128/255 is about 100, and the blue behind keeps 127/255 of its 100, about 50. The
    // tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(blended.r, 100, 2);
    EXPECT_NEAR(blended.b, 50, 2);

    // Brings back the plain blue ground. Added to the blended pixel instead, the red would
    // overflow and the blue would stay near 50.
    r->beginFrame();
    sprite->setOpacity(255);
    sprite->setAdditive(true);
    sprite->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(10, 10), Color4(200, 0, 100, 255));
}

TEST_F(RendererTest, ClipNodeKeepsChildrenInsideItsRectangle)
{
    auto r = target(40, 40);
    // The rectangle is in the node's own points and moves with it. Its child covers the whole
    // target, so x 5 and x 25 are black through the clip alone.
    RefPtr<ClipNode> clip = ClipNode::create(Rect(0, 0, 10, 40));
    clip->setPosition({10, 0});  // world x 10..20
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(40, 40, {255, 255, 255, 255}));
    sprite->setPosition({10, 20});  // covers world x 0..40
    clip->addChild(sprite);
    RefPtr<Sprite> outside = Sprite::createWithTexture(solid(4, 4, {0, 255, 0, 255}));
    outside->setPosition({35, 35});
    scene->addChild(clip);
    // Drawn after the clip node, so a clip left in force would hide it.
    scene->addChild(outside);
    r->drawScene(scene);
    EXPECT_EQ(r->pixelAt(15, 20), Color4(255, 255, 255, 255));
    EXPECT_EQ(r->pixelAt(5, 20), Color4(0, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(25, 20), Color4(0, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(35, 35), Color4(0, 255, 0, 255));  // the clip ended with its node
}

TEST_F(RendererTest, NestedClipsIntersectAndAnEmptyOneHidesAll)
{
    auto r = target(40, 40);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(40, 40, {255, 255, 255, 255}));
    sprite->setPosition({20, 20});
    r->pushClip(Rect(0, 0, 20, 40));
    // x 0..20 and 30..40 have nothing in common. The empty result must hide everything, neither
    // counting as no clip nor letting the inner rectangle replace the outer one.
    r->pushClip(Rect(30, 0, 10, 40));
    sprite->visit(*r, Affine::identity());
    r->popClip();
    EXPECT_EQ(r->pixelAt(35, 20), Color4(0, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(10, 20), Color4(0, 0, 0, 255));
    // After one pop the outer clip is back in force: x 10 is drawn and x 30 is still cut off.
    sprite->visit(*r, Affine::identity());
    r->popClip();
    EXPECT_EQ(r->pixelAt(10, 20), Color4(255, 255, 255, 255));
    EXPECT_EQ(r->pixelAt(30, 20), Color4(0, 0, 0, 255));
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheTarget)
{
    auto r = target(30, 20);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(30, 10, {0, 0, 255, 255}));
    // With the anchor at the lower left corner, the position is that corner and the sprite fills y
    // 10..20.
    sprite->setAnchor({0, 0});
    sprite->setPosition({0, 10});  // the top half
    sprite->visit(*r, Affine::identity());
    const std::string path = dir + "shot.png";
    ASSERT_TRUE(r->saveScreenshot(path));
    RefPtr<Texture> shot = Texture::loadFromFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), Size(30, 20));
    // Rows of the file count from the top, so row 2 is in the blue half and row 17 in the cleared
    // black one. The value reads as red, green, blue, alpha from the high byte down.
    EXPECT_EQ(shot->pixelRgba(5, 2), 0x0000FFFFu);   // top row of the file
    EXPECT_EQ(shot->pixelRgba(5, 17), 0x000000FFu);  // bottom row

    // Started after the good screenshot, so the one line counted comes from the failed save.
    LogCapture log;
    EXPECT_FALSE(r->saveScreenshot(dir + "no/such/folder/shot.png"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(RendererTest, TexturesAndRenderersMayDieInEitherOrder)
{
    RefPtr<Sprite> sprite = Sprite::createWithTexture(solid(4, 4, {255, 255, 255, 255}));
    sprite->setPosition({5, 5});
    {
        auto r = target(10, 10);
        sprite->visit(*r, Affine::identity());
    }
    // The texture was first drawn by a renderer that is now gone; the new one must draw it without
    // relying on anything that belonged to the old one.
    auto r = target(10, 10);
    sprite->visit(*r, Affine::identity());
    EXPECT_EQ(r->pixelAt(5, 5), Color4(255, 255, 255, 255));
    // The sprite held the test's last reference to the texture. The next frame must start cleanly
    // without it.
    sprite = nullptr;  // the texture goes while the renderer lives
    r->beginFrame();
    EXPECT_EQ(r->pixelAt(5, 5), Color4(0, 0, 0, 255));
}

TEST_F(RendererTest, OffscreenTargetOfBadSizeIsRefused)
{
    LogCapture log;
    EXPECT_EQ(Renderer::createOffscreen(0, 10), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
