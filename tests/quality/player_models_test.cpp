// The built-in player's models on new profiles: the human model (a person's reactions and slips)
// takes the tutorial once in nearly every seed, the best model climbs past 150 in a ten-minute
// session, and the tour is what --autoplay was before it had models.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "guidance/Guidance.h"
#include "guidance/Tutorial.h"
#include "harness/GameHarness.h"
#include "play/GNGameInfo.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "profile/GNUserInfo.h"
#include "program_fixture.h"

namespace {

constexpr int kTenMinutes = 60 * 60 * 10;

struct Session {
    int tutorialTries = 0;
    bool tutorialDone = false;
    int bestScore = 0;
};

// One seed on a new profile, played by the model for up to `frames`, or until the tutorial is
// over when `tutorialOnly`.
Session play(AutoPlayer::Model model, uint64_t seed, int frames, bool tutorialOnly)
{
    GameHarness::Options options;
    options.seed = seed;
    GameHarness game(options);
    game.launch();
    AutoPlayer player;
    player.setModel(model);
    Session session;
    for (int frame = 0; frame < frames; ++frame) {
        player.tick();
        game.step();
        session.tutorialDone = GNUserInfo::sharedUserInfo()->tutorialProgress == GNUserInfo::kTutorialCompleted;
        if (tutorialOnly && session.tutorialDone) break;
        if (_gPlayLayer && _gPlayLayer->runStarted && !_gIsInteractTutorial)
            session.bestScore = std::max(session.bestScore, _gPlayLayer->score);
    }
    session.tutorialTries = _gTutorialTries;
    return session;
}

TEST(PlayerModelsTest, TheHumanModelTakesTheTutorialOnceInNineSeedsOfTen)
{
    int once = 0;
    std::string tries;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const Session session = play(AutoPlayer::Model::Human, seed, 60 * 60 * 3, true);
        EXPECT_TRUE(session.tutorialDone) << "seed " << seed;
        if (session.tutorialDone && session.tutorialTries == 1) ++once;
        tries += " " + std::to_string(session.tutorialTries);
    }
    EXPECT_GE(once, 9) << "tries per seed:" << tries;
}

// Speech 2 sends the hero to a coin two columns right; once the guide has gone, the human's first
// step comes a reaction time later, 250 to 350 ms, drawn anew for each seed's decision.
TEST(PlayerModelsTest, TheHumanModelStepsAReactionTimeAfterTheGuideHasGone)
{
    std::set<int> reactions;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        GameHarness::Options options;
        options.seed = seed;
        GameHarness game(options);
        game.launch();
        AutoPlayer player;
        player.setModel(AutoPlayer::Model::Human);
        const auto guide = [] { return _gPlayLayer ? _gPlayLayer->guidance->tutorialPanel : nullptr; };
        int frame = 0;
        for (; frame < 60 * 60 && !(guide() && guide()->isShown && guide()->talkIndex == gneTKClimbRight); ++frame) {
            player.tick();
            game.step();
        }
        for (; frame < 60 * 60 && guide()->isShown; ++frame) {
            player.tick();
            game.step();
        }
        const int column = _gPlayLayer->hero->targetColumn;
        int waited = 0;
        for (; waited < 60 && _gPlayLayer->hero->targetColumn == column; ++waited) {
            player.tick();
            game.step();
        }
        // The tap lands in the frame after the decision.
        EXPECT_GE(waited, HumanPlayer::kFastestReaction);
        EXPECT_LE(waited, HumanPlayer::kSlowestReaction + 1);
        reactions.insert(waited);
    }
    EXPECT_GE(reactions.size(), 3u) << "reaction times are drawn, not fixed";
}

TEST(PlayerModelsTest, TheBestModelReaches150InFourTenMinuteSessionsOfFive)
{
    int reached = 0;
    std::string scores;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        const Session session = play(AutoPlayer::Model::Best, seed, kTenMinutes, false);
        if (session.bestScore >= 150) ++reached;
        scores += " " + std::to_string(session.bestScore);
    }
    EXPECT_GE(reached, 4) << "best scores:" << scores;
}

class PlayerModelsProgramTest : public ProgramFixture {};

TEST_F(PlayerModelsProgramTest, TheTourIsTheDefaultAndAnUnknownModelIsABadArgument)
{
    const auto run = [this](const std::vector<std::string>& extra, const std::string& name) {
        // A fixed clock: the profile's times must not differ by the second the run started in.
        std::vector<std::string> args{"--headless", "--frames",          "1500",       "--seed",
                                      "3",          "--clock",           "1800000000", "--autoplay",
                                      "--data-dir", file("data"),        "--log",      file(name + ".log"),
                                      "--state",    file(name + ".json")};
        args.insert(args.end(), extra.begin(), extra.end());
        std::filesystem::remove_all(file("data"));  // a new profile each time, at the same path
        return runProgram(args, file(name + ".out"));
    };
    ASSERT_EQ(run({}, "plain"), 0);
    ASSERT_EQ(run({"--player", "tour"}, "tour"), 0);
    EXPECT_EQ(readBytes(file("plain.json")), readBytes(file("tour.json")));
    const std::regex address("0x[0-9a-fA-F]+");
    EXPECT_TRUE(std::regex_replace(readBytes(file("plain.log")), address, "") ==
                std::regex_replace(readBytes(file("tour.log")), address, ""))
        << "the same taps, so the same log";
    const nlohmann::json state = nlohmann::json::parse(readBytes(file("tour.json")), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state.value("tutorialTries", -1), 1) << "a new profile's tutorial, on its first try";

    EXPECT_EQ(run({"--player", "robot"}, "robot"), 2);
    EXPECT_NE(readBytes(file("robot.out")).find("bad value for --player: 'robot' (one of: tour, best, human)"),
              std::string::npos)
        << readBytes(file("robot.out"));
}

}  // namespace
