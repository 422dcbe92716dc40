/*
 * Moves a follower node with its block each frame and picks its end: the subclass's landed hook,
 * or parking when the block turns intangible.
 */
#include "features/RushFollower.h"

#include "play/Block.h"
#include "play/Hero.h"

void RushFollower::goInitialPos()
{
    block = nullptr;
    setPosition({-200, -200});
    setVisible(false);
    if (skin) {
        skin->stopAllActions();
        skin->setScale(kSkinScale);
    }
    stopAllActions();
}

bool RushFollower::isIdle() const
{
    // An ending clears the block while the skin still animates, so both tests are needed before
    // reuse.
    return !block && (!skin || skin->numberOfRunningActions() == 0);
}

void RushFollower::follow(Block* target)
{
    block = target;
}

void RushFollower::followStep(const Hero* hero)
{
    if (!block) return;
    setPosition(block->position());
    const bool overHero = hero && hero->neighbourBlocks[0][2] == block;
    if (block->blockState == gneBSLanded || overHero)
        landed();
    else if (!block->touchable)
        goInitialPos();
}
