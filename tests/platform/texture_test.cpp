#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureCache.h"

using namespace platform;

namespace {

using TextureCacheTest = PictureTest;

TEST_F(TextureCacheTest, SameNameGivesTheSameTexture)
{
    writePng("a.png", 3, 2, {255, 0, 0, 255});
    TextureCache& cache = Director::get().textures();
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
        LogCapture log;
        EXPECT_EQ(Director::get().textures().load(name), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(Director::get().textures().find(name), nullptr);
    }
}

// Pictures are pixel art: nearest from the start, wherever they come from.
TEST_F(TextureCacheTest, FilteringBelongsToTheTextureAndStartsNearest)
{
    writePng("map.png", 8, 8, {10, 20, 30, 255});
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
    EXPECT_EQ(cache.add("shot", shot), shot.get());
    EXPECT_EQ(cache.find("shot"), shot.get());
    cache.remove("shot");
    EXPECT_EQ(cache.find("shot"), nullptr);
}

}  // namespace
