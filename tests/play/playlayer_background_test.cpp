// The scrolling background pieces, the star field above them, and a build without content.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/RunPause.h"
#include "harness/GameHarness.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "platform/scene/TextureCache.h"
#include "platform/ui/DigitLabel.h"
#include "play/Background.h"
#include "play/PlayLayer.h"

namespace {

// Takes the node's position as its bottom edge and adds the height of its bounding box.
float topOf(const platform::Node* node)
{
    return node->position().y + node->boundingBox().size.height;
}

// Launching builds the play layer and sets _gPlayLayer, so the pointer is read only afterwards.
// Each test gets its own harness and layer.
class PlayBackground : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.launch();
        layer = _gPlayLayer;
        ASSERT_NE(layer, nullptr);
    }
    GameHarness game;
    PlayLayer* layer = nullptr;
};

TEST_F(PlayBackground, PiecesStandOnTheirAnchorBones)
{
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        platform::Armature* piece = layer->background->backPieces[i];
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->armatureName(), "Map_" + std::to_string(i));
        EXPECT_FLOAT_EQ(piece->scaleX(), 4.0f);
        EXPECT_FLOAT_EQ(piece->scaleY(), 4.0f);
        ASSERT_NE(piece->bone("anchor"), nullptr);
        // The bone's origin, converted to layer coordinates, must be the middle of the 640 wide
        // screen at its bottom edge.
        platform::Vec2 anchor = piece->bone("anchor")->originIn(layer);
        EXPECT_NEAR(anchor.x, 320, 1e-3);
        EXPECT_NEAR(anchor.y, 0, 1e-3);
        // The file name is the piece's name followed by 0, for example Map_10.png for piece 1.
        platform::Texture* texture = platform::Director::get().textures().find("Map_" + std::to_string(i) + "0.png");
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->isNearest());
        EXPECT_EQ(piece->currentMovement(), "Idle");
        EXPECT_TRUE(piece->isPlaying());
        // Built once, the file's data leaves the cache; the piece keeps what it uses.
        EXPECT_FALSE(platform::Director::get().armatureData().isLoaded("Map_" + std::to_string(i) + ".ExportJson"));
    }
    // The distance left to scroll is measured from 1060, which is 100 above the top of the 960
    // high screen.
    EXPECT_FLOAT_EQ(layer->background->backScrollLeft, 1060 - topOf(layer->background->backPieces[2]));
    for (platform::DigitLabel* label : layer->runPause->countLabels) {
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(label->zOrder(), 15);
    }
}

TEST_F(PlayBackground, StarFieldStartsOnceWhenTheTopPieceDropsBelowTheScreenTop)
{
    // If the top piece began below the screen top, the star field could start at once and the
    // crossing would not be tested.
    ASSERT_GE(topOf(layer->background->backPieces[2]), 960) << "the content's top piece must start above the screen";
    layer->backScrollSpeed = 16;
    int frames = 0;
    float topBefore = 0;
    // The frame limit ends the loop if the stars do not start, and the check after it then fails.
    while (!layer->background->loopStarsOn && frames < 1000) {
        topBefore = topOf(layer->background->backPieces[2]);
        game.step();
        ++frames;
    }
    ASSERT_TRUE(layer->background->loopStarsOn);
    // The top was measured before the step, so taking off one frame's 16 gives its place when the
    // stars began. A top of 970 moves to 954, the first value below 960.
    EXPECT_GE(topBefore - 16, 0);
    EXPECT_LT(topBefore - 16, 960);
    EXPECT_GE(topBefore, 960);

    platform::Sprite* first[10];
    for (int i = 0; i < 10; ++i) {
        first[i] = layer->background->loopStars[i];
        ASSERT_NE(first[i], nullptr);
        EXPECT_FLOAT_EQ(first[i]->scaleX(), 3.0f);
        EXPECT_GE(layer->background->loopStarSpeeds[i], 2.0f);
        EXPECT_LE(layer->background->loopStarSpeeds[i], 5.0f);
        EXPECT_EQ(first[i]->children().size(), 1u);
    }
    // The condition for starting still holds in these frames, so the same pointers afterwards show
    // that the field was not built a second time.
    game.step(200);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(layer->background->loopStars[i], first[i]);
}

TEST_F(PlayBackground, AStarBelowTheScreenComesBackAtTheTop)
{
    // Builds the stars directly, without scrolling the background up to the point where they
    // start.
    layer->background->InitLoopStar();
    platform::Sprite* star = layer->background->loopStars[3];
    star->setPosition({100, -25});
    layer->background->loopStarSpeeds[3] = 5;
    layer->frameMove();
    // The star returns 30 above the screen top, 960 + 30, so it drifts into view and does not pop
    // up inside the picture.
    EXPECT_FLOAT_EQ(star->position().y, 990);
    EXPECT_GE(star->position().x, 0);
    EXPECT_LT(star->position().x, 640);
    float speed = layer->background->loopStarSpeeds[3];
    EXPECT_GE(speed, 2.0f);
    EXPECT_LE(speed, 5.0f);
}

TEST_F(PlayBackground, APieceThatLeftTheScreenIsRemoved)
{
    layer->backScrollSpeed = 16;
    platform::Armature* bottom = layer->background->backPieces[0];
    float top = topOf(bottom);
    // The first frame in which the top is below 0. A top of 100 gives 6 + 1 = 7: after 6 frames 4
    // is still showing, and the seventh takes it to -12. A top of exactly 96 also gives 7, because
    // a piece whose top is at 0 stays.
    int framesToLeave = int(top / 16) + 1;
    game.step(framesToLeave - 1);
    EXPECT_EQ(layer->background->backPieces[0], bottom);
    game.step();
    EXPECT_EQ(layer->background->backPieces[0], nullptr);
    EXPECT_NE(layer->background->backPieces[1], nullptr);
}

// Does not use the fixture, because the search path has to be replaced between creating the
// harness and launching.
TEST(PlayBackgroundMissing, ALayerBuildsAndRunsWithNoContentAtAll)
{
    GameHarness game;
    std::filesystem::path empty = std::filesystem::path(game.dataDir()) / "no-content";
    std::filesystem::create_directories(empty);
    platform::Director::get().resources().setSearchPaths({empty.string()});
    game.launch();
    ASSERT_NE(_gPlayLayer, nullptr);
    EXPECT_TRUE(game.logContains("BONE IS NIL [Map_0][anchor]"));
    EXPECT_TRUE(game.logContains("NO ANIMATION FOUND [Idle]"));
    _gPlayLayer->backScrollSpeed = 16;
    // Scrolls 120 * 16 = 1920 units, two screen heights, with null pieces.
    game.step(120);
    for (platform::Armature* piece : _gPlayLayer->background->backPieces) EXPECT_EQ(piece, nullptr);
}

}  // namespace
