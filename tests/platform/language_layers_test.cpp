/*
 * Checks how a language's layer folder is slipped into the search path and what a lookup then
 * finds. The fixture builds a small tree on disk, and lookUp turns it into search folders, adds
 * the layers and reads one name. The first folder holding the name wins, so the tests come down to
 * folder order.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "harness/ScratchDir.h"
#include "platform/files/FileSystem.h"
#include "platform/files/LanguageLayers.h"
#include "platform/files/Resources.h"

using namespace platform;

namespace {

// A user's folder without a Korean layer laid over a pack with one, which translates one picture.
class LanguageLayersTest : public ::testing::Test {
protected:
    // Names are joined to the root without a slash, so the scratch path has to end in one. The
    // pack folder is made before pack/ko, because mkdir creates one level at a time.
    void SetUp() override
    {
        root_ = scratch_.path();
        ASSERT_FALSE(root_.empty());
        for (const char* folder : {"user", "pack", "pack/ko"}) ASSERT_EQ(mkdir((root_ + folder).c_str(), 0700), 0);
        put("pack/btn_buy_0.png", "BUY");
        put("pack/ko/btn_buy_0.png", "구매");
        put("pack/title_0.png", "SKYVAULT");
        put("pack/Button.wav", "click");
        put("user/fadeout.png", "the user's own");
        put("pack/ko/fadeout.png", "the layer's");
    }

    void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFileAtomic(root_ + name, bytes)); }

    // A new Resources each time, so nothing found for one language can answer for another.
    std::optional<std::string> lookUp(int language, const std::string& name) const
    {
        Resources resources;
        resources.setSearchPaths(withLanguageLayers({root_ + "user", root_ + "pack"}, language));
        return resources.read(name);
    }

    ScratchDir scratch_{"layers"};
    std::string root_;
};

}  // namespace

TEST_F(LanguageLayersTest, OnlyKoreanHasALayerAndOnlyFoldersHoldingOneGetIt)
{
    EXPECT_EQ(languageLayer(kKoreanLanguage), "ko");
    for (int other : {0, 1, 7, 9, -1}) EXPECT_EQ(languageLayer(other), "") << other;

    // One folder ends in a slash and one does not. The layer goes right before its own folder,
    // without a doubled slash, and the folders themselves stay as written.
    const std::vector<std::string> dirs{root_ + "user", root_ + "pack/"};
    EXPECT_EQ(withLanguageLayers(dirs, kKoreanLanguage),
              (std::vector<std::string>{root_ + "user", root_ + "pack/ko", root_ + "pack/"}));
    EXPECT_EQ(withLanguageLayers(dirs, 0), dirs);
    EXPECT_TRUE(withLanguageLayers({}, kKoreanLanguage).empty());
}

TEST_F(LanguageLayersTest, KoreanPicturesComeFromTheLayerTheRestFromThePack)
{
    // There is no Button.mp3 on disk: the read answers with the bytes of Button.wav.
    const struct {
        int language;
        const char* name;
        const char* served;
    } cases[] = {
        {kKoreanLanguage, "btn_buy_0.png", "구매"},
        {0, "btn_buy_0.png", "BUY"},
        {kKoreanLanguage, "title_0.png", "SKYVAULT"},  // not translated: the pack's own
        {kKoreanLanguage, "Button.mp3", "click"},
        {kKoreanLanguage, "fadeout.png", "the user's own"},  // a user's folder still comes first
        {0, "fadeout.png", "the user's own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(c.language));
        EXPECT_EQ(lookUp(c.language, c.name), c.served);
    }
    EXPECT_FALSE(lookUp(kKoreanLanguage, "absent.png"));
}
