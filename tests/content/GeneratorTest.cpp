// The generator is deterministic, and draws a gallery of the art for a person to look at.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/ScratchDir.h"

#ifndef SKYVAULT_CONTENT_GEN
#error "the content checks need the generator's path"
#endif

namespace {

// Runs the program named by the first argument in a child process and waits for it to end. The
// result is the child's exit code, or -1 when a signal ended it, so a crash can't pass for an
// ordinary exit.
int run(const std::vector<std::string>& args)
{
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stream buffers that
        // fork copied from the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

uint64_t fnv1a(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    uint64_t hash = 1469598103934665603ull;
    // The bytes must be unsigned: a negative char would be sign-extended and flip the upper bits
    // too. The product wraps modulo 2^64.
    for (unsigned char c : s.str()) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Every file under the folder (its language layers too), by its path inside it.
std::map<std::string, uint64_t> hashes(const std::filesystem::path& dir)
{
    std::map<std::string, uint64_t> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file())
            out[std::filesystem::relative(entry.path(), dir).string()] = fnv1a(entry.path().string());
    }
    return out;
}

}  // namespace

TEST(ContentGenerator, ASecondRunWritesByteIdenticalFilesAndAGallery)
{
    ScratchDir scratch("pack");
    ASSERT_FALSE(scratch.path().empty());
    const std::filesystem::path again = std::filesystem::path(scratch.path()) / "pack";
    std::string gallery = (std::filesystem::path(SKYVAULT_CONTENT_DIR).parent_path() / "content-gallery.png").string();
    // The gallery goes outside the second pack, so it is not among the files compared below.
    ASSERT_EQ(run({SKYVAULT_CONTENT_GEN, again.string(), "--gallery", gallery}), 0);

    // The pack folder also holds the build system's own files; every file of the second run must match.
    std::map<std::string, uint64_t> built = hashes(SKYVAULT_CONTENT_DIR);
    std::map<std::string, uint64_t> rebuilt = hashes(again);
    EXPECT_GT(rebuilt.size(), 500u);
    // The check runs one way: files found only in the built folder pass, and the count above
    // catches a second run that wrote too little.
    for (const auto& [name, hash] : rebuilt) {
        auto it = built.find(name);
        ASSERT_NE(it, built.end()) << name;
        EXPECT_EQ(it->second, hash) << name << " differs between two runs";
    }

    SDL_Surface* board = IMG_Load(gallery.c_str());
    ASSERT_NE(board, nullptr) << gallery;
    EXPECT_GE(board->w, 800);
    EXPECT_GE(board->h, 800);
    SDL_FreeSurface(board);
}

TEST(ContentGenerator, RefusesAMissingOutputFolderArgument)
{
    EXPECT_EQ(run({SKYVAULT_CONTENT_GEN}), 2);
    // Exit code 2 is the generator's own refusal; a program that could not be started would give
    // 127.
    EXPECT_EQ(run({SKYVAULT_CONTENT_GEN, "--unknown"}), 2);
}
