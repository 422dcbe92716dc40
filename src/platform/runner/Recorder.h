// Writes every input of a session as script lines, headed by "# seed N clock T version V", so
// the session replays in headless with --script and the same seed and clock.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/runner/Script.h"

namespace platform {

class Recorder {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    // Truncates the file and writes the header; false with one log line when it cannot.
    bool open(const std::string& path, uint64_t seed, double clock, const std::string& version, Size window);
    bool isOpen() const { return file_ != nullptr; }
    // Each line is flushed at once, so a session that ends badly keeps its record.
    void write(const ScriptEvent& event);
    void close();

    static std::string header(uint64_t seed, double clock, const std::string& version);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
