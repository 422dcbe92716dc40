// Feeds arbitrary text to the runner's script parser with the game's host callbacks. A script it
// accepts must come back unchanged when its events are written out and read again (the
// recorder writes scripts this way), and its events must stay in frame order.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "app/SkyvaultEntry.h"
#include "platform/runner/Script.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    silenceLog();
    static const HostNames host = skyvaultHostNames();

    std::string error;
    const std::optional<Script> script =
        Script::parse(std::string(reinterpret_cast<const char*>(data), size), host, error);
    if (!script) {
        if (error.rfind("script:", 0) != 0) std::abort();
        return 0;
    }
    std::string written;
    for (size_t i = 0; i < script->events.size(); ++i) {
        if (i > 0 && script->events[i].frame < script->events[i - 1].frame) std::abort();
        written += Script::format(script->events[i]) + "\n";
    }
    const std::optional<Script> again = Script::parse(written, host, error);
    if (!again || again->events != script->events) std::abort();
    return 0;
}
