// The skyvault program: the runner with the game plugged in.
#include "app/Launch.h"
#include "platform/runner/Runner.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return platform::runSkyvault(args, platform::GameEntry{launch, stateReport, autoplayTick});
}
