// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir()
    {
        std::string pattern = ::testing::TempDir() + "skyvault_runner_XXXXXX";
        // mkdtemp replaces the X's in place, so the string then holds the real folder name; on
        // failure the path stays empty.
        if (mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~TempDir()
    {
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing in the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};
