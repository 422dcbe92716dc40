#include "platform/runner/Runner.h"

#include <cstdio>

#include "platform/runner/CommandLine.h"
#include "platform/runner/HeadlessLoop.h"
#include "platform/runner/Session.h"
#include "platform/runner/WindowLoop.h"

namespace platform {

int runSkyvault(const std::vector<std::string>& args, const GameEntry& game)
{
    const CommandLine line = CommandLine::parse(args);
    switch (line.action) {
        case CommandLine::Action::Help: std::fputs(CommandLine::usage().c_str(), stdout); return Session::kOk;
        case CommandLine::Action::Version: std::printf("skyvault %s\n", SKYVAULT_VERSION); return Session::kOk;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "skyvault: %s (see --help)\n", line.error.c_str());
            return Session::kBadArguments;
        case CommandLine::Action::Run: break;
    }
    return line.options.headless ? HeadlessLoop::run(line.options, game) : WindowLoop::run(line.options, game);
}

}  // namespace platform
