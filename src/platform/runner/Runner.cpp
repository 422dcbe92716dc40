/*
 * Maps the parsed command line to an exit code. Help and version print to stdout and end well, a
 * bad argument is reported on stderr, and only a run request goes on to the session loop, whose
 * result becomes the exit code.
 */
#include "platform/runner/Runner.h"

#include <cstdio>

#include "platform/runner/CommandLine.h"
#include "platform/runner/Session.h"
#include "platform/runner/SessionLoop.h"

namespace platform {

int runGame(const std::vector<std::string>& args, const GameEntry& game)
{
    const CommandLine line = CommandLine::parse(args);
    switch (line.action) {
        case CommandLine::Action::Help: std::fputs(CommandLine::usage(game.name).c_str(), stdout); return Session::kOk;
        case CommandLine::Action::Version:
            std::printf("%s %s\n", game.name.c_str(), game.version.c_str());
            return Session::kOk;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "%s: %s (see --help)\n", game.name.c_str(), line.error.c_str());
            return Session::kBadArguments;
        case CommandLine::Action::Run: break;
    }
    return SessionLoop::run(line.options, game);
}

}  // namespace platform
