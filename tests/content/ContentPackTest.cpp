// Every name the game asks for resolves in the generated pack and loads as what it must be.
#include "ContentPackFixture.h"

#include "harness/ScratchDir.h"
#include "platform/armature/ArmatureCache.h"
#include "platform/director/Director.h"
#include "platform/scene/TextureCache.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Results follow the order of the table and are copies, so a caller may keep them. A kind passed
// twice would bring its entries twice.
std::vector<content::ContentName> entriesOf(std::initializer_list<content::Kind> kinds)
{
    std::vector<content::ContentName> out;
    for (const content::ContentName& e : content::contentNames()) {
        for (content::Kind k : kinds) {
            if (e.kind == k) out.push_back(e);
        }
    }
    return out;
}

// Frame tokens of a list as the animation library expands them ("3-5" is 3, 4, 5); the delay is dropped.
std::vector<std::string> frameTokens(const std::string& list)
{
    // For "3-5;7;0.05" the parts are 3-5, 7 and 0.05; the last is dropped as the delay and the
    // result is 3, 4, 5, 7. A range is rebuilt from numbers, so "01-02" gives 1 and 2 without the
    // zeros, while a lone "01" stays as written.
    std::vector<std::string> tokens;
    std::stringstream parts(list);
    std::string token;
    while (std::getline(parts, token, ';')) {
        if (!token.empty()) tokens.push_back(token);
    }
    // Guarded because `pop_back` on an empty vector is undefined. A list holding nothing but a
    // delay yields no frames, which the animation test rejects.
    if (!tokens.empty()) tokens.pop_back();
    std::vector<std::string> expanded;
    for (const std::string& t : tokens) {
        size_t dash = t.find('-');
        if (dash == std::string::npos) {
            expanded.push_back(t);
            continue;
        }
        for (int i = std::atoi(t.substr(0, dash).c_str()); i <= std::atoi(t.substr(dash + 1).c_str()); ++i) {
            expanded.push_back(std::to_string(i));
        }
    }
    return expanded;
}

}  // namespace

TEST_F(ContentPack, TheTableCoversEveryKindOfContent)
{
    // The tests below loop over these entries and would pass without checking anything if a kind
    // were empty.
    for (content::Kind kind :
         {content::Kind::Picture, content::Kind::Frame, content::Kind::DigitSheet, content::Kind::Plist,
          content::Kind::Animation, content::Kind::Armature, content::Kind::Sound}) {
        EXPECT_FALSE(entriesOf({kind}).empty()) << "kind " << int(kind);
    }
    EXPECT_NE(content::findContentName("Dot.png", content::Kind::Picture), nullptr);
    EXPECT_EQ(content::findContentName("dot.png", content::Kind::Picture), nullptr) << "names are case-sensitive";
}

TEST_F(ContentPack, EveryPictureDecodesAtItsStatedSize)
{
    for (const content::ContentName& e : entriesOf({content::Kind::Picture, content::Kind::DigitSheet})) {
        std::optional<PictureSize> size = decodePicture(e.name);
        ASSERT_TRUE(size.has_value()) << e.name;
        EXPECT_EQ(size->width, e.width) << e.name;
        EXPECT_EQ(size->height, e.height) << e.name;
    }
    // Digit sheets hold ten 11 x 15 cells from "0"; the fade is a full-screen black picture.
    EXPECT_EQ(content::findContentName("font_score.png", content::Kind::DigitSheet)->width, 110);
    EXPECT_EQ(content::findContentName("fadeout.png", content::Kind::Picture)->height, 960);
}

TEST_F(ContentPack, EveryNamedFrameSitsInsideASheetTheAnimationListLoads)
{
    ASSERT_TRUE(animations.has_value());
    // Several frames may share one sheet, so each sheet is decoded once and kept here, a failed
    // decode included.
    std::map<std::string, std::optional<PictureSize>> sheets;
    for (const content::ContentName& e : entriesOf({content::Kind::Frame})) {
        auto it = frames.find(e.name);
        ASSERT_NE(it, frames.end()) << e.name;
        const SheetFrame& f = it->second;
        EXPECT_EQ(f.width, e.width) << e.name;
        EXPECT_EQ(f.height, e.height) << e.name;
        if (!sheets.count(f.sheet)) sheets[f.sheet] = decodePicture(f.sheet + ".png");
        ASSERT_TRUE(sheets[f.sheet].has_value()) << f.sheet;
        EXPECT_GE(f.x, 0) << e.name;
        EXPECT_GE(f.y, 0) << e.name;
        // The far edge may touch the border of the sheet: a frame at x 100 and 28 wide just fits a
        // sheet 128 wide.
        EXPECT_LE(f.x + f.width, sheets[f.sheet]->width) << e.name;
        EXPECT_LE(f.y + f.height, sheets[f.sheet]->height) << e.name;
    }
}

TEST_F(ContentPack, EveryAnimationIsDefinedWithFramesThatExist)
{
    for (const content::ContentName& e : entriesOf({content::Kind::Animation})) {
        EXPECT_TRUE(animationNames.count(e.name)) << e.name;
    }
    for (const FrameList& list : frameLists) {
        std::vector<std::string> tokens = frameTokens(list.list);
        EXPECT_FALSE(tokens.empty()) << list.animation;
        for (const std::string& token : tokens) {
            // A frame is looked up as image name, underscore, token: the list "3-4;0.1" with image
            // `a` needs `a_3.png` and `a_4.png`.
            EXPECT_TRUE(frames.count(list.imageName + "_" + token + ".png")) << list.animation << " token " << token;
        }
        // The delay is what follows the last semicolon. `atof` gives 0 for text it cannot read, so
        // such a delay fails the first check.
        double delay = std::atof(list.list.substr(list.list.rfind(';') + 1).c_str());
        EXPECT_GT(delay, 0) << list.animation;
        EXPECT_LT(delay, 1) << list.animation;
    }
}

TEST_F(ContentPack, BlockDieLooksStayShortEnoughToBeSeen)
{
    // A block that dies before landing is parked 0.3 s later; its two plays of "Die" must fit.
    for (const FrameList& list : frameLists) {
        // The length is tested first because for a shorter name `size() - 4` would wrap round to a
        // huge position and `compare` would throw.
        if (list.animation.size() < 4 || list.animation.compare(list.animation.size() - 4, 4, "-Die") != 0) continue;
        double delay = std::atof(list.list.substr(list.list.rfind(';') + 1).c_str());
        // One play lasts frame count times delay: four frames at 0.03 s make 0.12 s and pass, six
        // make 0.18 s and fail.
        EXPECT_LE(frameTokens(list.list).size() * delay, 0.16) << list.animation;
    }
}

TEST_F(ContentPack, EveryArmatureLoadsWithItsMovementsBonesAndTexture)
{
    // Through the engine's own loader: the file from the resources, its texture into the cache.
    platform::Director& director = platform::Director::get();
    // The director is shared by the whole process, so it is reset before its search path is
    // pointed at the pack, and again at the end for whatever test runs next.
    director.reset();
    director.resources().setSearchPaths({SKYVAULT_CONTENT_DIR});
    platform::ArmatureCache& cache = director.armatureData();
    for (const content::ContentName& e : entriesOf({content::Kind::Armature})) {
        std::string file = e.name + ".ExportJson";
        ASSERT_TRUE(cache.load(file)) << file;
        // Loading an armature file is expected to put its texture into the cache as a side effect;
        // nothing here asks for the picture by itself.
        EXPECT_NE(director.textures().find(e.texture), nullptr) << file << " does not cache " << e.texture;
        std::shared_ptr<const platform::ArmatureData> armature = cache.find(e.name);
        ASSERT_TRUE(armature) << file << " lacks armature " << e.name;
        for (const std::string& movement : e.movements) {
            EXPECT_NE(armature->movement(movement), nullptr) << e.name << " lacks movement " << movement;
        }
        for (const std::string& bone : e.bones) {
            int index = armature->boneIndex(bone);
            // A negative index means the bone is unknown, so the test stops before it could be
            // used on `bones`.
            ASSERT_GE(index, 0) << e.name << " lacks bone " << bone;
            if (bone == "hd0_0") {
                EXPECT_GE(armature->bones[size_t(index)].setup.display, 0)
                    << e.name << ": the emotion bubble needs a head display";
            }
        }
        // Each file is released before the next is loaded, so the armatures are not all held at
        // once.
        cache.release(file);
    }
    director.reset();
}

TEST_F(ContentPack, EverySoundDecodesAndTheMusicLoopsLastTwentyToSixtySeconds)
{
    for (const content::ContentName& e : entriesOf({content::Kind::Sound})) {
        // The table names sounds as the game asks for them; the file found may carry another
        // extension, as `Button.mp3` served by `Button.wav` does below. Its content has to be WAV
        // data, since that is what `SDL_LoadWAV` reads.
        std::optional<std::string> path = resources.find(e.name);
        ASSERT_TRUE(path.has_value()) << e.name << " is not served";
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(path->c_str(), &spec, &buffer, &length), nullptr) << e.name << ": " << SDL_GetError();
        // Bytes divided by bytes per second: 88200 bytes of mono 16-bit sound at 44100 Hz are
        // 88200 / (44100 * 1 * 2) = 1 s.
        double seconds = double(length) / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
        SDL_FreeWAV(buffer);
        EXPECT_GT(seconds, 0.02) << e.name;
        // The two pieces of music are the exceptions to the limit of 3 s for the other sounds.
        if (e.name == "Main.mp3" || e.name == "Play.mp3") {
            EXPECT_GE(seconds, 20) << e.name;
            EXPECT_LE(seconds, 60) << e.name;
        } else {
            EXPECT_LT(seconds, 3) << e.name << " is a short effect";
        }
        if (e.name == "PlayBossIdle.mp3") {
            EXPECT_LE(seconds, 0.32) << "it repeats every 0.32 s";
        }
    }
}

TEST_F(ContentPack, PropertyListsParseAndTheSaveTemplateStartsFresh)
{
    for (const content::ContentName& e : entriesOf({content::Kind::Plist})) {
        std::optional<std::string> path = resources.find(e.name);
        ASSERT_TRUE(path.has_value()) << e.name;
        std::optional<platform::PlistValue> root = platform::readPlistFile(*path);
        // Parsing is not enough: the root has to be a dictionary, not an array or a lone value.
        ASSERT_TRUE(root && root->dict()) << e.name;
    }
    std::optional<platform::PlistValue> save = platform::readPlistFile(*resources.find("UserGame.plist"));
    ASSERT_TRUE(save && save->dict());
    ASSERT_NE(save->dict()->find("Info1"), nullptr);
    EXPECT_EQ(save->dict()->find("Info1")->asString(), "0");
    EXPECT_EQ(save->dict()->find("Info3"), nullptr) << "a fresh profile starts its own bonus clock";
    for (const auto& [key, value] : save->dict()->entries()) EXPECT_TRUE(value.isString()) << key;
}

TEST_F(ContentPack, StaysUnderThirtyMegabytes)
{
    uintmax_t total = 0;
    // Adds up the files directly in the folder; the iterator does not descend, so the Korean
    // pictures in `ko` are not part of the total. The limit is 31,457,280 bytes.
    for (const auto& entry : std::filesystem::directory_iterator(SKYVAULT_CONTENT_DIR)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    EXPECT_LT(total, 30u * 1024 * 1024);
}

TEST_F(ContentPack, AContentFolderOverridesNamesOneByOne)
{
    ScratchDir scratch("overlay");
    ASSERT_FALSE(scratch.path().empty());
    const std::filesystem::path overlay = std::filesystem::path(scratch.path()) / "overlay";
    std::filesystem::create_directories(overlay);
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // lookups. Its content is not a sound, which does not matter to a lookup by name.
    std::ofstream(overlay / "Button.wav") << "not really a sound";
    // A separate instance, so that the search paths of the `resources` shared by the suite stay as
    // they are.
    platform::Resources layered;
    layered.setSearchPaths({overlay.string(), SKYVAULT_CONTENT_DIR});
    // The first folder that can serve a name wins, for that name alone: `PlayDie.mp3` is absent
    // from the overlay and still comes from the pack.
    EXPECT_EQ(layered.find("Button.mp3"), (overlay / "Button.wav").string());
    EXPECT_EQ(layered.find("PlayDie.mp3"), resources.find("PlayDie.mp3"));
    EXPECT_FALSE(layered.find("NoSuchSound.mp3").has_value());
}

TEST_F(ContentPack, TheKoreanLayerTranslatesEveryWordPictureAtItsOwnSize)
{
    // Every picture whose words have no Korean name of its own, each armature texture with words too.
    const char* const translated[] = {"btn_start_0.png",
                                      "bn_startbooster.png",
                                      "btn_buy_0.png",
                                      "btn_buy_1.png",
                                      "btn_boostplay_0.png",
                                      "btn_boostplay_1.png",
                                      "btn_continue_0.png",
                                      "btn_continue_1.png",
                                      "btn_ad_continue_0.png",
                                      "btn_ad_continue_1.png",
                                      "continue_0.png",
                                      "btn_play_0.png",
                                      "btn_play_1.png",
                                      "meter_top.png",
                                      "frame_option_0.png",
                                      "frame_difficulty.png",
                                      "btn_dif_0_0.png",
                                      "btn_dif_0_1.png",
                                      "btn_dif_1_0.png",
                                      "btn_dif_1_1.png",
                                      "btn_dif_2_0.png",
                                      "btn_dif_2_1.png",
                                      "check_0_0.png",
                                      "check_0_1.png",
                                      "line.png",
                                      "boosted.png",
                                      "btn_boskip_0_0.png",
                                      "btn_boskip_0_1.png",
                                      "btn_boskip_1_0.png",
                                      "btn_boskip_1_1.png",
                                      "char_new.png",
                                      "btn_restart_0.png",
                                      "btn_restart_1.png",
                                      "btn_daily_0.png",
                                      "btn_daily_1.png",
                                      "cer_0.png",
                                      "cer_1.png",
                                      "cer_2.png",
                                      "b_facebook_on.png",
                                      "Game_start0.png",
                                      "Boss_raid0.png"};
    const std::filesystem::path layer = std::filesystem::path(SKYVAULT_CONTENT_DIR) / "ko";
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(layer)) found.insert(entry.path().filename().string());
    // Compared as sets, so the check works both ways: a picture missing from `ko` fails it, and so
    // does an extra file that the list does not name.
    EXPECT_EQ(found, std::set<std::string>(std::begin(translated), std::end(translated)));

    for (const std::string& name : found) {
        SCOPED_TRACE(name);
        std::optional<PictureSize> english = decodePicture(name);
        std::optional<PictureSize> korean = decodePicture("ko/" + name);
        ASSERT_TRUE(english && korean) << "every Korean picture replaces one of the pack";
        EXPECT_EQ(korean->width, english->width);
        EXPECT_EQ(korean->height, english->height);
        // Compares what was read from both files, so a plain copy of the pack's picture put into
        // `ko` is caught.
        EXPECT_NE(resources.read("ko/" + name), resources.read(name)) << "the Korean picture says the same";
    }
}
