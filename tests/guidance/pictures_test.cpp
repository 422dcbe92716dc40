// Pictures of the three how-to pages and of the guide with its tapping hand, its call at a closing
// gap and its line after a death, in English and Korean, kept as test artifacts for a person to
// look at; each must differ from the others.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "tutorial_fixture.h"

namespace {

struct Language {
    int code;
    const char* name;
};
constexpr Language kLanguages[] = {{0, "en"}, {8, "kr"}};
constexpr int kSampleStep = 8;

std::string artifactDir()
{
    const std::string dir = std::filesystem::path(SKYVAULT_BINARY).parent_path().string() + "/test-artifacts/guidance/";
    std::filesystem::create_directories(dir);
    return dir;
}

// Every kSampleStep-th pixel of the screen, enough to tell two screens apart.
std::vector<uint32_t> sample(platform::Renderer& renderer)
{
    std::vector<uint32_t> pixels;
    const platform::Size size = renderer.outputSize();
    for (int y = 0; y < int(size.height); y += kSampleStep) {
        for (int x = 0; x < int(size.width); x += kSampleStep) {
            const platform::Color4 c = renderer.pixelAt(x, y);
            pixels.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    }
    return pixels;
}

double changedShare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t changed = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) changed += a[i] != b[i];
    return a.empty() ? 0 : double(changed) / double(a.size());
}

void expectEachDiffers(const std::vector<std::vector<uint32_t>>& pictures)
{
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(changedShare(pictures[i], pictures[j]), 0.002) << "pictures " << i << " and " << j;
}

}  // namespace

class GuidancePictures : public TutorialTest {
protected:
    void SetUp() override {}

    // A new player's first start in the language, up to the how-to pages.
    bool openPagesIn(const Language& language)
    {
        GameHarness::Options options;
        options.language = language.code;
        options.offscreenRenderer = true;
        launch(options);
        return openPages();
    }

    // Draws the screen, keeps it as an artifact and returns its sample.
    std::vector<uint32_t> keep(const std::string& name)
    {
        platform::Renderer& renderer = *game->renderer();
        renderer.drawScene(platform::Director::get().runningScene());
        EXPECT_TRUE(renderer.saveScreenshot(artifactDir() + name + ".png")) << name;
        return sample(renderer);
    }
};

TEST_F(GuidancePictures, EachPageAndTheGuideWithItsHandInBothLanguages)
{
    std::vector<std::vector<uint32_t>> pictures;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_TRUE(openPagesIn(language));
        for (int page = 0; page < HowTo::kPageCount; ++page) {
            game->step(15);
            pictures.push_back(keep(std::string("howto_") + language.name + "_" + std::to_string(page)));
            game->tap(kCentreTap);
            game->step(5);
        }
        ASSERT_TRUE(stepUntil([] { return layer()->runStarted; }, 60));
        ASSERT_TRUE(stepUntil([] { return guide()->isShown; }, 60 * 5));
        // The first shown tap, once the speech has grown to its size.
        ASSERT_TRUE(stepUntil([] { return guide()->hands[1]->opacity() == 255; }, 60 * 2));
        EXPECT_FLOAT_EQ(guide()->speechBubble->scaleX(), 4);
        pictures.push_back(keep(std::string("guide_") + language.name));
    }
    expectEachDiffers(pictures);
}

// The guide's call to hop out of the second row's closing gap and its line after a death (the
// hero stayed in that gap until it closed), in both languages.
TEST_F(GuidancePictures, TheClosingGapCallAndTheDeathLineInBothLanguages)
{
    std::vector<std::vector<uint32_t>> pictures;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_TRUE(openPagesIn(language));
        ASSERT_TRUE(readPages());
        ASSERT_TRUE(followGuideUntil(
            [] { return _gTutorialStep == 7 && guide()->isShown && guide()->talkIndex == gneTKClimbLeft; }, 60 * 90));
        ASSERT_TRUE(stepUntil([] { return guide()->hands[1]->opacity() == 255; }, 60 * 2));
        pictures.push_back(keep(std::string("guide_closing_") + language.name));

        ASSERT_TRUE(stepUntil([] { return guide()->isPassable; }, 60));
        game->tap(kCentreTap);
        ASSERT_TRUE(stepUntil([] { return guide()->isShown && guide()->talkIndex == gneTKDied; }, 60 * 8));
        ASSERT_TRUE(stepUntil([] { return guide()->speechBubble->scaleX() == 4; }, 60));
        game->step(10);
        pictures.push_back(keep(std::string("guide_died_") + language.name));
    }
    expectEachDiffers(pictures);
}
