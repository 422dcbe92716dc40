// The screen gallery: per language, a new player's first start (the how-to pages and the tutorial's guide) and then
// a session on a profile past the tutorial (the title, the boost shop, the options, the banner pulled down, the hero
// carousel, a run with its panels, the pause panel, a boost flight, the boss's skip offer, the boss fight, the
// continue offer, the results, the score certificate, the free gift, the recruit screen before and after the draw
// and its new hero's card). One picture of each is kept under test-artifacts/screens/, with a contact sheet of them
// all. Each picture must show something and differ from every other of its language.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "characters/FreeChar.h"
#include "characters/FreeGift.h"
#include "characters/GNSelectScroll.h"
#include "features/BossFight.h"
#include "features/BossSkip.h"
#include "features/Item.h"
#include "features/ItemBoard.h"
#include "frontend/BoostPannel.h"
#include "frontend/ContinueLayer.h"
#include "frontend/FinishLayer.h"
#include "frontend/OptionPannel.h"
#include "frontend/PauseLayer.h"
#include "frontend/SubOption.h"
#include "frontend/TitleScreen.h"
#include "guidance/Guidance.h"
#include "guidance/HowTo.h"
#include "guidance/Tutorial.h"
#include "harness/GameHarness.h"
#include "platform/director/Director.h"
#include "platform/input/KeyDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemImage.h"
#include "play/Block.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"
#include "sharing/CertPrint.h"
#include "sharing/ShareFlow.h"
#include "sharing/Sharing.h"
#include "harness/Picture.h"
#include "program_fixture.h"

namespace {

// Every screen in the order a player meets them, each reached from the one before.
const char* const kScreens[] = {"howto-1", "howto-2",       "howto-3", "guide-1",  "guide-2", "title",
                                "shop",    "options",       "banner",  "carousel", "run",     "pause",
                                "flight",  "skip-offer",    "boss",    "continue", "results", "certificate",
                                "gift",    "recruit-offer", "recruit", "hero-card"};

struct Language {
    int code;
    const char* suffix;
};
const Language kLanguages[] = {{0, "en"}, {8, "kr"}};

// A new player starts on a fresh profile; a returning one is past the tutorial with coins to spend.
enum class Player { New, Returning };

// One session through its screens; the built-in player climbs wherever a run is under way.
class GallerySession {
public:
    GallerySession(Player player, int language, std::string dir, std::string suffix)
        : dir_(std::move(dir)), suffix_(std::move(suffix))
    {
        GameHarness::Options options;
        options.language = language;
        options.offscreenRenderer = true;
        options.seed = 2;
        game_ = std::make_unique<GameHarness>(options);
        if (player == Player::Returning) {
            GNUserInfo* user = GNUserInfo::sharedUserInfo();
            user->tutorialProgress = GNUserInfo::kTutorialCompleted;
            user->selectedDifficulty = 0;
            user->gameMode = 0;
            user->coin = 1000;
            user->updateCoin(0);
            user->updateENV();
        }
        game_->launch();
        game_->step();
    }

    // The first start: the title's tap opens the how-to pages, leaving the last starts the tutorial run, whose
    // guide shows the taps with its hand.
    void learn()
    {
        game_->step(60);
        game_->tap({320, 300});
        ASSERT_TRUE(until([] { return layer()->guidance->howToPanel && layer()->guidance->howToPanel->isReady; }, 120))
            << "the title's tap never opened the how-to pages";
        for (int page = 1; page <= HowTo::kPageCount; ++page) {
            game_->step(15);  // the page has faded in
            shoot("howto-" + std::to_string(page));
            game_->tap({320, 300});
            game_->step(5);
        }
        ASSERT_TRUE(until([] { return layer()->runStarted; }, 120)) << "the last page never started the tutorial";

        // The first speech shows a left tap, the one on the second row a right tap.
        const struct {
            int speech;
            const char* screen;
        } guides[] = {{gneTKLeftRight, "guide-1"}, {gneTKClimbRight, "guide-2"}};
        for (const auto& guide : guides) {
            ASSERT_TRUE(playUntil(
                [&] {
                    const Tutorial* panel = layer()->guidance->tutorialPanel;
                    return panel && panel->isShown && panel->talkIndex == guide.speech;
                },
                60 * 60))
                << guide.screen << " never came";
            ASSERT_TRUE(until([] { return layer()->guidance->tutorialPanel->hands[2]->opacity() == 255; }, 180))
                << guide.screen << " showed no tap";
            shoot(guide.screen);
        }
    }

    // Pictures of each screen; a screen that is not reached is a test failure with its name.
    void walk()
    {
        game_->step(180);  // the title's buttons have slid in
        shoot("title");

        press(layer()->titleScreen->boostButton);
        ASSERT_TRUE(until([] { return top<BoostPannel>(); }, 120)) << "the shop never opened";
        game_->step(60);
        // The no-rush boost, picked by its picture and bought: its box is ticked, its price shown.
        pressPicture(top<BoostPannel>()->boostPictures[3]);
        press(top<BoostPannel>()->buyButton);
        game_->step(30);
        shoot("shop");
        press(top<BoostPannel>()->backButton);
        ASSERT_TRUE(until([] { return layer()->openPannels.empty(); }, 120));
        game_->step(60);

        press(layer()->titleScreen->subOption->optionButton);
        ASSERT_TRUE(until([] { return top<OptionPannel>(); }, 120)) << "the options never opened";
        game_->step(60);
        shoot("options");
        press(top<OptionPannel>()->backButton);
        ASSERT_TRUE(until([] { return layer()->openPannels.empty(); }, 120));
        game_->step(60);

        game_->tap({60, 900});  // the banner's pull tab
        game_->step(90);
        shoot("banner");
        game_->tap({320, 590});  // "tap here to roll the banner up"
        game_->step(90);

        game_->tap({120, 150});  // the title's hero button
        ASSERT_TRUE(until([] { return top<GNSelectScroll>(); }, 120)) << "the carousel never opened";
        game_->step(50);
        // One card on by the right arrow: a locked hero, and the word on where heroes come from.
        press(top<GNSelectScroll>()->arrows[1]);
        game_->step(30);
        shoot("carousel");
        platform::Director::get().keys().queueKey(platform::Key::Left);  // back to a hero that can play
        game_->step(30);
        game_->tap({320, 80});  // its close button
        ASSERT_TRUE(until([] { return layer()->openPannels.empty(); }, 240)) << "the carousel never closed";
        game_->step(60);

        game_->tap({320, 300});
        ASSERT_TRUE(until([] { return layer()->runStarted; }, 900)) << "the start tap never started a run";
        ASSERT_TRUE(playUntil([] { return layer()->score >= 6; }, 3000)) << "the run never climbed";
        shoot("run");

        // No pause panel while the boss is on screen: the pause comes first.
        game_->hostCallback("PauseEngine");
        ASSERT_TRUE(until([] { return top<PauseLayer>(); }, 30)) << "no pause panel";
        game_->step(30);
        shoot("pause");
        game_->hostCallback("BackKeyPushed");
        ASSERT_TRUE(until(
            [] { return layer()->openPannels.empty() && !layer()->gamePaused && !layer()->lazyResumeRunning(); }, 600))
            << "the run never resumed";

        // One item at a time: the boost is laid once the hero stands with none running.
        const auto freeHanded = [] {
            return hero()->heroState == gneHSIdle &&
                   std::none_of(std::begin(layer()->itemBoard->itemActive), std::end(layer()->itemBoard->itemActive),
                                [](bool active) { return active; });
        };
        ASSERT_TRUE(playUntil(freeHanded, 1800)) << "the hero never stood still with no item running";
        takeItem(gneItemBoost);
        ASSERT_TRUE(until([] { return layer()->itemBoard->itemActive[gneItemBoost]; }, 30))
            << "no flight " << layer()->itemBoard->items[gneItemBoost]->state << " hero " << hero()->heroState
            << " over " << layer()->gameInfo->isGameOver << " sel " << GNUserInfo::sharedUserInfo()->selectedHero;
        play(90);
        shoot("flight");
        ASSERT_TRUE(playUntil(
            [] { return !layer()->itemBoard->itemActive[gneItemBoost] && hero()->heroState == gneHSIdle; }, 1200));

        layer()->bossFight->bossNeeded = true;
        layer()->checkBossNeed();
        layer()->bossFight->bossSkipOffered = true;
        ASSERT_TRUE(
            until([] { return layer()->bossFight->bossSkip && layer()->bossFight->bossSkip->menu->isEnabled(); }, 600))
            << "the boss never offered the skip";
        game_->step(10);
        shoot("skip-offer");
        press(
            dynamic_cast<platform::MenuItemImage*>(layer()->bossFight->bossSkip->menu->childByTag(BossSkip::kDecline)));
        ASSERT_TRUE(playUntil([] { return !layer()->bossFight->bossSkip && layer()->bossFightActive(); }, 600))
            << "the fight never began";
        play(240);
        shoot("boss");

        ASSERT_TRUE(until([] { return top<ContinueLayer>(); }, 3000)) << "the idle hero never met the offer";
        game_->step(150);  // its title and buttons have come up
        shoot("continue");
        ASSERT_TRUE(until([] { return top<FinishLayer>(); }, 1200)) << "the offer never ran out";
        game_->step(200);  // the score has come to rest above the hero's remark
        shoot("results");

        press(layer()->sharing->resultShareItem);
        ASSERT_TRUE(until([] { return layer()->sharing->certificate; }, 240)) << "the certificate never came";
        game_->step(int(ShareFlow::kShareDelay * 60) + 22);
        shoot("certificate");
        press(layer()->sharing->certificate->closeItem);
        ASSERT_TRUE(until([] { return !layer()->sharing->certificate; }, 240)) << "the certificate never closed";

        // The gift's clock ran out while the run went on: the results offer it, then the recruit ribbon.
        pressRibbon(FinishLayer::kRibbonFreeGift);
        ASSERT_TRUE(until([] { return top<FreeGift>() && top<FreeGift>()->isTouchable; }, 240))
            << "the gift never opened";
        game_->tap({320, 480});
        ASSERT_TRUE(until([] { return top<FreeGift>()->rewarded; }, 240)) << "the gift never gave its coins";
        game_->step(8);  // the close button slides in under the amount, the counter shows the coins
        shoot("gift");
        game_->step(30);
        press(top<FreeGift>()->backItem);
        ASSERT_TRUE(until([] { return top<FinishLayer>(); }, 120)) << "the gift never went";
        game_->step(32);  // the leaving gift takes every touch until it is gone

        pressRibbon(FinishLayer::kRibbonRecruit);
        ASSERT_TRUE(until([] { return top<FreeChar>() && top<FreeChar>()->isTouchable; }, 240))
            << "the recruit screen never opened";
        shoot("recruit-offer");  // the price over the card
        game_->tap({320, 480});
        // A new hero comes with a share button.
        ASSERT_TRUE(
            until([] { return top<FreeChar>()->shareMenu && top<FreeChar>()->shareMenu->opacity() == 255; }, 300))
            << "no new hero was recruited";
        shoot("recruit");

        // Its share prints the new hero's card.
        const platform::Menu* share = top<FreeChar>()->shareMenu;
        game_->tap(share->parent()->convertToWorldSpace(share->position()));
        ASSERT_TRUE(until([] { return layer()->sharing->certificate; }, 240)) << "the hero card never came";
        game_->step(int(ShareFlow::kShareDelay * 60) + 22);
        shoot("hero-card");
    }

private:
    static PlayLayer* layer() { return _gPlayLayer; }
    static Hero* hero() { return _gPlayLayer->hero; }
    template <class Panel>
    static Panel* top()
    {
        if (!layer() || layer()->openPannels.empty()) return nullptr;
        return dynamic_cast<Panel*>(layer()->openPannels.top());
    }

    bool until(const std::function<bool()>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            game_->step();
        }
        return done();
    }
    void play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            player_.tick();
            game_->step();
        }
    }
    bool playUntil(const std::function<bool()>& done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            play(1);
        }
        return done();
    }

    void press(const platform::MenuItemImage* button)
    {
        ASSERT_NE(button, nullptr);
        const platform::Rect box = button->boundingBox();
        const platform::Vec2 middle = button->parent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
        game_->tap(middle);
        game_->step(2);
    }

    void pressPicture(const platform::Node* picture)
    {
        ASSERT_NE(picture, nullptr);
        game_->tap(picture->parent()->convertToWorldSpace(picture->position()));
        game_->step(2);
    }

    // A ribbon of the results, once it has slid in.
    void pressRibbon(int ribbon)
    {
        ASSERT_TRUE(until(
            [ribbon] {
                const FinishLayer* results = top<FinishLayer>();
                const platform::MenuItemImage* item = results ? results->ribbons[ribbon] : nullptr;
                return item && item->isEnabled() && item->numberOfRunningActions() == 0;
            },
            240))
            << "the results never offered ribbon " << ribbon;
        press(top<FinishLayer>()->ribbons[ribbon]);
    }

    // The item where the hero stands, as if a row had brought it there.
    void takeItem(int kind)
    {
        Item* item = layer()->itemBoard->items[kind];
        if (Block* under = hero()->neighbourBlocks[2][2])
            item->setItemXY(under);
        else
            item->setItemXYPos(hero()->position());
    }

    void shoot(const std::string& screen)
    {
        game_->renderer()->drawScene(platform::Director::get().runningScene());
        ASSERT_TRUE(game_->renderer()->saveScreenshot(dir_ + screen + "-" + suffix_ + ".png")) << screen;
    }

    std::string dir_, suffix_;
    std::unique_ptr<GameHarness> game_;
    AutoPlayer player_{false};
};

// All pictures, each scaled to a fifth, in rows of ten: the first language's rows, then the other's.
bool writeContactSheet(const std::string& dir)
{
    constexpr int kCellW = 128, kCellH = 192, kColumns = 10;
    const int screens = int(std::size(kScreens));
    const int rowsPerLanguage = (screens + kColumns - 1) / kColumns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kColumns * kCellW, int(std::size(kLanguages)) * rowsPerLanguage * kCellH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    bool ok = true;
    for (size_t language = 0; language < std::size(kLanguages); ++language) {
        for (int screen = 0; screen < screens; ++screen) {
            SDL_Surface* shot = IMG_Load((dir + kScreens[screen] + "-" + kLanguages[language].suffix + ".png").c_str());
            if (!shot) {
                ok = false;
                continue;
            }
            const int row = int(language) * rowsPerLanguage + screen / kColumns;
            SDL_Rect cell{screen % kColumns * kCellW, row * kCellH, kCellW, kCellH};
            ok = SDL_BlitScaled(shot, nullptr, sheet, &cell) == 0 && ok;
            SDL_FreeSurface(shot);
        }
    }
    ok = IMG_SavePNG(sheet, (dir + "contact-sheet.png").c_str()) == 0 && ok;
    SDL_FreeSurface(sheet);
    return ok;
}

using ScreenGallery = ProgramFixture;

TEST_F(ScreenGallery, EveryScreenInBothLanguagesIsShownAndDiffersFromTheOthers)
{
    const std::string dir = artifactDir("screens");
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        {
            GallerySession first(Player::New, language.code, dir, language.suffix);
            first.learn();
            if (HasFatalFailure()) return;
        }
        GallerySession session(Player::Returning, language.code, dir, language.suffix);
        session.walk();
        if (HasFatalFailure()) return;

        std::vector<Picture> pictures;
        for (const char* screen : kScreens) {
            Picture picture = loadPicture(dir + screen + "-" + language.suffix + ".png");
            ASSERT_EQ(picture.width, 640) << screen;
            ASSERT_EQ(picture.height, 960) << screen;
            EXPECT_GE(std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end()).size(), 16u)
                << screen << " is (nearly) blank";
            pictures.push_back(std::move(picture));
        }
        for (size_t a = 0; a < pictures.size(); ++a)
            for (size_t b = a + 1; b < pictures.size(); ++b)
                EXPECT_GT(changedShare(pictures[a], pictures[b]), 0.02)
                    << kScreens[a] << " and " << kScreens[b] << " look the same";
    }
    EXPECT_TRUE(writeContactSheet(dir)) << SDL_GetError();
}

}  // namespace
