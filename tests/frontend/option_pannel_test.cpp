// The options panel: each switch is stored, survives a restart and acts at once; the difficulty
// rebuilds the scene only when it really changed; the information pop-up; the paused layout.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Globals.h"
#include "frontend/OptionPannel.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Menu.h"
#include "shop_fixture.h"

namespace {

// Gives the index of the first match at or after from, or lines.size() when there is none, so
// callers compare with audio().size() for "not found". from must not lie past the end.
size_t indexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0)
{
    auto found = std::find(lines.begin() + static_cast<long>(from), lines.end(), line);
    return static_cast<size_t>(found - lines.begin());
}

}  // namespace

// Opens the options panel over a scene built from a chosen profile. The tests press its switches
// and then read three traces: the stored digits, the audio log and the calls to the host.
class OptionPannelTest : public ShopTest {
protected:
    OptionPannel* open(const Profile& profile = {}, GameHarness::Options options = {})
    {
        build(profile, options);
        return reopen();
    }
    // Opens the panel on the scene as it stands, for tests that must change the layer between
    // building and opening. Gives null when no panel is open or when the top one is of another
    // kind, so the cast never yields a wrong panel.
    OptionPannel* reopen()
    {
        layer->showOptionPannel();
        game->step(kShownFrames);
        return layer->openPannels.empty() ? nullptr : dynamic_cast<OptionPannel*>(layer->openPannels.top());
    }
    const std::vector<std::string>& audio() const { return game->audioCalls(); }
    bool hostCalled(const std::string& method) const
    {
        for (const HostCallRecord& call : game->hostCalls())
            if (call.method == method) return true;
        return false;
    }
};

TEST_F(OptionPannelTest, MusicOffIsSilentAtOnceAndAfterARestart)
{
    OptionPannel* panel = open({}, keptDataDir());
    ASSERT_NE(panel, nullptr);
    // A mark in the growing log: searches from here on see only what the press and later steps
    // caused, not the calls made as the scene came up.
    const size_t from = audio().size();
    press(panel->optionButtons[kOptionMusic]);
    EXPECT_EQ(user->optionDigits[kOptionMusic], '0');
    EXPECT_FALSE(_gIsOption[kOptionMusic]);
    const size_t paused = indexOf(audio(), "pauseMusic", from);
    ASSERT_LT(paused, audio().size());
    // The volume call has to follow the pause directly; a call logged between the two would fail
    // here.
    EXPECT_EQ(audio()[paused + 1], "setMusicVolume 0.000000");
    press(panel->backButton);
    game->step(kClosedFrames + 60);
    // Starts after the pause and its own volume call. rfind with position 0 matches only at the
    // start of the line, so npos means that the line is no music volume call at all.
    for (size_t i = paused + 2; i < audio().size(); ++i)
        EXPECT_EQ(audio()[i].rfind("setMusicVolume", 0), std::string::npos) << "the fade must leave it at 0";

    restart();
    EXPECT_EQ(user->optionDigits[kOptionMusic], '0');
    EXPECT_NE(indexOf(audio(), "setMusicVolume 0.000000"), audio().size());
    EXPECT_EQ(platform::Director::get().audio().musicVolume(), 0.0f);
}

TEST_F(OptionPannelTest, MusicOnResumesAtFullVolume)
{
    Profile quiet;
    // One digit for each option, indexed by the kOption constants: this is sound on, music off,
    // record on, night off, so the press below switches the music on.
    quiet.optionDigits = "1010000000";
    OptionPannel* panel = open(quiet);
    const size_t from = audio().size();
    press(panel->optionButtons[kOptionMusic]);
    const size_t resumed = indexOf(audio(), "resumeMusic", from);
    ASSERT_LT(resumed, audio().size());
    EXPECT_EQ(audio()[resumed + 1], "setMusicVolume 1.000000");
}

TEST_F(OptionPannelTest, SoundOffPlaysNoEffectsAndSurvivesARestart)
{
    OptionPannel* panel = open({}, keptDataDir());
    // Marked before the press, so the loop below also covers the sound switch's own click:
    // switching the sound off must silence even that.
    const size_t from = audio().size();
    press(panel->optionButtons[kOptionSound]);
    EXPECT_NE(indexOf(audio(), "setEffectsVolume 0.000000", from), audio().size());
    press(panel->optionButtons[kOptionMusic]);  // a press with its own button sound
    press(panel->backButton);
    game->step(kClosedFrames);
    for (size_t i = from; i < audio().size(); ++i)
        EXPECT_EQ(audio()[i].rfind("playEffect", 0), std::string::npos) << audio()[i];

    restart();
    EXPECT_EQ(user->optionDigits[kOptionSound], '0');
    EXPECT_NE(indexOf(audio(), "setEffectsVolume 0.000000"), audio().size());
}

TEST_F(OptionPannelTest, SoundBackOnUsesTheToggleVolume)
{
    Profile quiet;
    quiet.optionDigits = "0110000000";
    OptionPannel* panel = open(quiet);
    EXPECT_NE(indexOf(audio(), "setEffectsVolume 0.000000"), audio().size()) << "scene entry";
    // The scene's own volume of 0 lies before this mark and cannot be mistaken for an effect of
    // the press.
    const size_t from = audio().size();
    press(panel->optionButtons[kOptionSound]);
    // A fresh scene sets 1.0; switching the option on sets 0.67. Both are kept on purpose.
    EXPECT_NE(indexOf(audio(), "setEffectsVolume 0.670000", from), audio().size());
}

// The digit flips whether or not recording is supported; only the host calls depend on it.
// hostCalled() searches the whole log, so the check that nothing was stopped has to come before
// the presses made with support.
TEST_F(OptionPannelTest, RecordingCallsTheHostOnlyWithSupport)
{
    OptionPannel* panel = open();
    press(panel->optionButtons[kOptionRecord]);
    EXPECT_EQ(user->optionDigits[kOptionRecord], '0');
    EXPECT_FALSE(hostCalled("JavaStopRecording"));

    _gIsEPRSupport = true;
    press(panel->optionButtons[kOptionRecord]);
    EXPECT_TRUE(hostCalled("JavaStartRecord"));
    press(panel->optionButtons[kOptionRecord]);
    EXPECT_TRUE(hostCalled("JavaStopRecording"));
}

TEST_F(OptionPannelTest, NightModeDarkensTheSceneAndSurvivesARestart)
{
    OptionPannel* panel = open({}, keptDataDir());
    EXPECT_EQ(layer->nightCurtain->opacity(), 0);
    press(panel->optionButtons[kOptionNight]);
    // The curtain takes a second and a half, 90 frames at 60 a second, so 100 frames see the fade
    // finished.
    game->step(100);
    EXPECT_EQ(layer->nightCurtain->opacity(), 138);
    press(panel->optionButtons[kOptionNight]);
    game->step(100);
    EXPECT_EQ(layer->nightCurtain->opacity(), 0);
    // The third press leaves night mode on, and the restart follows without waiting for the fade:
    // the darkness afterwards has to come from the stored digit.
    press(panel->optionButtons[kOptionNight]);

    restart();
    game->step(100);
    EXPECT_EQ(user->optionDigits[kOptionNight], '1');
    EXPECT_EQ(layer->nightCurtain->opacity(), 138);
}

TEST_F(OptionPannelTest, ButtonPicturesFollowTheDigit)
{
    OptionPannel* panel = open();
    platform::MenuItemImage* music = panel->optionButtons[kOptionMusic];
    // Textures are compared by address, so switching back has to bring the very same texture
    // again, not merely one that looks like it.
    const platform::Texture* on = music->normalImage()->texture();
    press(music);
    EXPECT_NE(music->normalImage()->texture(), on);
    press(music);
    EXPECT_EQ(music->normalImage()->texture(), on);
}

TEST_F(OptionPannelTest, ANewDifficultyRebuildsTheSceneAfterThePanelIsGone)
{
    OptionPannel* panel = open();
    PlayLayer* old = layer;
    press(panel->difficultyButtons[2]);
    EXPECT_EQ(user->selectedDifficulty, 2);
    press(panel->backButton);
    // Read before the frames below, while the old scene still stands; after the rebuild old may
    // only be compared, not followed.
    EXPECT_TRUE(old->openPannels.empty());
    game->step(kClosedFrames + 5);
    ASSERT_NE(_gPlayLayer, nullptr);
    EXPECT_NE(_gPlayLayer, old);
    // The fixture's pointer still names the old layer, so it is moved to the new one before
    // anything else uses it.
    layer = _gPlayLayer;
    EXPECT_TRUE(layer->openPannels.empty());
    EXPECT_EQ(layer->difficulty, 2);

    // The new scene's run starts with the speed of difficulty 2.
    game->clearLog();
    layer->StartGameCheck();
    game->step(60 * 8);
    EXPECT_TRUE(game->logContains("SPEED CHANGE : 0.000000 , 1.525000"));
}

TEST_F(OptionPannelTest, TheSameDifficultyAgainKeepsTheScene)
{
    OptionPannel* panel = open();
    PlayLayer* old = layer;
    // The difficulty goes to 1 and back to 0 while the panel is open. The scene is kept, so what
    // counts is the value at closing against the one the scene was built with, not the presses in
    // between.
    press(panel->difficultyButtons[1]);
    press(panel->difficultyButtons[0]);
    press(panel->backButton);
    game->step(kClosedFrames + 5);
    EXPECT_EQ(_gPlayLayer, old);
}

TEST_F(OptionPannelTest, InfoPopupTakesTheNextTouchAndTheBackKey)
{
    OptionPannel* panel = open();
    // The second argument gives the pop-up 30 frames, enough for it to reach full opacity before
    // it is checked.
    press(panel->infoButton, 30);
    EXPECT_TRUE(panel->infoShown);
    EXPECT_EQ(panel->infoPopup->opacity(), 255);
    // A press on a switch while the pop-up is up only hides the pop-up.
    press(panel->optionButtons[kOptionMusic], 30);
    EXPECT_FALSE(panel->infoShown);
    EXPECT_EQ(user->optionDigits[kOptionMusic], '1');

    press(panel->infoButton, 30);
    game->tap({600, 900});
    game->step(30);
    EXPECT_FALSE(panel->infoShown) << "a touch anywhere hides it";

    press(panel->infoButton, 30);
    // popScene() stands in for the back key. The first call is used up by the pop-up, and only the
    // second closes the panel.
    layer->popScene();
    EXPECT_FALSE(panel->infoShown);
    EXPECT_EQ(layer->openPannels.size(), 1u) << "the panel stays open";
    layer->popScene();
    EXPECT_TRUE(layer->openPannels.empty());
}

TEST_F(OptionPannelTest, OverThePausedRunItSitsHigherWithoutDifficulty)
{
    build({});
    // Has to be set before the panel opens, hence build() and reopen() here in place of open(),
    // which does both in one go.
    layer->gamePaused = true;
    OptionPannel* panel = reopen();
    EXPECT_EQ(panel->content->position().y, -70);
    EXPECT_FALSE(panel->difficultyMenu->isVisible());
    EXPECT_FALSE(panel->difficultyMenu->isEnabled());
    // The level the paused run wants. Closing the panel over the title may bring the music back,
    // but here the target must stay at 0.
    _gTargetVolume = 0;
    press(panel->backButton);
    EXPECT_EQ(_gTargetVolume, 0) << "the pause panel keeps the music down";
}

TEST_F(OptionPannelTest, PicturesInBothLanguages)
{
    for (int language : {0, 8}) {
        GameHarness::Options options;
        options.offscreenRenderer = true;
        options.language = language;
        Profile profile;
        profile.difficulty = 1;
        // Music is off and the other three switches are on, so one picture shows both looks of a
        // button.
        profile.optionDigits = "1011000000";
        OptionPannel* panel = open(profile, options);
        const std::string lang = language == 8 ? "kr" : "en";
        keepPicture("options_" + lang + ".png");
        press(panel->infoButton, 30);
        keepPicture("options_info_" + lang + ".png");
    }
}

TEST_F(OptionPannelTest, DayAndNightTitlesLookDifferent)
{
    std::vector<uint32_t> pictures[2];
    for (int night = 0; night <= 1; ++night) {
        GameHarness::Options options;
        options.offscreenRenderer = true;
        Profile profile;
        // The two profiles differ in the fourth digit alone, the night switch, so a changed pixel
        // can be put down to night mode.
        profile.optionDigits = night ? "1111000000" : "1110000000";
        build(profile, options);
        game->step(120);
        keepPicture(night ? "title_night.png" : "title_day.png");
        SDL_Surface* shot = game->renderer()->readPixels();
        ASSERT_NE(shot, nullptr);
        for (int y = 0; y < shot->h; ++y) {
            // Rows are found by pitch, which counts bytes and may include padding after the last
            // pixel; stepping by width would then slant the picture. The pixels are read as 32
            // bits each.
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch);
            pictures[night].insert(pictures[night].end(), row, row + shot->w);
        }
        SDL_FreeSurface(shot);
    }
    // An assertion and not an expectation, because the loop below indexes both pictures by the
    // size of the first.
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    size_t changed = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i) changed += pictures[0][i] != pictures[1][i];
    EXPECT_GT(changed, pictures[0].size() / 2) << "night mode darkens the whole screen";
}
