// skyvault_profile DIR COINS: leaves in DIR the save file of a player past the tutorial with
// COINS coins, for scripts that start the program on it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harness/FinishedProfile.h"

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long coins = argc == 3 ? std::strtol(argv[2], &end, 10) : -1;
    if (argc != 3 || !end || *end != '\0' || coins < 0 || coins > 1000000000) {
        std::fprintf(stderr, "usage: skyvault_profile DIR COINS\n");
        return 2;
    }
    writeFinishedProfile(std::string(argv[1]) + "/", static_cast<int>(coins));
    return 0;
}
