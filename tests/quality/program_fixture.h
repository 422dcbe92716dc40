// Runs the real skyvault program headless, as the checks do: a data folder holding a profile
// past the tutorial, a script file, and the files it writes read back for comparison.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/FinishedProfile.h"
#include "harness/ScratchDir.h"
#include "platform/files/FileSystem.h"

extern char** environ;

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }

    std::string file(const std::string& name) const { return scratch_.file(name); }

    // A data folder whose profile has finished the tutorial, so a start tap starts a climb.
    std::string preparedDataDir(const std::string& name) const
    {
        const std::string data = file(name) + "/";
        std::filesystem::create_directories(data);
        writeFinishedProfile(data);
        return data;
    }

    void writeText(const std::string& path, const std::string& text) const
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string readBytes(const std::string& path) { return platform::readFile(path).value_or(""); }

    // The program's exit code (-1 when it could not run or died of a signal).
    static int runProgram(const std::vector<std::string>& args, const std::string& output)
    {
        std::vector<std::string> all{SKYVAULT_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    // Where pictures are kept for people to look at: beside the program, under test-artifacts/.
    static std::string artifactDir(const std::string& name)
    {
        const std::string dir =
            std::filesystem::path(SKYVAULT_BINARY).parent_path().string() + "/test-artifacts/" + name + "/";
        std::filesystem::create_directories(dir);
        return dir;
    }

private:
    ScratchDir scratch_{"quality"};
};
