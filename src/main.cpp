// The skyvault program: the engine's runner with the game plugged in.
#include "app/SkyvaultEntry.h"
#include "platform/runner/Runner.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return platform::runGame(args, skyvaultEntry());
}
