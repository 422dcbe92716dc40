// Plain printf-style log lines, one per call, no levels. The sink is replaceable so tests can
// capture lines; the runner adds a file copy for --log.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Lines go to stderr unless a sink is set; the previous sink is returned so callers can chain.
LogSink setLogSink(LogSink sink);
// Every line also goes to this file (for --log); empty path closes it.
bool setLogFile(const std::string& path);

// Collects every line while alive (tests). Lines still reach the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace platform
