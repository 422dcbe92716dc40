// The row cycle of the play layer: making normal and rush rows from the pattern table, dropping
// them, clearing the bottom row, the full clear and landing row of the jump events, awakening.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Globals.h"
#include "common/HostCalls.h"
#include "common/Utilities.h"
#include "data/BlockDef.h"
#include "features/RushEvents.h"
#include "guidance/Guidance.h"
#include "platform/actions/Actions.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "play/Background.h"
#include "play/Block.h"
#include "play/BlockPool.h"
#include "play/GNGameInfo.h"
#include "play/GNPhysics.h"
#include "play/GameDraws.h"
#include "play/Hero.h"
#include "play/PlayGlobals.h"
#include "play/PlayLayer.h"
#include "play/StateSteps.h"
#include "profile/GNUserInfo.h"

namespace {

constexpr int kColumns = 5;
constexpr int kSpawnRow = 8;
constexpr int kBlockZ = 5;
constexpr int kFallingZ = 6;
constexpr int kItemKinds = 5;
constexpr int kBombItem = 2;
constexpr float kItemPause = 7;
constexpr float kRushPause = 7;
// rushLength grows by one row after each finished rush until it reaches this limit.
constexpr int kLongestRush = 7;

// Rush rows after the first fall faster, by difficulty band.
float rushGravityScale(int rowOfRush, int band)
{
    if (rowOfRush == 0) return 1.0f;
    static constexpr float kByBand[] = {1.5f, 1.65f, 1.75f};
    return kByBand[std::clamp(band, 0, 2)];
}

bool isGapType(int type)
{
    return type == gneBTHole || type == gneBTNone;
}

// A rush gap must sit next to a gap of the row below.
bool nextToGapBelow(int column, const int* below)
{
    // Only the left and right neighbours count, not the cell straight below: a gap in column 2
    // allows columns 1 and 3, and an edge column has a single neighbour to test.
    if (column > 0 && isGapType(below[column - 1])) return true;
    return column < kColumns - 1 && isGapType(below[column + 1]);
}

std::string rowTrace(const int* types, Block* const* blocks)
{
    std::string trace = "[";
    char cell[32];
    for (int c = 0; c < kColumns; ++c) {
        // OFF stands both for a block that cannot be touched and for a column without a block. A
        // trace taken while a row is being built still shows the row before in the columns not
        // reached yet.
        std::snprintf(cell, sizeof cell, " %2d %s", types[c], blocks[c] && blocks[c]->touchable ? "ON" : "OFF");
        trace += cell;
    }
    return trace + " }";
}

void logRow(const char* label, const int* values)
{
    platform::log("%s %d %d %d %d %d", label, values[0], values[1], values[2], values[3], values[4]);
}

}  // namespace

// --- construction and per-frame -------------------------------------------------------------

void PlayLayer::resetStackBookkeeping()
{
    // -1 is the value emptyColumnsOfRow counts. With all five columns at -1 that count alone
    // reaches kColumns, so a row still marked as falling needs no landing to be finished.
    std::fill(std::begin(curRowTypes), std::end(curRowTypes), -1);
    std::fill(std::begin(prevRowTypes), std::end(prevRowTypes), -1);
}

void PlayLayer::createBlockPool()
{
    platform::RefPtr<BlockPool> pool = BlockPool::create(world);
    if (!pool) return;
    addChild(pool);
    blockPool = pool.get();
    // The blocks become children of the layer up front, so the generating methods call addChild
    // again only for a block whose parent is no longer this layer.
    blockPool->forEachBlock([this](Block* block) { addChild(block, kBlockZ); });
}

void PlayLayer::choosePatternGroup()
{
    // Difficulties 1 and 2 start at a drawn group, others at group 0. blockGenerate later decides
    // how to move on from there.
    patternGroup = difficulty == 1 || difficulty == 2 ? draws().below(kPatternGroups) : 0;
    patternStep = 0;
}

void PlayLayer::updateBlocks(float dt)
{
    if (blockPool) blockPool->update(dt);
}

void PlayLayer::scrollStackGrid(float speed)
{
    for (auto& column : stackGrid)
        for (Block* block : column)
            if (block) block->setPositionY(block->position().y - speed);
}

void PlayLayer::releaseBlockBodies()
{
    if (!blockPool) return;
    blockPool->forEachBlock([this](Block* block) { destroyBody(block->body); });
}

// --- the generation cycle -------------------------------------------------------------------

int PlayLayer::emptyColumnsOfRow() const
{
    // Added to landedCount to tell when a row is down: under one double block a row has four
    // blocks, and 1 empty column plus 4 landings gives the 5 needed.
    return static_cast<int>(std::count(std::begin(curRowTypes), std::end(curRowTypes), -1));
}

void PlayLayer::checkBlockGenerate()
{
    // The cycle runs waiting, generated, falling and back to waiting. A row is made and dropped
    // within one call, and the fall then lasts until enough columns have landed.
    assert(isRowCycleState(generateState) && "the row cycle stops, waits, makes a row or lets it fall");
    if (gameInfo->isGameOver) return;
    // While the tutorial's guide takes every tap, the next row waits: it would come down on a
    // hero the player cannot move.
    if (!guideSpeaking()) rowTimer += kStep;

    if ((rowDelay <= rowTimer || rushMode) && generateState == gneGSWaiting) {
        // The draw comes first in its group, so a normal row uses one draw here even when a later
        // condition rules the rush out. Moving the conditions would change the sequence of draws.
        // A rush already under way makes no draw and also ignores rowDelay.
        const bool rush = rushMode || (draws().below(20) == 0 && score > 9 && userInfo->gameMode == 0 &&
                                       !rushBlockedByBoost() && rushTimer > kRushPause && !_gIsInteractTutorial);
        const platform::Color3 tint = rush ? platform::Color3(100, 100, 100) : platform::Color3(200, 200, 200);
        for (platform::Armature* piece : background->backPieces)
            if (piece) piece->runAction(platform::tintTo(0.3, tint));
        if (rush) {
            if (!rushMode) {
                HC::PlaySound("PlayRushMode.mp3");
                showHeroEmotionFor(4, 1.0f);
                // These are set only when a rush begins; the later rows of the same rush enter
                // with rushMode on and keep counting up to rushLength.
                rushRowCount = 0;
                rushMode = true;
                rushEvents->startRushWarning();
            }
            // Reset for each rush row, so the pause before another rush is measured from the last
            // row of this one, not from its first.
            rushTimer = 0;
            patternBlockGenerate();
        } else {
            blockGenerate();
        }
        generateState = gneGSGenerated;
        rowTimer = 0;
    }

    if (generateState == gneGSGenerated) {
        blockDrop();
        generateState = gneGSFalling;
    }

    // Columns without a block count as landed, and "at least" survives a landing counted twice.
    if (generateState == gneGSFalling && landedCount + emptyColumnsOfRow() >= kColumns && !_gIsInteractTutorial) {
        // Cleared here, before the next row can fall, so landings of the finished row do not count
        // towards the next one.
        landedCount = 0;
        rowTimer = 0;
        generateState = gneGSWaiting;
        platform::log("__>clearBlock");
        clearBlock();
    }
}

void PlayLayer::blockGenerate()
{
    if (!_gIsAD) HostCalls::JavaCanADShow();

    // Up to difficulty 1 the groups follow one another and wrap to 0 after the last. Above that
    // each new group is drawn, so the same one can come twice in a row.
    if (patternStep > kPatternSteps - 1) {
        patternStep = 0;
        patternGroup = difficulty <= 1 ? (patternGroup + 1) % kPatternGroups : draws().below(kPatternGroups);
    }
    // Checked before the values index the pattern table, since a bad group or step would read
    // outside it.
    if (patternGroup < 0 || patternGroup >= kPatternGroups || patternStep < 0) {
        platform::log("PATTERN OUT OF RANGE [%d][%d]", patternGroup, patternStep);
        patternGroup = 0;
        patternStep = 0;
    }

    // The old row has to be saved before the loop overwrites it, because the loop looks up what
    // lies below each column.
    std::copy(std::begin(curRowTypes), std::end(curRowTypes), std::begin(prevRowTypes));
    bool poolEmpty = false;
    for (int c = 0; c < kColumns; ++c) {
        // Each group takes 25 entries, five per row: group 2, step 3, column 4 reads entry 50 + 15
        // + 4 = 69.
        const int value = __blockDef[patternGroup * 25 + patternStep * 5 + c];
        // A double block already fills this row's cell in its column, so the column stays empty
        // for one row. The row after that sees gneBTNone here and fills the column again.
        if (prevRowTypes[c] == gneBTDouble) {
            curRowTypes[c] = gneBTNone;
            platform::log("BLOCK IS gneBTNone[%s]", rowTrace(curRowTypes, lastRowBlocks).c_str());
            continue;
        }
        // Table values other than -1, 5 and 6 give a plain block. A 5 also gives a plain one while
        // the score is 0, so a run does not open with a double.
        int16_t type = gneBTPlain;
        if (value == -1)
            type = gneBTHole;
        else if (value == 5)
            type = score != 0 ? gneBTDouble : gneBTPlain;
        else if (value == 6)
            type = gneBTSpring;
        const bool touchable = type != gneBTHole;

        Block* block = poolEmpty ? nullptr : blockPool->getBlock(type);
        if (!block) {
            if (!poolEmpty) platform::log("BLOCK IS NIL[%s][%d]", rowTrace(curRowTypes, lastRowBlocks).c_str(), c);
            // After the first failure the remaining columns do not ask the pool again, which keeps
            // the log to one message per row.
            poolEmpty = true;
            curRowTypes[c] = gneBTNone;
            // The row has no block here: one of the row before must not pass for it.
            lastRowBlocks[c] = nullptr;
            continue;
        }
        curRowTypes[c] = type;
        block->touchable = touchable;
        if (block->parent() != this) addChild(block, kBlockZ);
        if (touchable)
            block->TouchableBody();
        else
            block->UnTouchableBody();
        block->setZOrder(kBlockZ);
        block->setBlockXY(c, kSpawnRow);
        block->updateBlockInfo(type);
        block->changeState(gneBSReady);
        lastRowBlocks[c] = block;

        // One block in 30 gets an item draw. The bomb kind can be drawn but is turned down here,
        // as is the kind placed last, so a successful draw still often places nothing.
        if (draws().below(30) == 0) {
            const int kind = draws().below(kItemKinds);
            if (kind != kBombItem && block->blockType == gneBTPlain && userInfo->gameMode == 0 &&
                kind != lastItemKind && itemTimer > kItemPause && !_gIsInteractTutorial &&
                placeItemOnBlock(kind, block)) {
                // placeItemOnBlock is the last condition, so the kind and timer change only once
                // an item is really placed; a refused attempt does not restart the pause.
                lastItemKind = kind;
                itemTimer = 0;
            }
        }
    }
    patternStep += 1;
    platform::log("%s", rowTrace(curRowTypes, lastRowBlocks).c_str());
}

void PlayLayer::patternBlockGenerate()
{
    const float gravityScale = rushGravityScale(rushRowCount, difficulty);
    std::copy(std::begin(curRowTypes), std::end(curRowTypes), std::begin(prevRowTypes));

    Block* rowBlocks[kColumns] = {};
    // Set when a double from the row before reaches into this one. The row then already has an
    // empty column and gets no attack block.
    bool underDouble = false;
    bool poolEmpty = false;
    for (int c = 0; c < kColumns; ++c) {
        // Written first so that both early exits below leave the column marked as empty.
        curRowTypes[c] = gneBTNone;
        if (prevRowTypes[c] == gneBTDouble) {
            underDouble = true;
            continue;
        }
        Block* block = poolEmpty ? nullptr : blockPool->getBlock(gneBTPlain);
        if (!block) {
            if (!poolEmpty) platform::log("PATTERN BLOCK IS NIL ");
            poolEmpty = true;
            continue;
        }
        curRowTypes[c] = gneBTPlain;
        block->touchable = true;
        if (block->parent() != this) addChild(block, kBlockZ);
        block->setZOrder(kBlockZ);
        block->TouchableBody();
        block->setBlockXY(c, kSpawnRow);
        block->isRushBlock = true;
        block->updateBlockInfo(gneBTPlain);
        block->changeState(gneBSReady);
        block->setBodyGravityScale(gravityScale);
        rushEvents->attachRushVisuals(block);
        rowBlocks[c] = block;
    }

    if (!underDouble) {
        // Only columns holding a block can take the gap; when none of them sits next to a gap of
        // the row below, any of them will do, so the draw always ends.
        std::vector<int> withBlock;
        // Decides between the two draws below. Redrawing until a column fits ends only if a
        // fitting column exists, which this flag records.
        bool anyNextToGap = false;
        for (int c = 0; c < kColumns; ++c) {
            if (!rowBlocks[c]) continue;
            withBlock.push_back(c);
            anyNextToGap = anyNextToGap || nextToGapBelow(c, prevRowTypes);
        }
        int gap = -1;
        if (anyNextToGap) {
            // With a gap only in column 0 of the row below, draws repeat until column 1 comes up,
            // provided it holds a block.
            do {
                gap = draws().below(kColumns);
            } while (!rowBlocks[gap] || !nextToGapBelow(gap, prevRowTypes));
        } else if (!withBlock.empty()) {
            gap = withBlock[draws().below(static_cast<int>(withBlock.size()))];
        }
        if (gap >= 0) {
            MakeAttackBlock(rowBlocks[gap]);
            // Applied after MakeAttackBlock has switched the body, so the gap block falls at the
            // same rush speed as the rest of its row.
            rowBlocks[gap]->setBodyGravityScale(gravityScale);
            curRowTypes[gap] = gneBTHole;
        }
    }

    rushRowCount += 1;
    // The row just made is the last of the rush: it still drops and lands normally, but the next
    // one waits for rowDelay again. A rush of 4 rows makes the following one 5 rows long.
    if (rushRowCount >= rushLength) {
        rushLength = std::min(rushLength + 1, kLongestRush);
        rushMode = false;
    }
}

// Turns a block already placed in the row into a hole, keeping its column and position. The caller
// must also write gneBTHole to curRowTypes, or the next row would not see the gap.
void PlayLayer::MakeAttackBlock(Block* block)
{
    if (!block) return;
    block->touchable = false;
    if (block->parent() != this) addChild(block, kBlockZ);
    block->UnTouchableBody();
    block->updateBlockInfo(gneBTHole);
    block->changeState(gneBSReady);
}

void PlayLayer::blockDrop()
{
    auto drop = [](Block* block) {
        block->stopAllActions();
        block->changeState(gneBSFalling);
        if (!block->isEventBlock) block->followSprite = kNodeFollowsBody;
        g_clearForce(block->body);
        block->setZOrder(kFallingZ);
    };
    // Small event blocks stay ready and are not dropped by the row cycle.
    for (const auto& block : blockPool->smallBlocks)
        if (block->blockState == gneBSReady && !block->isEventBlock) drop(block.get());
    for (const auto& block : blockPool->bigBlocks) {
        if (block->blockState != gneBSReady) continue;
        // Cleared before drop, which reads the flag: big blocks thus fall with their node
        // following the body like ordinary ones.
        block->isEventBlock = false;
        drop(block.get());
    }
    HC::PlaySound("PlayBlockDrop.mp3");
}

// --- clearing -------------------------------------------------------------------------------

void PlayLayer::clearBlock()
{
    int counts[kColumns] = {};
    Block* lowest[kColumns] = {};
    auto survey = [&](Block* block) {
        if (block->blockState != gneBSLanded || block->column < 0 || block->column >= kColumns) return;
        // A double with two rows left counts as two, so a column holding just that one block still
        // counts as a stack that moves.
        counts[block->column] += block->blockType == gneBTDouble && block->rowsLeft >= 2 ? 2 : 1;
        Block*& low = lowest[block->column];
        if (!low || block->position().y < low->position().y) low = block;
    };
    blockPool->forEachBlock(survey);
    logRow("Count", counts);
    logRow("CUR B", curRowTypes);
    logRow("PRE B", prevRowTypes);

    // Read once before anything moves, so the blocks and the background in this pass agree on how
    // far to go.
    const bool raised = floorRaised;
    bool hidden = false;
    // Collected first: the double-block filler below comes from the same pool.
    std::vector<Block*> smallLanded;
    std::vector<Block*> bigLanded;
    for (const auto& block : blockPool->smallBlocks)
        if (block->blockState == gneBSLanded && block->column >= 0 && block->column < kColumns)
            smallLanded.push_back(block.get());
    for (const auto& block : blockPool->bigBlocks)
        if (block->blockState == gneBSLanded && block->column >= 0 && block->column < kColumns)
            bigLanded.push_back(block.get());
    // A column with a single landed block stays where it is, so the first row is kept as the floor
    // of the stack. A double in the row before also makes its column move.
    auto stackMoves = [&](int column) { return counts[column] > 1 || prevRowTypes[column] == gneBTDouble; };

    for (Block* block : smallLanded) {
        const int c = block->column;
        if (!stackMoves(c)) continue;
        // The lowest block leaves through the bottom and the ones above it come down to take its
        // place.
        if (lowest[c] == block) {
            block->hideToBottom(raised, 1.0f);
            hidden = true;
        } else {
            block->moveDown(raised);
        }
    }
    for (Block* block : bigLanded) {
        const int c = block->column;
        // Unlike a small block, the lowest big one is hidden without asking stackMoves.
        if (lowest[c] == block) {
            block->hideToBottom(raised, 1.0f);
            hidden = true;
            // Part of the double still belongs in the stack, so a plain block takes over its place
            // in row 1. The double is made passable first because the two overlap while it slides
            // out.
            if (block->rowsLeft >= 1) {
                block->SetBlockPassThrough();
                Block* filler = blockPool->getBlock(gneBTPlain);
                if (!filler) {
                    platform::log("BLOCK IS NIL");
                    continue;
                }
                filler->touchable = true;
                if (filler->parent() != this) addChild(filler, kBlockZ);
                filler->TouchableBody();
                filler->setDummy();
                filler->updateBlockInfo(gneBTPlain);
                filler->sprite->setOpacity(255);
                filler->setBlockXY(c, 1);
                filler->setPosition({block->position().x, kCell / 2});
                filler->changeState(gneBSFalling);
                // The reverse of blockDrop: the filler's body follows its node, since the node was
                // placed by hand rather than by physics.
                if (!filler->isEventBlock) filler->followSprite = kBodyFollowsNode;
            }
        } else if (stackMoves(c)) {
            block->moveDown(raised);
        }
    }

    if (hidden) {
        const float travel = raised ? 183.0f : kCell;
        // Time grows with distance, so the speed stays the same: one kCell takes 0.4 seconds, and
        // twice that would take 0.8.
        const double time = 0.4 * travel / kCell;
        // The background moves about a third as far as the blocks in the same time, which makes it
        // look farther away.
        const float backDrop = raised ? 182.0f / 3 : kCell / 3;
        for (platform::Armature* piece : background->backPieces)
            if (piece) piece->runAction(platform::moveBy(time, {0, -backDrop}));
        if (guidance->tutorialCoin) moveTutorialCoin(travel - 5, static_cast<float>(time));
        BottomPhysicMove(false);
        if (recordLine && recordLine->isVisible()) {
            // Once the line is more than one and a half of its own heights below zero it is
            // switched off instead of moved: with a height of 20 that is below -30.
            if (recordLine->position().y < -1.5f * recordLine->boundingBox().size.height)
                recordLine->setVisible(false);
            else
                recordLine->runAction(platform::moveBy(0.4, {0, -kCell}));
        }
    }

    // Runs even when no block was hidden, so the first rows, which only build up the stack, also
    // score one each.
    updateScore(1);
    checkBossNeed();
}

void PlayLayer::clearBottomBlock()
{
    int index = 0;
    auto slideAway = [&](Block* block) {
        // Counts free blocks too, so the logged number is the block's place in the pool's order
        // rather than a count of blocks moved.
        const int i = index++;
        if (block->blockState == gneBSFree) return;
        platform::log("Block [%d] %d, %d ", i, block->column, block->blockState);
        // Landed and falling blocks slide out, while a ready one has not dropped yet and just goes
        // back to its initial place. Blocks in other states are left alone.
        if (block->blockState == gneBSLanded)
            block->hideToBottom(false, 3.0f);
        else if (block->blockState == gneBSFalling)
            block->hideToBottom(false, 5.0f);
        else if (block->blockState == gneBSReady)
            block->goInitialPos();
    };
    blockPool->forEachBlock(slideAway);

    for (platform::Armature* piece : background->backPieces)
        if (piece) piece->runAction(platform::easeSineOut(platform::moveBy(0.8, {0, -250})));
    if (floorRaised) BottomPhysicMove(false);
    if (recordLine && recordLine->isVisible()) recordLine->runAction(platform::moveBy(0.8, {0, -384}));
}

void PlayLayer::generateLandingBlock()
{
    // The old rows no longer describe what the hero lands on. Without the reset, a double in the
    // last row would leave its column empty in the next normal row.
    resetStackBookkeeping();
    platform::log("JUMP START generateLandingBlock");
    for (int c = 0; c < kColumns; ++c) {
        Block* block = blockPool->getBlock(gneBTPlain);
        if (!block) {
            platform::log("BLOCK IS NIL[%s][%d]", "landing", c);
            // An empty pool ends the landing row early; the blocks placed so far stay.
            return;
        }
        block->touchable = true;
        if (block->parent() != this) addChild(block, kBlockZ);
        block->TouchableBody();
        block->stopAllActions();
        // A fade left from the block's earlier use would otherwise compete with the fade-in
        // started below.
        block->sprite->stopAllActions();
        block->setBlockXY(c, 1);
        block->setPositionY(block->halfHeight() + 10);
        block->updateBlockInfo(gneBTPlain);
        block->changeState(gneBSFalling);
        block->followSprite = kNodeFollowsBody;
        // Starts invisible and is fully shown after 0.5 seconds, 0.2 of delay and 0.3 of fading.
        block->sprite->setOpacity(0);
        // Dead: it never counts as a landing of a row and shows no animation.
        block->isDead = true;
        block->sprite->runAction(platform::sequence({platform::delay(0.2), platform::fadeTo(0.3, 255)}));
    }
}

void PlayLayer::readyHero()
{
    // The landing row is made even without a hero; only the animation and state depend on one.
    if (hero) {
        hero->runHeroAnimation(gneHAJump, false);
        hero->heroState = gneHSIdle;
    }
    generateLandingBlock();
    g_b2SetFixtureFilter(floorBody, kGroupSolid);
}

void PlayLayer::makeBlockAlive(Block* block)
{
    // Only a plain, landed block outside a rush can awaken. The type test has to come before the
    // assignment below, which replaces the plain type.
    if (!block || block->isRushBlock || block->blockType != gneBTPlain || block->blockState != gneBSLanded) return;
    if (bossFightActive() || (_gIsInteractTutorial && _gTutorialStep < 9)) return;
    // The new type follows the score: at 10 it is 2, at 12 it is 0. The ring is played after this
    // so that it gets the new type.
    block->blockType = static_cast<int16_t>(score % 4);
    block->runAnimation(3);
    block->isAwake = true;
    awakenedCount += 1;
    playBlockRing(block->blockType, block->position());
    popAwakeningCoin(block);
}
