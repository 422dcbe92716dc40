/*
 * Checks the file layer against a real disk: atomic writes and their failures, files kept in
 * memory, moving and listing, the choice of the data folder, and the test for picture files. Each
 * test works in its own scratch folder and judges a write by what can be read back, what is left
 * beside it and how many log lines it caused. The file layer's settings, the environment and the
 * working directory belong to the whole process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "harness/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"

using namespace platform;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = scratch_.path();
        ASSERT_FALSE(dir_.empty());
        saveEnv("HOME", home_);
        saveEnv("XDG_DATA_HOME", xdg_);
        previousDir_ = workingDir();
    }
    void TearDown() override
    {
        // An empty function removes the write fault, and empty strings end the in-memory folder
        // and the chosen data folder, so no setting leaks into the next test.
        setWriteFault({});
        keepFilesInMemory("");
        setWritablePath("");
        restoreEnv("HOME", home_);
        restoreEnv("XDG_DATA_HOME", xdg_);
        // scratch_ is destroyed only after TearDown, so the process has left the folder by the
        // time it is removed.
        if (!previousDir_.empty()) {
            EXPECT_EQ(chdir(previousDir_.c_str()), 0);
        }
    }

    // The value is copied because a later setenv may invalidate the pointer from getenv. A slot
    // left empty means the variable was not set, and restoreEnv then removes it instead of setting
    // it to "".
    static void saveEnv(const char* name, std::optional<std::string>& slot)
    {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void restoreEnv(const char* name, const std::optional<std::string>& slot)
    {
        if (slot)
            setenv(name, slot->c_str(), 1);
        else
            unsetenv(name);
    }
    static std::string workingDir()
    {
        // With a null buffer getcwd allocates the result itself, so it has to be freed here.
        // Failure gives an empty string, which TearDown takes as nowhere to return to.
        char* cwd = getcwd(nullptr, 0);
        const std::string dir = cwd ? std::string(cwd) + "/" : "";
        std::free(cwd);
        return dir;
    }
    // Asks the system directly, so the result does not depend on the functions under test.
    bool isDirectory(const std::string& path)
    {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    ScratchDir scratch_{"fs"};
    std::string dir_;
    std::optional<std::string> home_, xdg_;
    std::string previousDir_;
};

}  // namespace

TEST_F(FileSystemTest, AtomicWriteReplacesTheFileAndLeavesNoTemp)
{
    const std::string path = dir_ + "GameData.plist";
    ASSERT_TRUE(writeFileAtomic(path, "first"));
    ASSERT_TRUE(writeFileAtomic(path, "second, longer"));
    EXPECT_EQ(readFile(path), "second, longer");
    EXPECT_FALSE(fileExists(path + ".tmp"));
    // Empty content is a valid file: readFile must return an empty string here, not the missing
    // value it returns for a failed read.
    ASSERT_TRUE(writeFileAtomic(path, ""));
    EXPECT_EQ(readFile(path), "");
}

TEST_F(FileSystemTest, AWriteFailingHalfWayKeepsTheOldFile)
{
    const std::string path = dir_ + "GameData.plist";
    ASSERT_TRUE(writeFileAtomic(path, "the old profile"));
    std::string seenPath;
    // Returning false makes the write fail. The 100000 bytes are far more than the 8192 let
    // through, so the failure comes in the middle. The function must be given the destination
    // path, not the temp file's. It holds seenPath by reference and stays set until TearDown, so
    // nothing may be written after the test body.
    setWriteFault([&](const std::string& p, size_t written) {
        seenPath = p;
        return written < 8192;  // the disk fills up after two chunks
    });
    LogCapture log;
    EXPECT_FALSE(writeFileAtomic(path, std::string(100000, 'n')));
    EXPECT_EQ(seenPath, path);
    EXPECT_EQ(readFile(path), "the old profile");
    EXPECT_FALSE(fileExists(path + ".tmp"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(path), std::string::npos);
}

TEST_F(FileSystemTest, FilesKeptInMemoryNeverReachTheDiskAndMeetTheSameFaults)
{
    const std::string memory = dir_ + "in-memory";
    keepFilesInMemory(memory);
    setWritablePath(memory);
    EXPECT_EQ(writablePath(), memory + "/");
    const std::string path = writablePath() + "GameData.plist";
    EXPECT_FALSE(fileExists(path));
    ASSERT_TRUE(writeFileAtomic(path, "the old profile"));
    EXPECT_EQ(readFile(path), "the old profile");
    // stat() looks at the real disk, where the folder must be absent although a file was just
    // written to it and read back.
    struct stat st {};
    EXPECT_NE(stat(memory.c_str(), &st), 0) << "the folder was made on disk";

    // The 10000 bytes pass the 4096 limit, so a file in memory has to fail midway, keep its old
    // content and log one line, just as one on disk does.
    setWriteFault([](const std::string&, size_t written) { return written < 4096; });
    LogCapture log;
    EXPECT_FALSE(writeFileAtomic(path, std::string(10000, 'n')));
    EXPECT_EQ(readFile(path), "the old profile");
    EXPECT_EQ(log.lines().size(), 1u);
    setWriteFault({});

    const std::string onDisk = dir_ + "beside.txt";
    ASSERT_TRUE(writeFileAtomic(onDisk, "on disk"));
    EXPECT_EQ(stat(onDisk.c_str(), &st), 0) << "a path outside the folder stays on disk";
    keepFilesInMemory("");
    EXPECT_FALSE(fileExists(path)) << "the memory is cleared with its folder";
    EXPECT_EQ(readFile(onDisk), "on disk");
}

TEST_F(FileSystemTest, AStaleTempFileOrLinkIsNotWrittenThrough)
{
    const std::string path = dir_ + "GameData.plist";
    const std::string victim = dir_ + "victim";
    ASSERT_TRUE(writeFileAtomic(victim, "untouched"));
    // The link stands where the temp file goes. Simply opening that name for writing would follow
    // it and overwrite the victim.
    ASSERT_EQ(symlink(victim.c_str(), (path + ".tmp").c_str()), 0);
    ASSERT_TRUE(writeFileAtomic(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(readFile(victim), "untouched");
}

// A folder in the temp file's place cannot be unlinked; writes still land, again and again,
// and leave nothing of their own behind.
TEST_F(FileSystemTest, AFolderNamedLikeTheTempFileDoesNotBlockWrites)
{
    const std::string path = dir_ + "GameData.plist";
    ASSERT_TRUE(createDirectories(path + ".tmp"));
    for (const char* bytes : {"first", "second"}) {
        ASSERT_TRUE(writeFileAtomic(path, bytes));
        EXPECT_EQ(readFile(path), bytes);
    }
    EXPECT_TRUE(isDirectory(path + ".tmp"));
    // The folder shares the prefix but is not listed, as only files are. A temp file left under
    // some other name with this prefix would show up here.
    EXPECT_EQ(filesStartingWith(dir_, "GameData.plist"), std::vector<std::string>{"GameData.plist"});
}

TEST_F(FileSystemTest, MovingRemovingAndListingFiles)
{
    ASSERT_TRUE(writeFileAtomic(dir_ + "b-1", "one"));
    ASSERT_TRUE(writeFileAtomic(dir_ + "a", "a"));
    ASSERT_TRUE(createDirectories(dir_ + "b-folder"));
    ASSERT_TRUE(moveFile(dir_ + "b-1", dir_ + "b-2"));
    // The source has already moved away, so this must fail and must not create b-3, which the
    // listing below would show.
    EXPECT_FALSE(moveFile(dir_ + "b-1", dir_ + "b-3"));
    EXPECT_EQ(readFile(dir_ + "b-2"), "one");
    EXPECT_EQ(filesStartingWith(dir_, "b-"), std::vector<std::string>{"b-2"});
    EXPECT_TRUE(removeFile(dir_ + "b-2"));
    EXPECT_FALSE(removeFile(dir_ + "b-2"));
    EXPECT_TRUE(filesStartingWith(dir_, "b-").empty());
}

// An atomic write does not create parent folders; only the data folder itself is made on demand,
// by writablePath().
TEST_F(FileSystemTest, WritingIntoAMissingFolderFailsWithOneLogLine)
{
    LogCapture log;
    EXPECT_FALSE(writeFileAtomic(dir_ + "no/such/folder/file", "x"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FileSystemTest, ReadFileRefusesMissingPathsAndFolders)
{
    EXPECT_FALSE(readFile(dir_ + "absent"));
    // On Linux a folder can be opened for reading, so a successful open is not enough to accept
    // the path.
    EXPECT_FALSE(readFile(dir_));
    EXPECT_FALSE(readFile(""));
    EXPECT_FALSE(fileExists(dir_));
    // The length is given because a string built from the literal alone would stop at the zero
    // byte and hold just "a".
    std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(writeFileAtomic(dir_ + "bin", binary));
    EXPECT_EQ(readFile(dir_ + "bin"), binary);
    EXPECT_TRUE(fileExists(dir_ + "bin"));
}

TEST_F(FileSystemTest, WritablePathIsChosenCreatedAndEndsWithASlash)
{
    // Must come before the table, whose last row calls workingDir() as it is built. That row uses
    // workingDir() and not dir_ because getcwd resolves symbolic links in the path.
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    struct Case {
        const char* name;
        std::string dataDir, xdg, home, expected;
    };
    // The rows show the precedence: a given folder wins, then an absolute XDG_DATA_HOME, then
    // HOME. Keep the expected folders distinct, since isDirectory() proves creation only for a
    // folder no earlier row has made; hence home2 after home.
    const Case cases[] = {
        {"data dir", dir_ + "given/deep", dir_ + "xdg", dir_ + "home", dir_ + "given/deep/"},
        {"data dir with slash", dir_ + "slash/", "", dir_ + "home", dir_ + "slash/"},
        {"xdg", "", dir_ + "xdg", dir_ + "home", dir_ + "xdg/somegame/"},
        {"relative xdg ignored", "", "relative/xdg", dir_ + "home", dir_ + "home/.local/share/somegame/"},
        {"home", "", "", dir_ + "home2", dir_ + "home2/.local/share/somegame/"},
        // Made full from the working directory (the scratch folder, below): a host hands paths
        // made from it back, and only full paths are taken from outside.
        {"relative data dir", "relative/data", "", dir_ + "home", workingDir() + "relative/data/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.xdg.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        setenv("HOME", c.home.c_str(), 1);
        setDataFolderName("somegame");
        setWritablePath(c.dataDir);
        LogCapture log;
        EXPECT_EQ(writablePath(), c.expected);
        EXPECT_TRUE(isDirectory(c.expected));
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(FileSystemTest, AnUnwritableDataFolderIsReportedOnceAndWritesFail)
{
    // A plain file as the parent makes creating the folder fail for every user, root included,
    // which removed permissions would not.
    ASSERT_TRUE(writeFileAtomic(dir_ + "plainfile", "x"));
    setWritablePath(dir_ + "plainfile/data");
    LogCapture log;
    const std::string path = writablePath();
    // The second call must return the same path without logging again, so the count below stays at
    // 1.
    EXPECT_EQ(writablePath(), path);
    EXPECT_EQ(log.count("data directory is not writable: " + dir_ + "plainfile/data/"), 1);
    EXPECT_FALSE(writeFileAtomic(path + "GameData.plist", "x"));
}

// A path from outside (the host's thumbnail) is taken only when it names a picture to read.
TEST_F(FileSystemTest, OnlyAReadablePictureFileCountsAsAPicture)
{
    // Just the leading signature is genuine and the rest is no image, so the check has to go by
    // the first bytes without decoding. The names prove nothing either: notes.png holds text, and
    // "short" ends inside the signature.
    const std::string png("\x89PNG\r\n\x1a\n rest", 13);
    const std::string jpeg("\xff\xd8\xff\xe0 rest", 8);
    ASSERT_TRUE(writeFileAtomic(dir_ + "thumb.png", png));
    ASSERT_TRUE(writeFileAtomic(dir_ + "thumb.jpg", jpeg));
    ASSERT_TRUE(writeFileAtomic(dir_ + "notes.png", "just some text"));
    ASSERT_TRUE(writeFileAtomic(dir_ + "short", "\x89P"));
    ASSERT_EQ(mkdir((dir_ + "folder.png").c_str(), 0700), 0);
    const std::pair<std::string, bool> cases[] = {
        {dir_ + "thumb.png", true},
        {dir_ + "thumb.jpg", true},
        {dir_ + "notes.png", false},
        {dir_ + "short", false},
        {dir_ + "folder.png", false},
        {dir_ + "absent.png", false},
        {"thumb.png", false},  // relative: never looked up anywhere
        {"", false},
    };
    for (const auto& [path, picture] : cases) EXPECT_EQ(isPictureFile(path), picture) << path;
}
