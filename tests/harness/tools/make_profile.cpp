// skyvault_profile DIR COINS [HERO...]: leaves in DIR the save file of a player past the tutorial
// with COINS coins and the HEROes recruited once, for scripts that start the program on it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/FinishedProfile.h"

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long coins = argc >= 3 ? std::strtol(argv[2], &end, 10) : -1;
    bool valid = argc >= 3 && end && *end == '\0' && coins >= 0 && coins <= 1000000000;
    std::vector<int> heroes;
    for (int i = 3; valid && i < argc; ++i) {
        const long hero = std::strtol(argv[i], &end, 10);
        valid = *end == '\0' && hero >= 1 && hero <= 55;
        heroes.push_back(static_cast<int>(hero));
    }
    if (!valid) {
        std::fprintf(stderr, "usage: skyvault_profile DIR COINS [HERO...]   (heroes 1 to 55)\n");
        return 2;
    }
    writeFinishedProfile(std::string(argv[1]) + "/", static_cast<int>(coins), heroes);
    return 0;
}
