#include <vector>

#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNContactListner.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/Hero.h"
#include "play/PlayLayer.h"

namespace {

GNContactListner* listnerOf(b2ContactListener* listener)
{
    // The layer only ever installs a GNContactListner.
    return static_cast<GNContactListner*>(listener);
}

bool isEventState(int state) { return state > 10; }

}  // namespace

void PlayLayer::createContactListener()
{
    contactListener = new GNContactListner();
}

void PlayLayer::contactCheck()
{
    GNContactListner* listed = listnerOf(contactListener);
    if (listed && blockPool) {
        // Hooks run inside the walk may move the floor or end contacts: walk a copy, and once the
        // live list has changed, skip the entries that have left it.
        const std::vector<GNContact> pairs = listed->contacts();
        const uint64_t changesAtStart = listed->changes();
        for (const GNContact& pair : pairs) {
            if (listed->changes() != changesAtStart && !listed->contains(pair)) continue;
            if (!pair.fixtureA || !pair.fixtureB) {
                platform::log("FIXTURE IS NIL");
                continue;
            }
            b2Body* bodyA = pair.fixtureA->GetBody();
            b2Body* bodyB = pair.fixtureB->GetBody();
            Block* blockA = blockPool->IsBlock(bodyA);
            Block* blockB = blockPool->IsBlock(bodyB);
            const auto landsOn = [this](Block* falling, Block* partner, const b2Body* partnerBody) {
                if (!falling || falling->blockState != gneBSFalling) return;
                if ((partner && partner->blockState == gneBSLanded) || partnerBody == floorBody)
                    falling->changeState(gneBSLanded);
            };
            landsOn(blockA, blockB, bodyB);
            landsOn(blockB, blockA, bodyA);

            if (gameInfo->isGameOver) continue;
            if (hero && isEventState(hero->heroState) && (bodyA == hero->body || bodyB == hero->body)) {
                for (Block* block : {blockA, blockB}) {
                    if (!block || block->smashValue == 0) continue;
                    block->smashValue = 0;
                    block->dieBlock();
                    playBlockRing(block->blockType, block->position());
                    updateScore(1);
                }
            }
            checkItemFire(bodyA, bodyB);
            checkCoinGet(bodyA, bodyB);
            checkFireHit(bodyA, bodyB);
        }
    }

    if (hero) {
        hero->clearNeighbourBlocks();
        if (!isEventState(hero->heroState) && blockPool) {
            for (const auto& block : blockPool->smallBlocks)
                if (block && (block->blockState == gneBSFalling || block->blockState == gneBSLanded))
                    hero->checkHeroBlock(block.get());
            for (const auto& block : blockPool->bigBlocks)
                if (block && (block->blockState == gneBSFalling || block->blockState == gneBSLanded))
                    hero->checkHeroBlock(block.get());
        }
        if (Block* under = hero->neighbourBlocks[2][2]) makeBlockAlive(under);
    }
    checkGameEnd();
    checkSpringBlock();
    if (hero && !isEventState(hero->heroState)) hero->decideMoveLock();
}

void PlayLayer::heroPrepareEvent(Block* block)
{
    if (!hero) return;
    hero->heroState = gneHSPrepareEvent;
    hero->followSprite = 1;
    hero->animHolder->stopAllActions();
    hero->moveHolder->stopAllActions();
    hero->stopAllActions();
    const int column = block && block->column >= 0 && block->column <= 4 ? block->column : 2;
    hero->currentColumn = hero->targetColumn = column;
    if (block) hero->setPositionX(block->position().x);
    upSpeed(false, true);
}

void PlayLayer::landingHero()
{
    if (!hero) return;
    hero->followSprite = 0;
    hero->runHeroAnimation(gneHALanding, false);
    g_b2SetFixtureFilter(hero->body, kGroupHero);
    hero->heroState = gneHSIdle;
    if (bossFightActive()) {
        for (platform::Armature* piece : backPieces) {
            if (!piece) continue;
            piece->stop();
            piece->setVisible(false);
        }
    }
    if (holders.empty()) return;
    // The boss drum: four beats, then round again, for as long as the holder is left running.
    std::vector<platform::ActionPtr> beats;
    for (int beat = 0; beat < 4; ++beat) {
        const std::string sound = "BossMusic" + std::to_string(beat) + ".mp3";
        beats.push_back(platform::callFunc([this, sound] { PlayEfSound(sound); }));
        beats.push_back(platform::delay(beat == 3 ? 2.0 : 1.0));
    }
    holders.front()->runAction(platform::repeatForever(platform::sequence(std::move(beats))));
}
