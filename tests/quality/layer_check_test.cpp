// The layer checker of scripts/ on small source trees: what it lets through and what it names.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "harness/ScratchDir.h"

namespace {

// path under src/ and the files it includes
using Tree = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The status is the script's own exit code, or -1 when the pipe could not be opened or the shell
// did not exit normally.
struct Outcome {
    int status;
    std::string output;
};

Outcome check(const ScratchDir& scratch, const Tree& tree)
{
    const std::filesystem::path root = scratch.file("tree");
    // Calls sharing a scratch folder also share this path. Without the removal, one case's
    // offending file would still be there for the next case.
    std::filesystem::remove_all(root);
    for (const auto& [path, includes] : tree) {
        const std::filesystem::path file = root / "src" / path;
        std::filesystem::create_directories(file.parent_path());
        // A file with no includes is still created, empty. The stream closes at the end of each
        // turn of the loop, so everything is on disk before the script starts.
        std::ofstream out(file);
        for (const std::string& include : includes) out << "#include \"" << include << "\"\n";
    }
    const std::string script = std::string(SKYVAULT_TEST_DATA) + "/../../scripts/check-layers.sh";
    // A pipe opened for reading carries standard output alone, so the command itself folds
    // standard error into it. The quotes keep a path with spaces in one piece.
    FILE* pipe = popen(("'" + script + "' '" + root.string() + "' 2>&1").c_str(), "r");
    Outcome outcome{-1, ""};
    if (!pipe) return outcome;
    // A longer line arrives in several pieces, which the appending joins again.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = pclose(pipe);
    // What pclose returns is a wait status, not an exit code, so it must be unpacked before it is
    // compared with 0 or 1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The ladder as the game uses it: a feature on the core, a panel on both, the conductor on all.
const Tree kLadder = {
    {"play/PlayCore.h", {}},
    {"play/PlayCore.cpp", {"play/PlayCore.h"}},
    {"features/Boss.h", {"play/PlayCore.h"}},
    {"features/Boss.cpp", {"features/Boss.h"}},
    {"frontend/TitleScreen.cpp", {"features/Boss.h", "play/PlayCore.h"}},
    {"play/PlayLayer.h", {"play/PlayCore.h"}},
    {"play/PlayLayerBoss.cpp", {"play/PlayLayer.h", "features/Boss.h", "frontend/TitleScreen.h"}},
    {"frontend/TitleScreen.h", {}},
    {"app/Launch.cpp", {"play/PlayLayer.h"}},
};

// The tree is taken by value, so kLadder stays unchanged, and calls can be nested to add several
// files.
Tree with(Tree tree, const std::string& path, std::vector<std::string> includes)
{
    tree.emplace_back(path, std::move(includes));
    return tree;
}

}  // namespace

TEST(LayerCheckTest, TheLadderPasses)
{
    ScratchDir scratch("layers");
    const Outcome outcome = check(scratch, kLadder);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

// Each case adds files to the ladder that passes on its own, so a complaint comes from what was
// added.
TEST(LayerCheckTest, NamesEachIncludeUpTheLadderAndEachLoopAcrossFolders)
{
    struct Case {
        const char* what;
        Tree tree;
        const char* named;
    };
    const Case cases[] = {
        {"a feature on the conductor", with(kLadder, "features/Coin.cpp", {"play/PlayLayer.h"}),
         "src/features/Coin.cpp:1: features/Coin.cpp (rank 4) includes play/PlayLayer.h"},
        {"a panel on the conductor", with(kLadder, "sharing/ShareFlow.cpp", {"play/PlayLayer.h"}),
         "sharing/ShareFlow.cpp (rank 5) includes play/PlayLayer.h"},
        {"the core on a feature", with(kLadder, "play/Hero.cpp", {"features/Boss.h"}),
         "play/Hero.cpp (rank 3) includes features/Boss.h"},
        {"a feature on a panel", with(kLadder, "features/Fire.cpp", {"frontend/TitleScreen.h"}),
         "features/Fire.cpp (rank 4) includes frontend/TitleScreen.h"},
        {"the app under nothing", with(kLadder, "frontend/MessageBox.cpp", {"app/Launch.h"}),
         "includes app/Launch.h, a layer above"},
        {"profile and data apart", with(kLadder, "data/BlockDef.cpp", {"profile/GNUserInfo.h"}),
         "profile and data stay apart"},
        {"a folder without a rank", with(kLadder, "extras/Thing.cpp", {"play/PlayCore.h"}), "src/extras has no rank"},
        {"two panel folders in a loop",
         with(with(with(kLadder, "characters/FreeChar.h", {}), "characters/FreeChar.cpp", {"frontend/TitleScreen.h"}),
              "frontend/TitleScreenMenus.cpp", {"characters/FreeChar.h"}),
         "a loop of files across folders: characters/FreeChar frontend/TitleScreen"},
    };
    ScratchDir scratch("layers");
    for (const Case& c : cases) {
        const Outcome outcome = check(scratch, c.tree);
        // Exactly 1 is expected: a shell that cannot find the script gives 127, which must not
        // count as a finding.
        EXPECT_EQ(outcome.status, 1) << c.what << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.named), std::string::npos) << c.what << "\n" << outcome.output;
    }
}
