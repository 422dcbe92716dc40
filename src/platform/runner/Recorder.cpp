/*
 * Writes a session's inputs to a text file, one flushed script line at a time, below two comment
 * lines with the start conditions.
 */
#include "platform/runner/Recorder.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace platform {

Recorder::~Recorder()
{
    close();
}

std::string Recorder::header(uint64_t seed, double clock, const std::string& version)
{
    return "# seed " + std::to_string(seed) + " clock " + fixedRealText(clock) + " version " + version;
}

bool Recorder::open(const std::string& path, uint64_t seed, double clock, const std::string& version, Size window)
{
    // Reopening must not leak an earlier file.
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        log("record: cannot write %s", path.c_str());
        return false;
    }
    // Both lines start with '#', so the script parser skips them.
    std::fprintf(file_, "%s\n# window %dx%d\n", header(seed, clock, version).c_str(), int(window.width),
                 int(window.height));
    std::fflush(file_);
    return true;
}

void Recorder::write(const ScriptEvent& event)
{
    // Without an open file, writing does nothing.
    if (!file_) return;
    std::fprintf(file_, "%s\n", Script::format(event).c_str());
    std::fflush(file_);
}

void Recorder::close()
{
    if (file_) std::fclose(file_);
    // The null makes a second close harmless, such as the destructor's.
    file_ = nullptr;
}

}  // namespace platform
