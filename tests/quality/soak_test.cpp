// A short soak from the test suite: a few seeded autoplay sessions of the real program on one
// profile, with random host callbacks and taps (scripts/soak.sh runs the long one).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_fixture.h"

namespace {

using SoakTest = ProgramFixture;

TEST_F(SoakTest, AFewSessionsEndCleanlyAndLeaveALoadableSave)
{
    const std::filesystem::path root = std::filesystem::path(SKYVAULT_TEST_DATA).parent_path().parent_path();
    const std::string command = "SOAK_FRAMES=1800 SOAK_KEEP=" + artifactDir("soak") + " TMPDIR=" + file("") + " bash " +
                                (root / "scripts/soak.sh").string() + " 3 " + SKYVAULT_BINARY + " >" +
                                file("soak.txt") + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readBytes(file("soak.txt"));
}

}  // namespace
