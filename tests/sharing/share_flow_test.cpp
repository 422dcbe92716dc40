// The share flow through the play scene: the title's buttons, the printed card, the share
// picture written before each share and the host's share call, and the close button.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "frontend/BackKey.h"
#include "harness/FinishedProfile.h"
#include "frontend/FinishLayer.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TextLabel.h"
#include "sharing_fixture.h"

namespace {

// Drives sharing from button press to closed card, in a stepped game whose host calls and log are
// recorded. A press prints a certificate card; about three seconds later its picture has been
// written to disk and the host has been told to share it, and the card can then be closed. Tests
// step the game between presses, because the buttons, the card and the closing each take frames to
// finish. The sent arguments are a kind (0 title, 1 result, 2 hero) and a language flag. Later
// tests cover failed writes, hero names, the page button and the banner.
TEST_F(SharingTest, TheTitleShareSendsThePlainCardAfterThePrint)
{
    ASSERT_NE(layer()->sharing->titleShareItem, nullptr);
    EXPECT_EQ(layer()->sharing->pageButton, nullptr) << "the page was visited already";
    game->step(60);
    press(layer()->sharing->titleShareItem);
    CertPrint* card = layer()->sharing->certificate;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->kind, CertPrint::kTitleCard);
    EXPECT_EQ(topPanel<CertPrint>(), card);
    EXPECT_EQ(_gTargetVolume, 0);
    EXPECT_FALSE(layer()->runStarted) << "the press starts no run";

    game->step(60);
    BackKey::press(*layer());  // the card is still moving: nothing
    EXPECT_EQ(layer()->sharing->certificate, card);
    EXPECT_TRUE(callsOf("JavaShareGame").empty());
    EXPECT_FALSE(card->closeMenu->isEnabled());

    waitForShare();
    EXPECT_EQ(card->position(), layer()->gameInfo->screenCenter);
    ASSERT_EQ(callsOf("JavaShareReady").size(), 1u);
    // Comparing the whole list checks the count along with the arguments: one call, kind 0,
    // language flag 1.
    ASSERT_EQ(callsOf("JavaShareGame"), (std::vector<std::vector<platform::HostArg>>{{int64_t{0}, int64_t{1}}}));
    EXPECT_TRUE(game->logContains("FILE WRITE3 : YES [" + ShareFlow::picturePath() + "]"));
    // The picture is read back from disk, so the size check below covers the file that was written
    // and not the card on screen.
    platform::RefPtr<platform::Texture> picture = platform::Texture::loadFromFile(ShareFlow::picturePath());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), card->contentSize()) << "a picture of the card's own size";
    EXPECT_EQ(card->contentSize(), platform::Size(400, 520));
    EXPECT_TRUE(card->closeMenu->isEnabled());

    press(card->closeItem);
    // Closing has two stages: the panel leaves the open list at the press, while the card and its
    // curtain are gone only after the steps that follow.
    EXPECT_TRUE(layer()->openPannels.empty());
    game->step(40);
    EXPECT_EQ(layer()->sharing->certificate, nullptr);
    EXPECT_EQ(layer()->sharing->shareCurtain, nullptr);
    EXPECT_NE(layer()->sharing->printerFront, nullptr) << "the printer stays for the next share";
    EXPECT_EQ(_gTargetVolume, 1);
}

// Covers the gap between the card coming to rest and the share being sent. The first wait is
// int(2.9 * 60) - 2 = 172 steps, short of the 180 that three seconds take, so the back key must do
// nothing. Twenty more steps make 192, past the sending, and the same key now closes the card.
TEST_F(SharingTest, TheBackKeyClosesTheCardOnlyOnceTheShareIsSent)
{
    game->step(60);
    press(layer()->sharing->titleShareItem);
    game->step(int(2.9 * 60) - 2);  // the card has stopped, the share is not sent yet
    CertPrint* card = layer()->sharing->certificate;
    ASSERT_EQ(card->position(), layer()->gameInfo->screenCenter);
    BackKey::press(*layer());
    EXPECT_EQ(topPanel<CertPrint>(), card);
    EXPECT_TRUE(callsOf("JavaCloseGame").empty()) << "a waiting card is no reason to close the program";
    game->step(20);
    BackKey::press(*layer());
    EXPECT_TRUE(layer()->openPannels.empty());
    game->step(40);
    EXPECT_EQ(layer()->sharing->certificate, nullptr);
}

// A share from the results prints the score card; a recruited hero is printed first even there.
TEST_F(SharingTest, TheResultsShareTheScoreAndAHeroShareTheHero)
{
    startRun();
    dieIdle();
    // Steps until the results appear, but gives up after 1200 steps, or 20 seconds, so a run that
    // never ends fails the assertion below instead of hanging.
    for (int i = 0; i < 60 * 20 && !layer()->finishLayer; ++i) game->step();
    ASSERT_NE(layer()->finishLayer, nullptr);
    ASSERT_NE(layer()->sharing->resultShareItem, nullptr);
    game->step(60);
    // Kept from before the press, so that the comparison after the wait shows this share wrote a
    // new picture.
    const std::string before = platform::readFile(ShareFlow::picturePath()).value_or("");
    press(layer()->sharing->resultShareItem);
    ASSERT_NE(layer()->sharing->certificate, nullptr);
    EXPECT_EQ(layer()->sharing->certificate->kind, CertPrint::kScoreCard);
    ASSERT_NE(layer()->sharing->certificate->scoreLabel, nullptr);
    EXPECT_EQ(layer()->sharing->certificate->scoreLabel->text(), std::to_string(layer()->score));
    waitForShare();
    ASSERT_EQ(callsOf("JavaShareGame"), (std::vector<std::vector<platform::HostArg>>{{int64_t{1}, int64_t{1}}}));
    const std::string scoreCard = platform::readFile(ShareFlow::picturePath()).value_or("");
    EXPECT_FALSE(scoreCard.empty());
    EXPECT_NE(scoreCard, before);
    press(layer()->sharing->certificate->closeItem);
    game->step(40);

    // The recruit panel's share: the hero is set, the flow started, the hero reset at once.
    layer()->sharing->shareHero = 7;
    // Calls the button's handler directly with no sender, since no recruit panel is built here.
    layer()->menuShareCallBack(nullptr);
    // Cleared before the wait, so the card and the kind sent three seconds later must both have
    // been settled when the flow started.
    layer()->sharing->shareHero = -1;
    ASSERT_NE(layer()->sharing->certificate, nullptr);
    EXPECT_EQ(layer()->sharing->certificate->kind, CertPrint::kHeroCard);
    waitForShare();
    ASSERT_EQ(callsOf("JavaShareGame").size(), 2u);
    // The recorded calls add up over the test: entry 0 is the score share from above, entry 1 the
    // hero share with kind 2.
    EXPECT_EQ(callsOf("JavaShareGame")[1], (std::vector<platform::HostArg>{int64_t{2}, int64_t{1}}));
    EXPECT_NE(platform::readFile(ShareFlow::picturePath()), scoreCard) << "rewritten before each share";
}

// The kind is the play scene's: a title share after a hero share sends the hero share's kind.
TEST_F(SharingTest, ATitleShareAfterAHeroShareKeepsItsKind)
{
    game->step(60);
    layer()->sharing->shareHero = 3;
    layer()->menuShareCallBack(nullptr);
    layer()->sharing->shareHero = -1;
    waitForShare();
    press(layer()->sharing->certificate->closeItem);
    game->step(40);
    // With shareHero back at -1 this prints a title card, yet the call still carries 2, so the
    // printed card does not tell which kind is sent.
    press(layer()->sharing->titleShareItem);
    EXPECT_EQ(layer()->sharing->certificate->kind, CertPrint::kTitleCard);
    waitForShare();
    EXPECT_EQ(callsOf("JavaShareGame"),
              (std::vector<std::vector<platform::HostArg>>{{int64_t{2}, int64_t{1}}, {int64_t{2}, int64_t{1}}}));
}

// A picture that could not be written is never shared: the card says so and closes as usual.
TEST_F(SharingTest, AShareWhosePictureWasNotWrittenIsSkipped)
{
    // Two ways to make the write fail: a directory sitting at the file's path, and a write hook
    // that refuses.
    const struct {
        const char* name;
        bool fullDisk;
    } cases[] = {{"a folder where the picture goes", false}, {"a full disk", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        const std::string path = ShareFlow::picturePath();
        // The fault is set only after build(), so the game's own start is not disturbed by it. The
        // hook returns false for every path and size.
        if (c.fullDisk)
            platform::setWriteFault([](const std::string&, size_t) { return false; });
        else
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        game->step(60);
        press(layer()->sharing->titleShareItem);
        waitForShare();
        // The hook is set through a free function and does not belong to this game, so it is
        // emptied here before anything later needs to write.
        platform::setWriteFault({});
        EXPECT_TRUE(game->logContains("FILE WRITE3 : NO [" + path + "]"));
        EXPECT_TRUE(game->logContains("SHARE SKIPPED"));
        EXPECT_TRUE(callsOf("JavaShareGame").empty());
        // A skipped share still leaves the card up with its notice, and the close button has to be
        // enabled even though nothing was sent.
        ASSERT_NE(layer()->sharing->certificate, nullptr);
        ASSERT_NE(layer()->sharing->certificate->notSharedLabel, nullptr);
        EXPECT_TRUE(layer()->sharing->certificate->closeMenu->isEnabled());
        press(layer()->sharing->certificate->closeItem);
        game->step(40);
        EXPECT_EQ(layer()->sharing->certificate, nullptr);
        // Removes the folder made for this case, which would otherwise keep blocking the picture's
        // path. rmdir takes only an empty directory.
        if (!c.fullDisk) rmdir(path.c_str());
    }
}

// Language 8 turns the second argument into 0; the tests that build with default options get 1.
// The kind stays 0, as for any first title share.
TEST_F(SharingTest, AKoreanShareSendsTheLanguageFlagZero)
{
    GameHarness::Options korean;
    korean.language = 8;
    build(korean);
    game->step(60);
    press(layer()->sharing->titleShareItem);
    waitForShare();
    EXPECT_EQ(callsOf("JavaShareGame"), (std::vector<std::vector<platform::HostArg>>{{int64_t{0}, int64_t{0}}}));
}

// The new hero's card names the hero in the player's language, on the band its base draws for it.
TEST_F(SharingTest, TheHeroCardNamesTheHeroInThePlayersLanguage)
{
    const struct {
        int language;
        const char* name;
    } cases[] = {{0, "name_en_7.png"}, {8, "name_kr_7.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness::Options options;
        options.language = c.language;
        build(options);
        game->step(60);
        layer()->sharing->shareHero = 7;
        layer()->menuShareCallBack(nullptr);
        layer()->sharing->shareHero = -1;
        ASSERT_NE(layer()->sharing->certificate, nullptr);
        const platform::Sprite* name = layer()->sharing->certificate->heroName;
        ASSERT_NE(name, nullptr);
        // Held in a RefPtr so the reference sprite outlives the comparisons of frame and texture
        // below.
        const platform::RefPtr<platform::Sprite> expected = platform::Sprite::createPicture(c.name);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(name->spriteFrame(), expected->spriteFrame());
        EXPECT_EQ(name->texture(), expected->texture());
        EXPECT_EQ(name->position(), platform::Vec2(0, 88));
        EXPECT_EQ(name->scaleX(), CertPrint::kBaseScale);
    }
    // The other cards carry no hero name.
    game->step(int(ShareFlow::kShareDelay * 60) + 2);
    press(layer()->sharing->certificate->closeItem);
    game->step(40);
    press(layer()->sharing->titleShareItem);
    ASSERT_NE(layer()->sharing->certificate, nullptr);
    EXPECT_EQ(layer()->sharing->certificate->heroName, nullptr);
}

// Two separate movements are checked. The button rises inside its menu from -77 to 0 within 40
// steps; when a run starts, the menu itself moves to (0, -100), which is why the parent is looked
// up as well.
TEST_F(SharingTest, TheTitleButtonsRiseIntoPlaceAndSlideAwayWhenARunStarts)
{
    platform::Node* menu = layer()->sharing->titleShareItem->parent();
    EXPECT_EQ(layer()->sharing->titleShareItem->position().y, -77);
    game->step(40);
    EXPECT_EQ(layer()->sharing->titleShareItem->position().y, 0);
    startRun();
    game->step(30);
    EXPECT_EQ(menu->position(), platform::Vec2(0, -100));
}

class PageButtonTest : public SharingTest {
protected:
    // Set in the constructor because googletest runs it before SetUp, so prepare() already finds 0
    // when it fills in the profile.
    PageButtonTest() { pageLiked = 0; }
};

TEST_F(PageButtonTest, TheSocialPageRewardsOnceAndThenTheTitleSharesInstead)
{
    ASSERT_NE(layer()->sharing->pageButton, nullptr);
    EXPECT_EQ(layer()->sharing->titleShareItem, nullptr);
    // Taken before the press so that the reward is checked as a difference: 500 coins and 10
    // stars, whatever the profile began with.
    const int coins = user->coin, stars = user->star;
    game->step(40);
    press(layer()->sharing->pageButton);
    EXPECT_EQ(user->coin, coins + 500);
    EXPECT_EQ(user->star, stars + 10);
    EXPECT_EQ(user->pageLiked, 1);
    EXPECT_FALSE(layer()->sharing->pageButton->isVisible());
    ASSERT_EQ(callsOf("OpenUrl").size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::get<std::string>(callsOf("OpenUrl")[0][0]).rfind("https://", 0), 0u);
    EXPECT_FALSE(layer()->runStarted);

    // prepare() copies this field into the profile on a build, so leaving it at 0 would undo the
    // visit just earned and bring the page button back.
    pageLiked = 1;
    build();
    EXPECT_EQ(layer()->sharing->pageButton, nullptr);
    EXPECT_NE(layer()->sharing->titleShareItem, nullptr);
}

// Without the maker's addresses the title pays for no visit and advertises no game: the share
// button takes the page button's place and there is no banner.
TEST_F(PageButtonTest, WithoutTheMakersAddressesThereIsNoPageButtonNorBanner)
{
    // Shows that the banner exists in an ordinary build, so its absence below comes from the
    // missing addresses.
    EXPECT_NE(layer()->sharing->banner, nullptr) << "the harness's content carries both addresses";
    GameHarness::Options bare;
    bare.makerAddresses = false;
    build(bare);
    EXPECT_EQ(layer()->sharing->pageButton, nullptr);
    EXPECT_NE(layer()->sharing->titleShareItem, nullptr);
    EXPECT_EQ(layer()->sharing->banner, nullptr);
    game->step(90);
    game->tap({60, 900});  // where the banner's tab would hang
    game->step(30);
    EXPECT_TRUE(callsOf("OpenUrl").empty());
    // The page still counts as unvisited, so the share button did not appear because of an earlier
    // visit.
    EXPECT_EQ(user->pageLiked, 0);
}

// A title that plays its intro builds neither button.
TEST(SharingIntro, TheFirstTitleWithItsIntroHasNoShareButtons)
{
    // Uses a bare harness, since SharingTest marks the intro as shown. The first run is finished
    // before launch() so that the title starts from that profile.
    GameHarness game;
    finishFirstRun();
    game.launch();
    game.step();
    ASSERT_NE(_gPlayLayer->intro, nullptr);
    EXPECT_EQ(_gPlayLayer->sharing->pageButton, nullptr);
    EXPECT_EQ(_gPlayLayer->sharing->titleShareItem, nullptr);
}

}  // namespace
