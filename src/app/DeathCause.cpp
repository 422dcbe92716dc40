/*
 * Picks a run's ending by testing the fallen hero from the most particular case to the general
 * "crushed", so the order of the tests matters.
 */
#include "app/DeathCause.h"

#include "play/Block.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

namespace {

bool inNewestRow(const PlayLayer& layer, const Block* block)
{
    for (const Block* newest : layer.lastRowBlocks)
        if (newest == block) return true;
    return false;
}

}  // namespace

const char* deathCause(const PlayLayer& layer)
{
    const Hero* hero = layer.hero;
    if (!hero) return "crushed";
    const Block* above = hero->neighbourBlocks[0][2];
    // With no block there, only a hero below y 0 fell; at y 0 exactly it counts as a fireball.
    if (!above) return hero->position().y < 0 ? "fell off the bottom" : "a fireball";
    if (above->blockType == gneBTHole) return "the gap closed on the hero";
    if (above->isRushBlock) return "not in the gap of a rush row";
    if (inNewestRow(layer, above)) return "not in the gap when the row landed";
    return "crushed";
}
