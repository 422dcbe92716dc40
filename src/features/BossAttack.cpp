/*
 * Draws up a plan for one boss attack from the pool's free slots and the random generator, and
 * changes nothing but the generator's state. Both attacks take free slots in rising order, use a
 * slot once per plan and stack the fireballs upwards from kFirstRow. When the slots run out the
 * plan is just shorter, or has no fireballs.
 */
#include "features/BossAttack.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace {

constexpr int kFirstRow = 10;
constexpr int kSpotRowStep = 2;
constexpr int kWaveRowStep = 5;
constexpr int kMostSpotFires = 7;
constexpr int kMostWaves = 4;
constexpr double kSpotSoundStep = 0.15;
constexpr double kWaveSoundStep = 0.22;

bool even(platform::Random& random)
{
    return random.next32() % 2 == 0;
}

// A random column among those not marked (there is always one: at most five are marked).
int unmarkedColumn(const bool (&marked)[BossAttack::kColumns], platform::Random& random)
{
    int open[BossAttack::kColumns];
    int count = 0;
    for (int c = 0; c < BossAttack::kColumns; ++c)
        if (!marked[c]) open[count++] = c;
    return open[random.below(count)];
}

// A random column among those with the fewest fireballs so far.
int leastUsedColumn(const int (&counts)[BossAttack::kColumns], platform::Random& random)
{
    const int least = *std::min_element(std::begin(counts), std::end(counts));
    int open[BossAttack::kColumns];
    int count = 0;
    for (int c = 0; c < BossAttack::kColumns; ++c)
        if (counts[c] == least) open[count++] = c;
    return open[random.below(count)];
}

}  // namespace

BossAttack::Plan BossAttack::spotAttack(int fullHp, const bool (&freeSlots)[kPoolSize], platform::Random& random)
{
    Plan plan;
    plan.kind = 0;
    // Half the health, with an even chance of one more: 7 gives 3 or 4, while 15 gives 7 or 8 and
    // is cut to the five columns.
    int n = std::max(fullHp / 2, 1);
    if (even(random)) n += 1;
    // Each fireball takes a column of its own, so no more than there are columns.
    n = std::min({n, kMostSpotFires, kColumns});

    bool marked[kColumns] = {};
    bool taken[kPoolSize] = {};
    int row = kFirstRow;
    for (int i = 0; i < n; ++i) {
        int slot = 0;
        while (slot < kPoolSize && (!freeSlots[slot] || taken[slot])) ++slot;
        if (slot == kPoolSize) continue;
        taken[slot] = true;
        const int column = unmarkedColumn(marked, random);
        marked[column] = true;
        // The delay follows the slot, not the order of placing: slot 3 sounds after 0.45 seconds
        // even if it is the first one free.
        plan.soundDelays.push_back(slot * kSpotSoundStep);
        plan.fires.push_back({slot, column, row, even(random)});
        row += kSpotRowStep;
    }
    return plan;
}

BossAttack::Plan BossAttack::wideAttack(int fullHp, const bool (&freeSlots)[kPoolSize], platform::Random& random)
{
    Plan plan;
    plan.kind = 1;
    const int f = std::max(fullHp, 1);
    // One draw in f gives a single wave, otherwise f - 2 clamped to 1..4: health 5 gives 3 waves,
    // 15 gives 4, and 3 or less gives 1.
    int waves = random.next32() % f == 0 ? 1 : f - 2;
    waves = std::clamp(waves, 1, kMostWaves);
    plan.waves = waves;

    int counts[kColumns] = {};
    bool taken[kPoolSize] = {};
    int row = kFirstRow;
    for (int w = 0; w < waves; ++w) {
        int k = 0;
        for (int slot = 0; slot < kPoolSize; ++slot) {
            if (freeSlots[slot] && !taken[slot]) {
                taken[slot] = true;
                // Even spreading means the plan's first five fireballs take five different
                // columns.
                const int column = leastUsedColumn(counts, random);
                counts[column] += 1;
                // The more waves, the rarer the items: one in 3 for a single wave, one in 6 for
                // four.
                const bool carries = random.next32() % (waves + 2) == 0;
                plan.fires.push_back({slot, column, row, carries});
                plan.aimColumns.push_back(column);
                k += 1;
            }
            plan.soundDelays.push_back(w * kWaveSoundStep);
            if (k <= 1) continue;
            // With two placed, one draw in f ends the wave; otherwise a third is tried. The third
            // ends it too, except that a single-wave attack may go on to a fourth.
            if (random.next32() % f == 0) break;
            if (k == 2) continue;
            if (!(random.next32() % 2 == 1 && waves == 1 && k == 3)) break;
        }
        row += kWaveRowStep;
    }
    return plan;
}
