// A launched play layer on its title screen with its hero, for the hero, probe and move-lock
// tests: blocks are laid with the rows fixture and the hero is put on a chosen cell.
#pragma once

#include "play/Hero.h"
#include "play/rows_fixture.h"

class HeroTest : public RowsTest {
protected:
    void SetUp() override
    {
        RowsTest::SetUp();
        hero = layer->hero;
        ASSERT_NE(hero, nullptr);
        // Back where the layer builds it, whether or not an intro took it off-screen.
        hero->stopAllActions();
        const b2Vec2 start = layer->heroStartPoint();
        hero->setPosition({start.x, start.y});
        hero->update(0);
    }

    // The hero standing on a block top at the bottom of `cell` (low floor), in `column`; its
    // body and probes follow at once.
    void standAt(int column, int cell)
    {
        hero->setPosition({64.0f + 128.0f * column, 128.0f * cell + 48});
        hero->currentColumn = hero->targetColumn = column;
        hero->update(0);
    }

    // The probe pass of the contact check over every block in play.
    void probe()
    {
        hero->clearNeighbourBlocks();
        for (auto& block : pool->smallBlocks)
            if (block->blockState == gneBSLanded || block->blockState == gneBSFalling)
                hero->checkHeroBlock(block.get());
        for (auto& block : pool->bigBlocks)
            if (block->blockState == gneBSLanded || block->blockState == gneBSFalling)
                hero->checkHeroBlock(block.get());
    }

    Hero* hero = nullptr;
};
