// Where the boss's fireballs go: the spot attack (large fireballs, one per column) and the wide
// attack (waves of small fireballs spread over the columns). A plan only; the play layer places
// the fireballs, plays the sounds and shows the column markers.
#pragma once

#include <vector>

namespace platform {
class Random;
}

class BossAttack {
public:
    static constexpr int kPoolSize = 15;
    static constexpr int kColumns = 5;

    struct Placement {
        int slot;    // index in the fire pool
        int column;  // 0..4
        int row;     // in 128-point units
        bool carriesItem;
    };
    struct Plan {
        int kind = 0;  // fireball kind
        std::vector<Placement> fires;
        std::vector<double> soundDelays;  // one sound each, in seconds
        std::vector<int> aimColumns;      // column markers to show (wide attack)
        int waves = 1;
    };

    // `freeSlots` says which fireballs of the pool can be placed. A health below 1 counts as 1.
    static Plan spotAttack(int fullHp, const bool (&freeSlots)[kPoolSize], platform::Random& random);
    static Plan wideAttack(int fullHp, const bool (&freeSlots)[kPoolSize], platform::Random& random);
};
