/*
 * Drives armature nodes inside a running scene and checks their poses, movement events, tint,
 * bounds and ties to the data cache. The fixture registers a picture and loads one small rig;
 * tests then call play and step the scene with frames(n), which moves a movement on by one of its
 * own frames per step at normal speed. Events are delivered during those steps and written to a
 * journal, so most expectations are exact lists of what arrived and when. Calling play applies the
 * movement's first pose at once, but its start event waits for the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextureCache.h"
#include "running_scene.h"

using namespace platform;

namespace {

// "base" shows a 4 x 4 picture with its bottom-left on the origin, so the setup box is (0, 0, 4, 4)
// and the file's coordinates are the node's. "arm" is turned 90 degrees and stretched twice along
// its x axis; "hand" hangs 5 along that axis.
const char* kFile = R"({
  "format": "skyvault-armature", "version": 1, "frameRate": 60,
  "textures": ["rig.png"],
  "armatures": [{
    "name": "rig",
    "bones": [
      {"name": "base", "opacity": 128, "color": [100, 100, 100],
       "displays": [{"texture": "rig.png", "rect": [0, 0, 4, 4], "anchor": [0, 0]}]},
      {"name": "arm", "x": 10, "rotation": 90, "scaleX": 2},
      {"name": "hand", "parent": "arm", "x": 5,
       "displays": [{"texture": "rig.png", "rect": [4, 0, 2, 2]}], "display": -1}
    ],
    "movements": [
      {"name": "Wave", "duration": 10, "timelines": {
        "arm": [{"frame": 0, "x": 10, "rotation": 90, "scaleX": 2}, {"frame": 10, "x": 10, "rotation": 180, "scaleX": 2}],
        "hand": [{"frame": 0, "display": 0}]
      }},
      {"name": "Once", "duration": 3},
      {"name": "Loop", "duration": 3, "loop": true},
      {"name": "Blip", "duration": 0},
      {"name": "Win", "duration": 2},
      {"name": "WinCancel", "duration": 2},
      {"name": "Idle", "duration": 2, "loop": true}
    ]
  }]
})";

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class ArmatureTest : public RunningScene {
protected:
    void SetUp() override
    {
        RunningScene::SetUp();
        // 8 x 8 pixels of four bytes, all opaque white, which covers both picture regions used by
        // the rig.
        std::vector<uint8_t> white(8 * 8 * 4, 255);
        // Stored under the name that the rig's "textures" list uses, before the rig itself is
        // loaded.
        Director::get().textures().add("rig.png", Texture::createFromRgba(8, 8, white.data()));
        ASSERT_TRUE(Director::get().armatureData().loadText("rig.ExportJson", kFile));
    }

    RefPtr<Armature> addRig()
    {
        RefPtr<Armature> a = Armature::create("rig");
        // Puts the corner of the setup box on the node's position, so armature coordinates reach
        // the parent by scale and offset alone. The numbers in the tests rely on this.
        a->setAnchor({0, 0});
        a->setMovementListener([this](Armature*, MovementEvent kind, const std::string& movement) {
            // Indexed by the enum's value, so the order here must match MovementEvent. An entry
            // reads "3 complete Once": frame count, kind, movement.
            static const char* names[] = {"start", "complete", "loop"};
            journal.push_back(std::to_string(Director::get().frameCount()) + " " + names[static_cast<int>(kind)] + " " +
                              movement);
        });
        scene->addChild(a);
        return a;
    }

    std::vector<std::string> journal;
};

TEST_F(ArmatureTest, BoneOriginUnderAScaledAndRotatedParentFollowsThePose)
{
    RefPtr<Armature> a = addRig();
    a->setPosition({100, 50});
    a->setScale(3);
    EXPECT_EQ(a->contentSize(), Size(4, 4));

    // Setup pose right after creation: the arm's x axis points down, twice as long.
    Bone* hand = a->bone("hand");
    ASSERT_TRUE(hand);
    // The hand's offset of 5 is doubled by the arm's scale to 10 and turned to point down, so from
    // the arm at (10, 0) it lands on (10, -10).
    expectNear(hand->originInArmature(), {10, -10});
    // Scaled by 3 and moved by (100, 50): 100 + 30 = 130 and 50 - 30 = 20. Relative to `other` at
    // (30, 20) that is (100, 0).
    expectNear(hand->worldOrigin(), {130, 20});
    RefPtr<Node> other = Node::create();
    other->setPosition({30, 20});
    scene->addChild(other);
    expectNear(hand->originIn(other), {100, 0});
    // The hand's setup display is -1, so it has no node until "Wave" selects display 0.
    EXPECT_EQ(hand->displayNode(), nullptr);

    // Half way through a 90 -> 180 degree turn the arm points down-left.
    a->play("Wave", false);
    frames(5);
    expectNear(hand->originInArmature(), {10 - 10 * 0.70710678f, -10 * 0.70710678f});
    ASSERT_TRUE(hand->displayNode());
    EXPECT_TRUE(hand->displayNode()->isVisible());
    // Runs past the end at frame 10. The last pose stays: at 180 degrees the hand lies 10 to the
    // left of the arm, on the origin.
    frames(10);
    expectNear(hand->originInArmature(), {0, 0});
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->bone("tail"), nullptr);
}

// `loop` is the flag given to play, which overrides the one in the file, and `frames` is how many
// steps to run before the journal is compared.
struct EventCase {
    const char* movement;
    bool loop;
    float speed;
    int frames;
    std::vector<std::string> expected;
};

class ArmatureEvents : public ArmatureTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ArmatureEvents, ComeInOrderDuringTheAdvance)
{
    const EventCase& c = GetParam();
    RefPtr<Armature> a = addRig();
    a->setSpeedScale(c.speed);
    a->play(c.movement, c.loop);
    EXPECT_TRUE(journal.empty());  // nothing is delivered from inside play
    frames(c.frames);
    EXPECT_EQ(journal, c.expected);
}

// At speed 2 a movement of 3 frames stands at 2 and then 4, so it completes on the second step.
// Speed 0 still delivers the start but never reaches an end. "Blip" lasts 0 frames: played once,
// it starts and completes in the same step, and looped it reports one loop per step instead of
// spinning forever inside one.
INSTANTIATE_TEST_SUITE_P(
    Movements, ArmatureEvents,
    ::testing::Values(EventCase{"Once", false, 1, 6, {"1 start Once", "3 complete Once"}},
                      EventCase{"Loop", true, 1, 7, {"1 start Loop", "3 loop Loop", "6 loop Loop"}},
                      EventCase{"Once", true, 1, 4, {"1 start Once", "3 loop Once"}},  // the caller's flag wins
                      EventCase{"Loop", false, 1, 4, {"1 start Loop", "3 complete Loop"}},
                      EventCase{"Once", false, 2, 3, {"1 start Once", "2 complete Once"}},
                      EventCase{"Loop", true, 0, 5, {"1 start Loop"}},
                      EventCase{"Blip", false, 1, 2, {"1 start Blip", "1 complete Blip"}},
                      EventCase{"Blip", true, 1, 2, {"1 start Blip", "1 loop Blip", "2 loop Blip"}}));

TEST_F(ArmatureTest, PlayFromInsideAHandlerStartsAtTheNextAdvance)
{
    RefPtr<Armature> a = addRig();
    // Takes the place of the listener set by addRig, so the journal holds only entries in this
    // format.
    a->setMovementListener([&](Armature* self, MovementEvent kind, const std::string& movement) {
        journal.push_back(std::to_string(Director::get().frameCount()) + " " + movement +
                          (kind == MovementEvent::Start ? " start" : " end"));
        if (kind != MovementEvent::Complete) return;
        if (movement == "Win") self->play("WinCancel", false);
        if (movement == "WinCancel") self->play("Idle", true);
    });
    a->play("Win", false);
    frames(5);
    // "Win" ends on frame 2, yet the movement played from that handler starts on frame 3, not
    // within the same step. The same gap follows "WinCancel".
    EXPECT_EQ(journal, (std::vector<std::string>{"1 Win start", "2 Win end", "3 WinCancel start", "4 WinCancel end",
                                                 "5 Idle start"}));
    EXPECT_EQ(a->currentMovement(), "Idle");
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(ArmatureTest, StartsArriveInPlayOrderAndAHandlerPlayDropsStaleCompletions)
{
    RefPtr<Armature> a = addRig();
    a->setMovementListener([&](Armature* self, MovementEvent kind, const std::string& movement) {
        journal.push_back(movement + (kind == MovementEvent::Start ? " start" : " end"));
        if (kind == MovementEvent::Start && movement == "Blip") self->play("Loop", true);
    });
    a->play("Once", false);
    a->play("Blip", false);  // shorter than a frame: its completion is queued in the same advance
    // The second step gives "Loop" time to report its start, while its 3 frames are too long for a
    // loop event to follow.
    frames(2);
    // The handler replaced Blip before its completion was delivered.
    EXPECT_EQ(journal, (std::vector<std::string>{"Once start", "Blip start", "Loop start"}));
}

TEST_F(ArmatureTest, RemovalFromInsideAnEventDropsTheRest)
{
    RefPtr<Armature> a = addRig();
    Armature* raw = a.get();
    a = nullptr;  // the scene holds the only reference
    int delivered = 0;
    raw->setMovementListener([&](Armature* self, MovementEvent, const std::string&) {
        // Counted before the removal, because that gives up the scene's reference and nothing
        // should be touched afterwards.
        ++delivered;
        self->removeFromParent();
    });
    raw->play("Blip", false);
    frames(3);
    // "Blip" has a start and a completion due in the same step; after the removal the second is
    // not delivered.
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ArmatureTest, StopHoldsThePoseAndSilencesEvents)
{
    RefPtr<Armature> a = addRig();
    a->play("Wave", false);
    frames(4);
    a->stop();
    const Vec2 held = a->bone("hand")->originInArmature();
    // Enough steps to pass the end of "Wave" at frame 10, so a completion would show up if time
    // still ran.
    frames(20);
    EXPECT_EQ(a->bone("hand")->originInArmature(), held);
    EXPECT_EQ(journal, std::vector<std::string>{"1 start Wave"});
}

TEST_F(ArmatureTest, UnknownNamesAreLoggedAndChangeNothing)
{
    LogCapture capture;
    // An unknown name still yields a usable node, one without bones, so callers can add, move and
    // play it without a null check.
    RefPtr<Armature> empty = Armature::create("ghost");
    ASSERT_TRUE(empty);
    EXPECT_EQ(capture.count("Armature ghost not found"), 1);
    EXPECT_FALSE(empty->hasMovement("Idle"));
    EXPECT_TRUE(empty->bones().empty());
    scene->addChild(empty);
    empty->setPosition({5, 6});
    empty->play("Idle", true);
    frames(2);
    EXPECT_EQ(empty->boundingBox(), Rect(5, 6, 0, 0));

    RefPtr<Armature> a = addRig();
    a->play("Loop", true);
    // Drops what was logged so far, so that the exact comparison below sees only the line for
    // "Dance".
    capture.clear();
    a->play("Dance", true);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Armature rig has no movement Dance"});
    EXPECT_EQ(a->currentMovement(), "Loop");
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(ArmatureTest, ColourAndOpacityMultiplyIntoEveryDisplay)
{
    RefPtr<Armature> a = addRig();
    a->setOpacity(128);
    a->setColor({255, 0, 128});
    Sprite* base = a->bone("base")->displayNode();
    ASSERT_TRUE(base);
    // 128 * 128 / 255 is about 64.3, giving 64. The colour works the same way per channel: 100 *
    // 128 / 255 is about 50.2, giving 50.
    EXPECT_EQ(base->opacity(), 64);
    EXPECT_EQ(base->color(), Color3(100, 0, 50));
    // A display shown later gets the same tint.
    a->play("Wave", false);
    Sprite* hand = a->bone("hand")->displayNode();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->opacity(), 128);
    EXPECT_EQ(hand->color(), Color3(255, 0, 128));
}

TEST_F(ArmatureTest, BoundingBoxIsTheUnionOfCurrentDisplaysInParentSpace)
{
    RefPtr<Armature> a = addRig();
    a->setPosition({100, 50});
    a->setScale(2);
    EXPECT_EQ(a->boundingBox(), Rect(100, 50, 8, 8));
    a->play("Wave", false);  // shows the hand centred on (10, -10), stretched to 2 x 4 by the arm
    Rect box = a->boundingBox();
    // The hand covers x 9 to 11 and y -12 to -8, and the base covers 0 to 4 both ways. Their union
    // is x 0 to 11 and y -12 to 4, which is then doubled and moved by (100, 50).
    EXPECT_NEAR(box.minX(), 100, 1e-3);
    EXPECT_NEAR(box.minY(), 50 - 24, 1e-3);
    EXPECT_NEAR(box.maxX(), 100 + 22, 1e-3);
    EXPECT_NEAR(box.maxY(), 58, 1e-3);
    EXPECT_EQ(a->contentSize(), Size(4, 4));  // the setup box stays
}

TEST_F(ArmatureTest, ReleasedDataStaysWithBuiltArmaturesAndLoadsAgain)
{
    ArmatureCache& cache = Director::get().armatureData();
    RefPtr<Armature> a = addRig();
    // Forgets the loaded file while `a` is still in use; the armature must go on playing from the
    // data it was built with.
    cache.release("rig.ExportJson");
    EXPECT_FALSE(cache.isLoaded("rig.ExportJson"));
    a->play("Once", false);
    frames(4);
    EXPECT_EQ(journal.back(), "3 complete Once");

    LogCapture capture;
    EXPECT_TRUE(Armature::create("rig")->bones().empty());
    EXPECT_TRUE(cache.loadText("rig.ExportJson", kFile));
    EXPECT_EQ(Armature::create("rig")->bones().size(), 3u);
    // Releasing the armature file leaves its picture available in the texture cache.
    EXPECT_TRUE(Director::get().textures().find("rig.png"));
}

TEST_F(ArmatureTest, APausedArmatureHoldsItsTime)
{
    RefPtr<Armature> a = addRig();
    a->play("Wave", false);
    frames(2);
    a->pause();
    frames(5);
    EXPECT_EQ(a->currentFrame(), 2);
    a->resume();
    frames(1);
    EXPECT_EQ(a->currentFrame(), 3);
}

}  // namespace
