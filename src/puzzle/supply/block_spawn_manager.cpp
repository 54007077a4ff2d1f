/*
 * Fills the slots by weighted draws from two lists, the player's deck and the stage's own entries,
 * and recycles unit blocks through one queue per attribute. StartBlockSpawner builds both lists
 * before the first draw, so curBlockSpawnData and the stage's currentAtt must be set by then. A
 * draw works on pointers into those lists and leaves the lists themselves unchanged. Refills and
 * refreshes end in the no-move test, which moves the game between Start and Unable through the
 * board and PuzzleManager.
 */
#include "puzzle/supply/block_spawn_manager.h"

#include "engine/core/random.h"
#include "foundation/data/content.h"
#include "foundation/data/list_text.h"
#include "foundation/services/object_pool_manager.h"
#include "foundation/services/utils.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/game_play.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/shape_block_spawner.h"

namespace gridhold {
namespace {

using PuzzleState = PuzzleManager::PuzzleState;
using SpawnerState = ShapeBlockSpawner::SpawnerState;

// The random entry weighs as much as this many of its own level, and loses one such share each time it is drawn.
constexpr int kRandomShares = 4;
constexpr float kTutorialRange = 12;

// Joins the status row for this key, level and grade with the shape that the row names. If either
// is missing it logs and returns nothing, and the callers then leave that entry out.
std::optional<ShapeBlockFactory> GetShapeBlockFactoryData(const std::string& key, int level, int grade) {
    const auto status = DataManager::Instance()->dataTable.GetBlockStatusData(key, level, grade);
    const ShapeBlockResource* shape = status ? Content().shapeConfig.GetShapeBlock(status->shapeID) : nullptr;
    if (shape) return ShapeBlockFactory(shape, level, grade, *status);
    Log::Error("There is no block {} of grade {}", key, grade);
    return std::nullopt;
}

// Walks the pool, taking each weight off a roll until it drops below zero, so total must match the
// weights on offer. With weights 6, 11 and 16 and a roll of 17, the rest goes 11, 0, -16 and index
// 2 is chosen; a rest of exactly 0 still passes on to the next entry.
std::size_t ChoiceSpawnBlock(int total, const std::vector<const ShapeBlockFactory*>& pool) {
    int rest = Random::Range(0, total);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        rest -= pool[i]->weight;
        if (rest < 0) return i;
    }
    // Reached if the roll was not used up by the weights; the pool must not be empty, or this
    // index is invalid too.
    return 0;
}

}  // namespace

Block& BlockSpawnManager::CreateBlock() { return *Owner().AddChild("Block", Block::Build).Get<Block>(); }

// A new block does not enter the queue here; it joins one when ReturnBlock is called for it. The
// attribute indexes the array unchecked.
Block& BlockSpawnManager::GetBlock(int att) {
    Block* idle = ObjectPoolManager::GetPooledObject(blockQueueDic[att]);
    return idle ? *idle : CreateBlock();
}

// The block goes into the queue of the attribute passed in, so that must be the one it was built
// for. Returning a block twice would queue it twice, and two shapes could then be handed the same
// block.
void BlockSpawnManager::ReturnBlock(int att, Block& block) {
    block.Owner().SetActive(false);
    block.Owner().SetParent(Owner(), Object::Keep::Local);
    blockQueueDic[att].push_back(&block);
}

void BlockSpawnManager::StartBlockSpawner() {
    SetCurrentStageShapeBlockFactory();
    GetUserDeckShapeObject();
    SpawnShapeBlockList();
}

// Deck groups count from 1, and group 1 stands in when there is no GameManager. The list is
// cleared first, so a bad group leaves it empty. Ids that the player does not own are skipped
// without a message, which moves later blocks to lower indexes.
void BlockSpawnManager::GetUserDeckShapeObject() {
    playerDeckBlockList.clear();
    UserBlockData& owned = DataManager::Instance()->myBlockData;
    const int group = GameManager::Instance() ? GameManager::Instance()->curMyBlkDeckGroup : 1;
    if (group < 1 || group > std::ssize(owned.userDeckBlock)) return Log::Error("There is no block deck {}", group);

    for (const std::string& id : SplitList(owned.userDeckBlock[group - 1])) {
        const BlockData* block = owned.Find(id);
        if (!block) continue;
        if (auto entry = GetShapeBlockFactoryData(BlockKeyOf(id), block->level, block->gradeNum)) {
            playerDeckBlockList.push_back(*entry);
        }
    }
}

void BlockSpawnManager::SetCurrentStageShapeBlockFactory() {
    stageShapeBlockList.clear();
    const int level = curBlockSpawnData.spawnBlockLevel;
    const int grade = Utils::GetGradeNumber(level);
    // A null shape marks the entry whose shape is drawn later. At level 3 and grade 1 a plain
    // entry weighs 10 + 3 = 13, so this one weighs 52.
    if (curBlockSpawnData.isRandomSpawn) {
        stageShapeBlockList.emplace_back(nullptr, level, grade, BlockStatusData{}).weight *= kRandomShares;
    } else {
        MakeSpawnStageBlockData(level, grade);
    }
}

// The row's ids carry no attribute; the stage's current one completes each key.
void BlockSpawnManager::MakeSpawnStageBlockData(int level, int grade) {
    for (const int id : curBlockSpawnData.spawnBlockIDs) {
        if (auto entry = GetShapeBlockFactoryData(BlockKey(id, PuzzleManager::Instance()->currentAtt), level, grade)) {
            stageShapeBlockList.push_back(*entry);
        }
    }
}

std::optional<ShapeBlockFactory> BlockSpawnManager::MakeRandomShapeBlock(int level, int grade) const {
    const int shapeID = Random::Play().Pick(DataManager::Instance()->dataTable.shapeIDList);
    const int att = Random::Play().Pick(curBlockSpawnData.rndSpawnBlockAtt);
    return GetShapeBlockFactoryData(BlockKey(shapeID, att), level, grade);
}

// An entry with a shape leaves the pool once drawn, so one fill does not offer it twice. If the
// pool runs out, the remaining slots stay empty.
void BlockSpawnManager::SpawnShapeBlockList() {
    std::vector<const ShapeBlockFactory*> pool;
    int total = 0;
    for (const auto* list : {&playerDeckBlockList, &stageShapeBlockList}) {
        for (const ShapeBlockFactory& entry : *list) total += pool.emplace_back(&entry)->weight;
    }

    int sharesLeft = kRandomShares;
    for (ShapeBlockSpawner* slot : blockSpawnerList) {
        if (slot->spawnerState == SpawnerState::Destroy || pool.empty()) continue;
        const std::size_t index = ChoiceSpawnBlock(total, pool);
        const ShapeBlockFactory& entry = *pool[index];
        if (entry.shape) {
            slot->SpawnBlock(entry);
            total -= entry.weight;
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            // The random entry stays in the pool and can be drawn again for a later slot. If its
            // draw finds no data, this slot is left empty.
            if (const auto drawn = MakeRandomShapeBlock(entry.level, entry.gradeNum)) slot->SpawnBlock(*drawn);
            total -= entry.weight / sharesLeft--;
        }
    }
}

// The test runs even when nothing was refilled, because a placed shape changes what still fits.
void BlockSpawnManager::ReFillShapeBlockList() {
    if (PuzzleManager::Instance()->isTuto) return;
    if (std::ranges::none_of(blockSpawnerList, &ShapeBlockSpawner::HoldsShape)) SpawnShapeBlockList();
    CheckOnBoardShapeStatus();
}

// All slots are emptied before the draw, so an old shape cannot survive in a slot for which the
// pool has no entry left.
void BlockSpawnManager::RefreshBlockList() {
    for (ShapeBlockSpawner* slot : blockSpawnerList) slot->ReSpawnBlock();
    SpawnShapeBlockList();
    CheckOnBoardShapeStatus();
}

void BlockSpawnManager::CheckOnBoardShapeStatus() {
    const GamePlay& board = *GamePlay::Instance();
    // What is still landing may break a line; the test runs again when it has.
    if (board.IsSettling()) return;

    bool anyFits = false;
    for (ShapeBlockSpawner* slot : blockSpawnerList) {
        // The slot's state is read after this call, so that a lock set or lifted by it counts
        // below.
        if (slot->HoldsShape()) board.CheckOneBlockSpawnerCanBlocksPaced(*slot);
        anyFits |= slot->spawnerState == SpawnerState::Fill;
    }
    if (!anyFits) return board.OnUnableToPlaceShape();
    // PlayState sees Unable behind a pause too, and SetGameState then changes what the pause
    // resumes to.
    PuzzleManager& stage = *PuzzleManager::Instance();
    if (stage.PlayState() == PuzzleState::Unable) stage.SetGameState(PuzzleState::Start);
}

void BlockSpawnManager::CheckFreedCells() {
    const PuzzleManager& stage = *PuzzleManager::Instance();
    if (!stage.isTuto && !stage.HasEnded()) CheckOnBoardShapeStatus();
}

// Integer division drops the remainder: 1000 over three slots gives 333 each. The cast keeps the
// division signed.
void BlockSpawnManager::SetBlockSpawnerHp(int hpValue) {
    for (ShapeBlockSpawner* slot : blockSpawnerList) {
        slot->SetBlockSpawner(hpValue / static_cast<int>(blockSpawnerList.size()));
    }
}

// Both indexes count from 0, unlike a slot's order. blockIndex refers to the entries that were
// loaded, not to positions in the saved deck.
void BlockSpawnManager::SpawnTutoBlock(int blockIndex, int spanwerIndex, float atk) {
    if (blockIndex >= std::ssize(playerDeckBlockList)) return Log::Error("The deck has no block {}", blockIndex);
    ShapeBlockFactory& entry = playerDeckBlockList[blockIndex];
    entry.blockStatData.atk = atk;
    entry.blockStatData.atkRange = kTutorialRange;
    blockSpawnerList[spanwerIndex]->SpawnBlock(entry);
}

}  // namespace gridhold
