/*
 * Counts down the running timed effects by one fixed step per call and lists the kinds that
 * reached zero; the active flags stay the caller's to clear.
 */
#include "features/ItemTimers.h"

#include "features/Item.h"
#include "play/PhysicsScale.h"

bool ItemTimers::isTimed(int kind)
{
    return kind == gneItemSpeed || kind == gneItemBoost || kind == gneItemMagnet;
}

std::vector<int> ItemTimers::tick(const bool (&active)[7], float (&time)[7])
{
    std::vector<int> ended;
    for (int kind = 0; kind < gneItemKinds; ++kind) {
        if (!active[kind] || !isTimed(kind)) continue;
        time[kind] -= kStep;
        if (time[kind] <= 0) {
            time[kind] = 0;
            ended.push_back(kind);
        }
    }
    return ended;
}
