/*
 * Checks the sizes that layers and scenes take from the window, and how nested positions and
 * scales map between node and world coordinates. The fixture's running scene is the root, so world
 * coordinates here are window coordinates.
 */
#include <gtest/gtest.h>

#include "platform/scene/Layer.h"
#include "running_scene.h"

using namespace platform;

namespace {

class Scenes : public RunningScene {};

TEST_F(Scenes, ScenesAndLayersSpanTheWindowWithTheirOriginAtTheirPosition)
{
    Director::get().setWindowSize({1280, 1920});
    auto layer = Layer::create();
    auto root = Scene::create();
    EXPECT_EQ(layer->contentSize(), (Size{1280, 1920}));
    EXPECT_EQ(root->contentSize(), (Size{1280, 1920}));
    EXPECT_TRUE(layer->ignoresAnchor());
    EXPECT_EQ(Node::create()->anchor(), (Vec2{0, 0}));
}

TEST_F(Scenes, APlayLayerScaledToTheWindowMapsDesignPointsToPixels)
{
    Director::get().setWindowSize({640 * 1.5f, 1136});
    auto layer = Layer::create();
    layer->setScaleX(640 * 1.5f / 640);
    layer->setScaleY(1136.0f / 960);
    scene->addChild(layer);
    auto piece = Node::create();
    piece->setPosition({320, 480});
    layer->addChild(piece);
    // The layer scales by 1.5 across and 1136/960 up, so 320 * 1.5 = 480 and 480 * 1136 / 960 =
    // 568.
    Vec2 world = piece->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(world.x, 480);
    EXPECT_FLOAT_EQ(world.y, 568);
    Vec2 design = layer->convertToNodeSpace({480, 568});
    EXPECT_NEAR(design.x, 320, 1e-3);
    EXPECT_NEAR(design.y, 480, 1e-3);
}

TEST_F(Scenes, APanelPlacedAtTheCentreScalesAboutThatPoint)
{
    auto panel = Layer::create();
    panel->setPosition({320, 480});
    panel->setScale(0.5f);
    scene->addChild(panel);
    EXPECT_EQ(panel->convertToWorldSpace({0, 0}), (Vec2{320, 480}));
    // Halving the scale halves the offset from the panel's position: 320 + 50 = 370 and 480 - 50 =
    // 430.
    EXPECT_EQ(panel->convertToWorldSpace({100, -100}), (Vec2{370, 430}));
}

}  // namespace
