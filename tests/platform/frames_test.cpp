/*
 * Writes small pictures and plists, loads them with addSheet and checks what find returns
 * afterwards. The string helpers nest: ints makes a frame's integer keys, frame puts them under a
 * name, and plist wraps the finished body. The cache belongs to the shared Director, so sheets
 * loaded within one test add to the same set of names until removeAll. LogCapture counts the lines
 * written, which makes the amount of logging part of what is tested.
 */
#include "picture_fixture.h"

#include "platform/core/Log.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/scene/TextureCache.h"

using namespace platform;

namespace {

std::string plist(const std::string& body)
{
    // The body goes in unescaped, so callers must pass finished XML; a name with an ampersand in
    // it would break the document.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

std::string frame(const std::string& name, const std::string& keys)
{
    return "<key>" + name + "</key><dict>" + keys + "</dict>";
}

std::string ints(std::initializer_list<std::pair<const char*, int>> kv)
{
    std::string out;
    // Only integers can be written here, so string values such as the texture name are spelled out
    // in the tests.
    for (auto& [k, v] : kv) out += "<key>" + std::string(k) + "</key><integer>" + std::to_string(v) + "</integer>";
    return out;
}

class FrameCacheTest : public PictureTest {
protected:
    SpriteFrameCache& frames() { return Director::get().frames(); }
};

TEST_F(FrameCacheTest, SheetFramesCarryRectTrimAndUntrimmedSize)
{
    writePng("blocks.png", 64, 32, {255, 255, 255, 255});
    writeFile("blocks.plist", plist("<key>frames</key><dict>" +
                                    frame("block0_0.png", ints({{"x", 0}, {"y", 0}, {"width", 32}, {"height", 32}})) +
                                    frame("coin0_0.png", ints({{"x", 32},
                                                               {"y", 4},
                                                               {"width", 10},
                                                               {"height", 12},
                                                               {"offsetX", 3},
                                                               {"offsetY", -2},
                                                               {"sourceWidth", 16},
                                                               {"sourceHeight", 20}})) +
                                    "</dict>"));
    ASSERT_TRUE(frames().addSheet("blocks.plist"));
    SpriteFrame* block = frames().find("block0_0.png");
    SpriteFrame* coin = frames().find("coin0_0.png");
    // An unknown name gives null, so the test has to stop here before the lines below dereference
    // either pointer.
    ASSERT_TRUE(block && coin);
    EXPECT_EQ(block->texture(), Director::get().textures().find("blocks.png"));
    EXPECT_EQ(block->rect(), Rect(0, 0, 32, 32));
    // This entry states no source size, so its original size is that of its rect. The coin's 10 x
    // 12 rect keeps the 16 x 20 it had before trimming.
    EXPECT_EQ(block->originalSize(), Size(32, 32));
    EXPECT_EQ(block->offset(), Vec2(0, 0));
    EXPECT_EQ(coin->rect(), Rect(32, 4, 10, 12));
    EXPECT_EQ(coin->offset(), Vec2(3, -2));
    EXPECT_EQ(coin->originalSize(), Size(16, 20));
    EXPECT_FALSE(coin->isRotated());
}

TEST_F(FrameCacheTest, MetadataNamesTheTextureAndLaterSheetsReplace)
{
    writePng("a.png", 8, 8, {255, 0, 0, 255});
    writePng("other.png", 8, 8, {0, 255, 0, 255});
    writeFile("a.plist",
              plist("<key>frames</key><dict>" + frame("f", ints({{"width", 8}, {"height", 8}})) + "</dict>"));
    writeFile("b.plist", plist("<key>frames</key><dict>" + frame("f", ints({{"width", 4}, {"height", 4}})) +
                               "</dict><key>metadata</key><dict><key>texture</key><string>other.png</string></dict>"));
    ASSERT_TRUE(frames().addSheet("a.plist"));
    // a.plist has no metadata, so its picture is found by the sheet's own name with a .png ending.
    EXPECT_EQ(frames().find("f")->texture()->name(), "a.png");
    ASSERT_TRUE(frames().addSheet("b.plist"));
    EXPECT_EQ(frames().find("f")->texture()->name(), "other.png");
    // The size must come from b.plist as well: 4 x 4 in place of 8 x 8, not a new texture on the
    // old rect.
    EXPECT_EQ(frames().find("f")->rect().size, Size(4, 4));
    frames().removeAll();
    EXPECT_EQ(frames().find("f"), nullptr);
}

TEST_F(FrameCacheTest, BadEntriesAreSkippedAndTheRestLoads)
{
    writePng("s.png", 8, 8, {255, 0, 0, 255});
    writeFile("s.plist", plist("<key>frames</key><dict>" + frame("good", ints({{"width", 2}, {"height", 2}})) +
                               frame("flat", ints({{"width", 0}, {"height", 2}})) +
                               "<key>notadict</key><string>x</string></dict>"));
    LogCapture log;
    ASSERT_TRUE(frames().addSheet("s.plist"));
    EXPECT_NE(frames().find("good"), nullptr);
    EXPECT_EQ(frames().find("flat"), nullptr);
    EXPECT_EQ(frames().find("notadict"), nullptr);
    // One line for the zero width and one for the entry that is a string; neither makes addSheet
    // return false.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(FrameCacheTest, UnreadableSheetsFailWithOneLine)
{
    // This picture shares its name with none of the sheets, so notexture.plist has a valid frame
    // but no texture to go with it.
    writePng("onlypicture.png", 8, 8, {255, 0, 0, 255});
    writeFile("notexture.plist",
              plist("<key>frames</key><dict>" + frame("x", ints({{"width", 1}, {"height", 1}})) + "</dict>"));
    writeFile("noframes.plist", plist("<key>other</key><string>x</string>"));
    writeFile("broken.plist", "<plist><dict><key>frames");
    for (const char* sheet : {"missing.plist", "notexture.plist", "noframes.plist", "broken.plist"}) {
        SCOPED_TRACE(sheet);
        LogCapture log;
        EXPECT_FALSE(frames().addSheet(sheet));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The frame in notexture.plist is well formed, yet a sheet that fails must leave none of its
    // frames behind.
    EXPECT_EQ(frames().find("x"), nullptr);
}

TEST_F(FrameCacheTest, AbsentFrameIsNullWithoutALine)
{
    LogCapture log;
    EXPECT_EQ(frames().find("nothing.png"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
