/*
 * Checks the director's texture cache and the reader of picture headers that guards it. Pictures
 * are written to the scratch folder and loaded by name or full path; a failed load gives null,
 * logs one line and leaves nothing under the name. Headers are built by hand, so huge sizes can be
 * declared in a file of a few bytes. Sprites and cache share one texture per name, so a change of
 * filter through one is seen by the others.
 */
#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/scene/PictureHeader.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureCache.h"

using namespace platform;

namespace {

using TextureCacheTest = PictureTest;

TEST_F(TextureCacheTest, SameNameGivesTheSameTexture)
{
    writePng("a.png", 3, 2, {255, 0, 0, 255});
    TextureCache& cache = Director::get().textures();
    // The file is already on disk, but find looks only among loaded textures and does not read it.
    EXPECT_EQ(cache.find("a.png"), nullptr);
    Texture* first = cache.load("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.load("a.png"), first);
    EXPECT_EQ(cache.find("a.png"), first);
    EXPECT_EQ(first->size(), Size(3, 2));
    EXPECT_EQ(first->name(), "a.png");
    EXPECT_EQ(first->pixelRgba(2, 1), 0xFF0000FFu);
}

TEST_F(TextureCacheTest, AbsolutePathLoads)
{
    const std::string path = writePng("thumb.png", 4, 4, {0, 0, 255, 255});
    Texture* texture = Director::get().textures().load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), Size(4, 4));
}

TEST_F(TextureCacheTest, MissingOrDamagedGivesNullAndOneLine)
{
    writeFile("garbage.png", "not a picture at all");
    writeFile("empty.png", "");
    for (const char* name : {"missing.png", "garbage.png", "empty.png"}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so every count starts from zero.
        LogCapture log;
        EXPECT_EQ(Director::get().textures().load(name), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(Director::get().textures().find(name), nullptr);
    }
}

// The first bytes of a PNG whose header declares w x h; nothing after it is needed to refuse it.
std::string pngHeader(uint32_t w, uint32_t h)
{
    // The length is given because the bytes contain zeros, which would end a plain C string: 8 of
    // signature, 4 of chunk length and 4 of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the high byte first: 60000 is 0xEA60 and becomes 00 00 EA 60.
    for (uint32_t side : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xff);
    bytes += std::string("\x08\x06\0\0\0", 5);
    // 16 + 8 + 5 = 29 bytes so far; zeros fill the rest, the header's checksum included.
    return bytes + std::string(68 - bytes.size(), '\0');
}

TEST_F(TextureCacheTest, APictureDeclaringASizeNoPackNeedsIsRefusedBeforeDecoding)
{
    // At four bytes a pixel, 60000 x 60000 would take 14.4 GB to decode. The second picture has
    // only 144,000 pixels and is refused for its width.
    writeFile("huge.png", pngHeader(60000, 60000));
    writeFile("wide.png", pngHeader(9000, 16));
    for (const char* name : {"huge.png", "wide.png"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(Director::get().textures().load(name), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("more than any picture needs"), std::string::npos) << log.lines()[0];
    }
    // A wide sheet within the limits still loads.
    EXPECT_NE(Director::get().textures().load(writePng("sheet.png", 4096, 8, {1, 2, 3, 255})), nullptr);
}

TEST(PictureHeader, ReadsTheDeclaredSizeOfEachFormat)
{
    // Start, an APP0 and a table segment, then the frame header: precision, height, width.
    std::string jpeg;
    // A segment's length includes its own two bytes, so 0 4 is followed by two bytes of data and 0
    // 3 by one. The reader has to step over both segments to reach the frame header, where height
    // 0x0102 comes before width 0x0304.
    for (int byte :
         {0xff, 0xd8, 0xff, 0xe0, 0, 4, 0x61, 0x62, 0xff, 0xdb, 0, 3, 0x78, 0xff, 0xc0, 0, 0x11, 8, 1, 2, 3, 4})
        jpeg += static_cast<char>(byte);
    jpeg += std::string(3, '\0');
    const std::string gif = std::string("GIF89a\x10\x00\x20\x00", 10);
    std::string bmp = "BM" + std::string(24, '\0');
    // Width is at byte 18 and height at byte 22, low byte first. A negative height only marks the
    // row order, so -5 must be reported as 5.
    bmp[18] = 7;
    bmp[22] = static_cast<char>(0xfb);  // -5: rows from the top
    bmp[23] = bmp[24] = bmp[25] = static_cast<char>(0xff);
    const struct {
        const char* what;
        std::string bytes;
        long width, height;
    } cases[] = {
        {"png", pngHeader(60000, 12), 60000, 12},
        {"jpeg after its tables", jpeg, 0x0304, 0x0102},
        {"gif", gif, 16, 32},
        {"bmp, top-down", bmp, 7, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PictureSize> size = PictureHeader::declaredSize(c.bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
    // Cut to 20 bytes, the JPEG ends after its height, before the width.
    for (const std::string& bytes : {std::string(), std::string("\x89PNG"), jpeg.substr(0, 20), std::string("text")})
        EXPECT_FALSE(PictureHeader::declaredSize(bytes));
    // 4096 x 4096 passes and one more column fails; 8193 x 1 fails for its length, although it has
    // few pixels.
    EXPECT_TRUE(PictureHeader::isAcceptable({4096, 4096}));
    EXPECT_FALSE(PictureHeader::isAcceptable({4097, 4096}));
    EXPECT_FALSE(PictureHeader::isAcceptable({8193, 1}));
}

// Pictures are pixel art: nearest from the start, wherever they come from.
TEST_F(TextureCacheTest, FilteringBelongsToTheTextureAndStartsNearest)
{
    writePng("map.png", 8, 8, {10, 20, 30, 255});
    // Both sprites get the one cached texture, so switching the filter through the first shows in
    // the second, and switching it back through the cache shows in the first.
    RefPtr<Sprite> one = Sprite::createWithFile("map.png");
    RefPtr<Sprite> two = Sprite::createWithFile("map.png");
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(two->texture()->isNearest());
    one->texture()->setNearest(false);
    EXPECT_FALSE(two->texture()->isNearest());
    Director::get().textures().find("map.png")->setAliased();
    EXPECT_TRUE(one->texture()->isNearest());
    EXPECT_TRUE(solid(2, 2, {1, 2, 3, 255})->isNearest());
    EXPECT_TRUE(Director::get().textures().addFromSurface("shot", solid(3, 3, {1, 2, 3, 255})->surface())->isNearest());
}

TEST_F(TextureCacheTest, RenderTargetsCanBeAddedUnderAName)
{
    RefPtr<Texture> shot = solid(5, 5, {1, 2, 3, 255});
    TextureCache& cache = Director::get().textures();
    EXPECT_EQ(cache.addFromSurface("shot", shot->surface())->size(), Size(5, 5));
    EXPECT_NE(cache.find("shot"), shot.get());  // a copy
    // Unlike addFromSurface, add keeps the given texture itself, and it replaces the copy already
    // held under that name.
    EXPECT_EQ(cache.add("shot", shot), shot.get());
    EXPECT_EQ(cache.find("shot"), shot.get());
    cache.remove("shot");
    EXPECT_EQ(cache.find("shot"), nullptr);
}

}  // namespace
