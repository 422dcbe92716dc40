// Pictures of this folder's screens in English and Korean, kept as test artifacts: the printed
// certificate of a score, of a hero and of the title (on screen, and as the share picture), the
// title with its share button, the results with theirs, and the banner pulled down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "sharing_fixture.h"

namespace {

struct Language {
    int code;
    const char* name;
};
constexpr Language kLanguages[] = {{0, "en"}, {8, "kr"}};

class SharingPictures : public SharingTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        GameHarness::Options options;
        options.language = GetParam().code;
        options.offscreenRenderer = true;
        build(options);
    }

    std::string picture(const std::string& name) const
    {
        const std::filesystem::path dir =
            std::filesystem::path(SKYVAULT_BINARY).parent_path() / "test-artifacts" / "sharing";
        std::filesystem::create_directories(dir);
        return (dir / (name + "-" + GetParam().name + ".png")).string();
    }

    void screenshot(const std::string& name)
    {
        game->renderer()->drawScene(platform::Director::get().runningScene());
        EXPECT_TRUE(game->renderer()->saveScreenshot(picture(name)));
    }

    // Prints the card, keeps the screen with the card sent and the share picture itself.
    void printAndKeep(const std::string& name)
    {
        waitForShare();
        ASSERT_NE(layer()->sharing->certificate, nullptr);
        game->step(20);
        screenshot(name);
        std::filesystem::copy_file(ShareFlow::picturePath(), picture(name + "-picture"),
                                   std::filesystem::copy_options::overwrite_existing);
        press(layer()->sharing->certificate->closeItem);
        game->step(40);
    }
};

TEST_P(SharingPictures, TitleAndItsCertificate)
{
    game->step(60);
    screenshot("title-share-button");
    press(layer()->sharing->titleShareItem);
    game->step(60);
    screenshot("certificate-printing");
    printAndKeep("certificate-title");

    layer()->sharing->shareHero = 12;
    layer()->menuShareCallBack(nullptr);
    layer()->sharing->shareHero = -1;
    printAndKeep("certificate-hero");
}

TEST_P(SharingPictures, ResultsAndTheScoreCertificate)
{
    startRun();
    dieIdle();
    for (int i = 0; i < 60 * 20 && !layer()->finishLayer; ++i) game->step();
    ASSERT_NE(layer()->finishLayer, nullptr);
    game->step(70);
    screenshot("results-share-button");
    press(layer()->sharing->resultShareItem);
    printAndKeep("certificate-score");
}

TEST_P(SharingPictures, TheBannerPulledDown)
{
    game->step(140);
    screenshot("banner-up");
    game->tap({60, 900});
    game->step(90);
    screenshot("banner-down");
}

INSTANTIATE_TEST_SUITE_P(Languages, SharingPictures, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
