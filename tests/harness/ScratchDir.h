// A fresh folder under the system's temporary directory for one test, removed with everything in
// it when the test is over.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class ScratchDir {
public:
    explicit ScratchDir(const std::string& label)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / ("skyvault-" + label + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Ends with '/'; empty when the folder could not be made.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};
