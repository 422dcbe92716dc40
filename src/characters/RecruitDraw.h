// The recruit screen's weighted draw: a uniform pick among the heroes, turned down by rules that
// favour new heroes and keep the last ones drawn away. Always ends.
#pragma once

#include <vector>

namespace platform {
class Random;
}
class GNUserInfo;

class RecruitDraw {
public:
    // Attempts of the rejection loop before it settles for a uniform pick among the candidates.
    static constexpr int kMaxAttempts = 10000;
    static constexpr int kNoHero = -1;

    // Heroes the rules never turn down for good: not hero 0, not the last draw or a hero within
    // 3 of it, not one of the five recent draws, not recruited nine times.
    static std::vector<int> candidates(GNUserInfo& user, int lastGacha);
    // The drawn hero, or kNoHero when no hero can be drawn.
    static int draw(GNUserInfo& user, int lastGacha, platform::Random& random);
};
