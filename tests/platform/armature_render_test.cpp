/*
 * Loads an armature from the test data folder, draws it into a 64 x 64 offscreen renderer and
 * checks single pixels for body, head and background. The fixture swaps the resource search paths
 * for the test and puts the saved ones back afterwards. Each pixel check draws the scene again, so
 * it sees the figure as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/files/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/TextureCache.h"
#include "running_scene.h"

using namespace platform;

namespace {

// test_figure: a red 8 x 8 body with a blue 8 x 8 head on top; "Idle" slides the head 8 to the
// right and back over 20 frames.
class ArmatureRender : public RunningScene {
protected:
    void SetUp() override
    {
        RunningScene::SetUp();
        savedPaths_ = Director::get().resources().searchPaths();
        Director::get().resources().setSearchPaths({std::string(SKYVAULT_TEST_DATA) + "/armature"});
        renderer_ = Renderer::createOffscreen(64, 64);
        // A fatal failure here keeps the test body from running, so pixel() can use the renderer
        // without a check.
        ASSERT_TRUE(renderer_);
        renderer_->setClearColor({0, 0, 0, 255});
    }
    void TearDown() override
    {
        Director::get().resources().setSearchPaths(savedPaths_);
        RunningScene::TearDown();
    }

    Color4 pixel(int x, int y)
    {
        renderer_->drawScene(scene);
        return renderer_->pixelAt(x, y);
    }

    std::vector<std::string> savedPaths_;
    std::unique_ptr<Renderer> renderer_;
};

bool isRed(Color4 c)
{
    return c.r > 180 && c.g < 80 && c.b < 80;
}
bool isBlue(Color4 c)
{
    return c.b > 180 && c.r < 80;
}
bool isBlack(Color4 c)
{
    return c.r < 10 && c.g < 10 && c.b < 10;
}

TEST_F(ArmatureRender, AFigureFromAFilePlaysInAnOffscreenPicture)
{
    ASSERT_TRUE(Director::get().armatureData().load("test_figure.ExportJson"));
    Texture* texture = Director::get().textures().find("test_figure0.png");
    ASSERT_TRUE(texture);
    texture->setAliased();

    RefPtr<Armature> figure = Armature::create("test_figure");
    // Released while the figure is alive: everything drawn below must work from what the figure
    // itself still holds.
    Director::get().armatureData().release("test_figure.ExportJson");
    figure->setAnchor({0.5f, 0});
    figure->setPosition({32, 8});
    figure->setScale(2);
    scene->addChild(figure);
    EXPECT_EQ(figure->contentSize(), Size(8, 16));

    // Setup pose: body 24..40 x 8..24, head above it.
    EXPECT_TRUE(isRed(pixel(32, 16)));
    // Anchored at its bottom centre on (32, 8) and scaled by 2, the figure has its head at x
    // 24..40, y 24..40. So (32, 32) is the head's centre and (48, 32) lies outside it.
    EXPECT_TRUE(isBlue(pixel(32, 32)));
    EXPECT_TRUE(isBlack(pixel(48, 32)));

    figure->play("Idle", true);
    // Half of the 20-frame swing: the head is 8 units out, 16 pixels at scale 2, and covers x
    // 40..56. That takes in 48 and leaves 30 empty.
    frames(10);
    EXPECT_TRUE(isRed(pixel(32, 16)));
    EXPECT_TRUE(isBlue(pixel(48, 32)));
    EXPECT_TRUE(isBlack(pixel(30, 32)));
    EXPECT_TRUE(renderer_->saveScreenshot(::testing::TempDir() + "armature_figure.png"));

    figure->setOpacity(0);
    EXPECT_TRUE(isBlack(pixel(32, 16)));
}

}  // namespace
