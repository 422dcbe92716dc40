/*
 * Feeds JSON text to parseArmatureFile and checks both what comes out and what is refused. One
 * good document serves as the base: the first test reads it back field by field, and the
 * parameterised suite takes a fresh copy, damages one value through a JSON pointer and serialises
 * it again. Parsing is all or nothing here, so a single fault gives null and a logged rejection
 * that names the source passed in. The remaining tests cover text that is not JSON and two
 * armatures sharing a name.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/armature/ArmatureParser.h"
#include "platform/core/Log.h"

using namespace platform;
using Json = nlohmann::json;

namespace {

// Returns a new value on each call, so a test can alter its copy freely. The fault table below
// addresses this document by position, such as /armatures/0/bones/1 for "head", so reordering
// bones, displays or keyframes here changes what those cases break.
Json validFile()
{
    return Json::parse(R"({
      "format": "skyvault-armature", "version": 1, "frameRate": 30,
      "textures": ["pic.png"],
      "armatures": [{
        "name": "hero",
        "bones": [
          {"name": "body", "x": 4, "y": 8, "opacity": 200, "color": [10, 20, 30],
           "displays": [{"texture": "pic.png", "rect": [0, 0, 16, 8], "anchor": [0.5, 0]},
                        {"texture": "pic.png"}]},
          {"name": "head", "parent": "body", "y": 10, "z": -1}
        ],
        "movements": [{
          "name": "Idle", "duration": 20, "loop": true,
          "timelines": {"body": [
            {"frame": 0, "tween": "step"},
            {"frame": 10, "x": 14, "display": 1, "tween": "easeIn"},
            {"frame": 20, "x": 24, "rotation": 90}
          ]}
        }]
      }]
    })");
}

TEST(ArmatureFormat, ReadsEveryFieldAndFillsDefaults)
{
    auto file = parseArmatureFile(validFile().dump(), "valid");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->textures, std::vector<std::string>{"pic.png"});
    ASSERT_EQ(file->armatures.size(), 1u);
    const ArmatureData& a = *file->armatures[0];
    EXPECT_EQ(a.name, "hero");
    // The rate is written once at the top of the file but is read back from the armature.
    EXPECT_EQ(a.frameRate, 30);
    ASSERT_EQ(a.bones.size(), 2u);

    const BoneData& body = a.bones[0];
    EXPECT_EQ(body.parent, -1);
    EXPECT_EQ(body.setup.position, Vec2(4, 8));
    EXPECT_EQ(body.setup.opacity, 200);
    EXPECT_EQ(body.setup.color, Color3(10, 20, 30));
    EXPECT_EQ(body.setup.display, 0);
    ASSERT_EQ(body.displays.size(), 2u);
    EXPECT_EQ(body.displays[0].region, Rect(0, 0, 16, 8));
    EXPECT_EQ(body.displays[0].anchor, Vec2(0.5f, 0));
    EXPECT_EQ(body.displays[1].region.size, Size());  // the whole picture
    EXPECT_EQ(body.displays[1].anchor, Vec2(0.5f, 0.5f));

    const BoneData& head = a.bones[1];
    // Parents are stored as indexes into the bone list: "head" names "body", which is bone 0. A
    // root bone has -1.
    EXPECT_EQ(head.parent, 0);
    EXPECT_EQ(head.z, -1);
    // Without a "display" field, a bone that has pictures starts on number 0, as "body" does
    // above, and a bone that has none gets -1.
    EXPECT_EQ(head.setup.display, -1);
    EXPECT_EQ(head.setup.scaleX, 1);

    const MovementData* idle = a.movement("Idle");
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->duration, 20);
    EXPECT_TRUE(idle->loop);
    ASSERT_EQ(idle->timelines.size(), 1u);
    const auto& keys = idle->timelines[0].keys;
    ASSERT_EQ(keys.size(), 3u);
    // Fields a keyframe leaves out are the setup values, not the previous keyframe's.
    EXPECT_EQ(keys[0].pose, body.setup);
    // The keyframe before this one shows display 1, so a 0 here can only have come from the setup
    // pose.
    EXPECT_EQ(keys[2].pose.display, 0);
    EXPECT_EQ(keys[2].pose.opacity, 200);
    EXPECT_EQ(keys[1].tween, Tween::EaseIn);
    // Movement names are matched with their case, and a miss gives null.
    EXPECT_EQ(a.movement("idle"), nullptr);
}

// One fault to put into the good file. `what` also becomes the name of the generated test, so
// entries must still differ once their spaces have turned into underscores.
struct Damage {
    const char* what;
    const char* pointer;  // JSON pointer of the value to replace, or to remove when `value` is empty
    const char* value;
};

class ArmatureFormatRejects : public ::testing::TestWithParam<Damage> {};

TEST_P(ArmatureFormatRejects, TheWholeFileWithOneLine)
{
    Json file = validFile();
    const Damage& d = GetParam();
    Json::json_pointer where(d.pointer);
    // Removal goes through the parent, because a JSON value cannot erase itself. The assignment
    // can also create: /armatures/0/movements/1 is one past the last index and appends a second
    // movement, timelines/tail adds a key, and the empty pointer replaces the root.
    if (std::string(d.value).empty())
        file[where.parent_pointer()].erase(where.back());
    else
        file[where] = Json::parse(d.value);

    LogCapture capture;
    EXPECT_EQ(parseArmatureFile(file.dump(), "broken.ExportJson"), nullptr);
    // One fault must give one line, with no follow-up messages from later stages.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Armature file broken.ExportJson rejected"));
}

// Several cases sit right on a limit. Display 2 is one past the two pictures of "body", frame 21
// is one past the duration of 20, and colour channel 256 is one past 255. Setting the second
// keyframe to frame 0 makes it equal to the first, so equal frames are refused as well as falling
// ones. A parent has to be listed before its child, which is why "body" may not name "head".
INSTANTIATE_TEST_SUITE_P(
    Faults, ArmatureFormatRejects,
    ::testing::Values(Damage{"format", "/format", R"("other")"}, Damage{"version", "/version", "2"},
                      Damage{"no armatures key", "/armatures", ""}, Damage{"empty armatures", "/armatures", "[]"},
                      Damage{"frame rate", "/frameRate", "0"}, Damage{"texture type", "/textures/0", "7"},
                      Damage{"armature name", "/armatures/0/name", R"("")"},
                      Damage{"bones missing", "/armatures/0/bones", ""},
                      Damage{"duplicate bone", "/armatures/0/bones/1/name", R"("body")"},
                      Damage{"later parent", "/armatures/0/bones/0/parent", R"("head")"},
                      Damage{"unknown parent", "/armatures/0/bones/1/parent", R"("tail")"},
                      Damage{"display index", "/armatures/0/bones/0/display", "2"},
                      Damage{"unlisted texture", "/armatures/0/bones/0/displays/0/texture", R"("x.png")"},
                      Damage{"flat rect", "/armatures/0/bones/0/displays/0/rect", "[0, 0, 0, 4]"},
                      Damage{"colour channel", "/armatures/0/bones/0/color", "[0, 0, 256]"},
                      Damage{"colour length", "/armatures/0/bones/0/color", "[0, 0]"},
                      Damage{"opacity type", "/armatures/0/bones/0/opacity", "0.5"},
                      Damage{"number type", "/armatures/0/bones/0/x", R"("4")"},
                      Damage{"huge number", "/armatures/0/bones/0/x", "1e300"},
                      Damage{"negative duration", "/armatures/0/movements/0/duration", "-1"},
                      Damage{"duration missing", "/armatures/0/movements/0/duration", ""},
                      Damage{"loop type", "/armatures/0/movements/0/loop", "1"},
                      Damage{"duplicate movement", "/armatures/0/movements/1", R"({"name": "Idle", "duration": 1})"},
                      Damage{"unknown timeline bone", "/armatures/0/movements/0/timelines/tail", "[{\"frame\": 0}]"},
                      Damage{"empty timeline", "/armatures/0/movements/0/timelines/body", "[]"},
                      Damage{"keyframe past end", "/armatures/0/movements/0/timelines/body/2/frame", "21"},
                      Damage{"keyframes not ascending", "/armatures/0/movements/0/timelines/body/1/frame", "0"},
                      Damage{"unknown tween", "/armatures/0/movements/0/timelines/body/0/tween", R"("bouncy")"},
                      Damage{"keyframe display", "/armatures/0/movements/0/timelines/body/1/display", "-2"},
                      Damage{"root not object", "", "[1, 2]"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "no armatures
        // key" becomes "no_armatures_key". The cast is needed because std::isalnum is undefined
        // for negative char values.
        std::string name;
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ArmatureFormat, RejectsTextThatIsNotJson)
{
    // In turn: no text at all, an object left open, a trailing comma, and bytes that are not valid
    // UTF-8.
    for (const char* text : {"", "{", "{\"format\": \"skyvault-armature\",}", "\xff\xfe"}) {
        LogCapture capture;
        EXPECT_EQ(parseArmatureFile(text, "junk"), nullptr) << text;
        EXPECT_EQ(capture.count("Armature file junk rejected"), 1) << text;
    }
}

TEST(ArmatureFormat, DuplicateArmatureNamesAreRejected)
{
    Json file = validFile();
    file["armatures"].push_back(file["armatures"][0]);
    EXPECT_EQ(parseArmatureFile(file.dump(), "twice"), nullptr);
    // Renaming the copy is the only change, so its acceptance shows that the name alone caused the
    // refusal.
    file["armatures"][1]["name"] = "other";
    auto parsed = parseArmatureFile(file.dump(), "two");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->armatures.size(), 2u);
}

}  // namespace
