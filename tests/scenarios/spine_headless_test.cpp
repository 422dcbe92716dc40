// The real binary, headless on an empty data folder, creates the profile and writes a save file
// that a standard plist reader accepts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/ScratchDir.h"
#include "platform/files/FileSystem.h"

namespace {

// The program runs as a child process, so the test can judge it only by its exit status and by the
// files it leaves in the scratch folder.
TEST(SpineHeadless, SixtyFramesOnAnEmptyDataFolderWriteAReadableProfile)
{
    ScratchDir scratch("spine-headless");
    ASSERT_FALSE(scratch.path().empty());
    const std::filesystem::path root = scratch.path();
    std::filesystem::path data = root / "data";
    std::filesystem::create_directories(data);
    std::filesystem::path log = root / "run.log";

    // The paths are in single quotes so that the shell keeps a folder name with spaces as one
    // argument. Console output is thrown away, which leaves the log file as the only text to
    // check.
    std::string command = std::string("'") + SKYVAULT_BINARY + "' --headless --frames 60 --data-dir '" + data.string() +
                          "' --log '" + log.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // An unreadable log becomes an empty string, so it fails here as a missing line and not as an
    // exception.
    EXPECT_NE(platform::readFile(log.string()).value_or("").find("INIT USERINFO"), std::string::npos);

    std::filesystem::path save = data / "GameData.plist";
    ASSERT_TRUE(std::filesystem::exists(save));
    std::filesystem::path out = root / "keys.txt";
    // plistlib raises on a file it can't parse, which makes python3 exit with a nonzero status and
    // fails the next assertion. Otherwise the top-level keys end up on one line of keys.txt.
    std::string check =
        "python3 -c \"import plistlib,sys; d=plistlib.load(open(sys.argv[1],'rb')); "
        "print(' '.join(sorted(d)))\" '" +
        save.string() + "' > '" + out.string() + "'";
    ASSERT_EQ(std::system(check.c_str()), 0);
    std::string keys = platform::readFile(out.string()).value_or("");
    for (const char* key : {"Info0", "Info1", "Info2", "Info3", "Info8", "Info9", "ControlType", "Boost"})
        EXPECT_NE(keys.find(key), std::string::npos) << key;
}

TEST(SpineHeadless, ScriptedHostCallbacksAndBackgroundReachTheGame)
{
    ScratchDir scratch("spine-script");
    ASSERT_FALSE(scratch.path().empty());
    const std::filesystem::path root = scratch.path();
    std::filesystem::create_directories(root / "data");
    {
        // The inner block closes the stream, so the whole script is on disk before the child
        // process opens it.
        std::ofstream script(root / "run.txt");
        // Each line is a frame number followed by an action. The last one, at 55, must stay below
        // the 60 frames the program runs.
        script << "10 host EveryPlayRecordSupport\n"
                  "20 host PauseEngine\n"
                  "30 host ResumeEngine\n"
                  "40 background\n"
                  "50 foreground\n"
                  "55 host TakeSnapShot /tmp/thumb.png\n";
    }
    std::filesystem::path log = root / "run.log";
    std::filesystem::path audio = root / "audio.log";
    std::string command = std::string("'") + SKYVAULT_BINARY + "' --headless --frames 60 --data-dir '" +
                          (root / "data").string() + "' --script '" + (root / "run.txt").string() + "' --log '" +
                          log.string() + "' --audio-log '" + audio.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string lines = platform::readFile(log.string()).value_or("");
    for (const char* callback :
         {"CALLBACK EveryPlayRecordSupport", "CALLBACK PauseEngine", "CALLBACK ResumeEngine", "CALLBACK TakeSnapShot"})
        EXPECT_NE(lines.find(callback), std::string::npos) << callback;
    std::string sounds = platform::readFile(audio.string()).value_or("");
    // The script pauses twice, by PauseEngine and by the background, and these checks don't tell
    // which of the two produced the line.
    EXPECT_NE(sounds.find("pauseAllEffects"), std::string::npos);
    EXPECT_NE(sounds.find("resumeAllEffects"), std::string::npos);
}

}  // namespace
