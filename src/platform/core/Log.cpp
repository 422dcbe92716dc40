/*
 * Formats each message once, then writes it to the optional log file and to either the installed
 * sink or stderr. The sink and the file are function-level statics shared by the whole program.
 * LogCapture works by swapping in its own sink and putting the old one back.
 */
#include "platform/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

namespace platform {
namespace {

LogSink& sink()
{
    // Built on first use, so logging also works while other statics are being constructed.
    static LogSink s;
    return s;
}

std::unique_ptr<std::ofstream>& logFile()
{
    static std::unique_ptr<std::ofstream> f;
    return f;
}

}  // namespace

void log(const char* format, ...)
{
    char buffer[2048];
    va_list args;
    va_start(args, format);
    // Messages are cut to 2047 characters.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line(buffer);
    if (auto& f = logFile()) {
        *f << line << '\n';
        f->flush();
    }
    if (sink())
        sink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink setLogSink(LogSink s)
{
    return std::exchange(sink(), std::move(s));
}

bool setLogFile(const std::string& path)
{
    // The old file closes first, so a failed open leaves no log file at all.
    logFile().reset();
    if (path.empty()) return true;
    auto f = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*f) return false;
    logFile() = std::move(f);
    return true;
}

LogCapture::LogCapture()
{
    previous_ = setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture()
{
    // Nested captures must end in reverse order, otherwise this would reinstall the callback of
    // one already destroyed.
    setLogSink(std::move(previous_));
}

bool LogCapture::contains(const std::string& fragment) const
{
    return count(fragment) > 0;
}

int LogCapture::count(const std::string& fragment) const
{
    int n = 0;
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
