/*
 * Finds the rows and columns that a placement filled, breaks them and turns them into attacks.
 * CheckBoardStatus records the full lines before anything is removed, then a routine breaks the
 * rows, waits briefly, breaks the columns and asks for a refill. The two single-line checks use
 * the same finder and the same BreakLine, but skip the wait and the refill. BreakLine works out
 * the damage from the blocks still present before it returns them, then raises the match count
 * that the next line will use. breakingColumns_ and settling_ tell the rest of the board about a
 * break that is still waiting.
 */
#include "battle/bosses/boss_enemy.h"
#include "battle/enemy_manager.h"
#include "engine/core/random.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/board/game_play.h"
#include "puzzle/board/line_preview.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/lines/boss_attack.h"
#include "puzzle/lines/match_attack.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr float kColumnDelay = 0.1f;
constexpr float kBossDamageFactor = 8;
const Vec3 kBossShotOffset{1, 1, 0};
constexpr float kJoltSeconds = 0.18f;
constexpr float kJoltStrength = 0.1f;
constexpr int kJoltVibrato = 24;

// Each once, in the order in which the cells name them.
std::vector<int> Distinct(const std::vector<BoardCell*>& cells, const int BoardCell::*field) {
    std::vector<int> numbers;
    for (const BoardCell* cell : cells) {
        // Cells in rows 2, 2 and 3 give {2, 3}, so a row that got several blocks is looked at
        // once.
        if (std::ranges::find(numbers, cell->*field) == numbers.end()) numbers.push_back(cell->*field);
    }
    return numbers;
}

// An empty result is how callers learn that the line is not full.
BoardLine IfFull(BoardLine line) {
    if (!std::ranges::all_of(line, &BoardCell::IsPlaced)) line.clear();
    return line;
}

// Filled by position, so this order has to match the order of LineShare's fields.
LineShare ShareOf(const Block& block) {
    return {block.defaultStatus.attNum, block.atkStatus.level, block.atkStatus.atkDamage, block.atkStatus.atkSpeed};
}

}  // namespace

BoardLine GamePlay::GetEntireRow(int rowID) const { return IfFull(CellsOf(LineDirection::Row, rowID)); }

BoardLine GamePlay::GetEntireColumn(int columnID) const {
    BoardLine line = IfFull(CellsOf(LineDirection::Column, columnID));
    // During kColumnDelay the column still holds its blocks and would pass as full, so a second
    // check in that time would break it twice. Rows need no such mark, as they break before the
    // wait.
    if (!line.empty() && breakingColumns_[columnID]) line.clear();
    return line;
}

std::optional<GamePlay::FullLine> GamePlay::FindFullLine(LineDirection direction, int index) const {
    const BoardLine cells = direction == LineDirection::Row ? GetEntireRow(index) : GetEntireColumn(index);
    if (cells.empty()) return std::nullopt;
    FullLine line{direction, index, {}};
    // IfFull has seen IsPlaced on every cell, which is what this dereference relies on. Handles
    // are kept because a column's blocks can be gone by the time the delay is over.
    for (const BoardCell* cell : cells) line.blocks.push_back(ForThisLife(*cell->placeBlock));
    return line;
}

void GamePlay::CheckBoardStatus(const std::vector<BoardCell*>& cells) {
    const auto matchFullLines = [&](LineDirection direction, const int BoardCell::*field) {
        std::vector<FullLine> lines;
        for (const int index : Distinct(cells, field)) {
            std::optional<FullLine> line = FindFullLine(direction, index);
            if (!line) continue;
            for (const Handle<Block>& block : line->blocks) block->MatchBlock();
            lines.push_back(std::move(*line));
        }
        return lines;
    };
    // Rows and columns are both recorded before any block leaves. If the rows broke first, a
    // column crossing one would have a gap and no longer count as full.
    std::vector<FullLine> rows = matchFullLines(LineDirection::Row, &BoardCell::rowID);
    std::vector<FullLine> columns = matchFullLines(LineDirection::Column, &BoardCell::colID);
    // Started even when no line is full: the routine then goes straight on to the refill.
    StartRoutine(BreakAllCompletedLines(std::move(rows), std::move(columns)));
}

Routine GamePlay::BreakAllCompletedLines(std::vector<FullLine> rows, std::vector<FullLine> columns) {
    BoardLine commonCell;
    for (const FullLine& column : columns) {
        breakingColumns_.set(column.index);
        // Collects the crossings: one full row and two full columns share two cells. The columns
        // are also marked here, ahead of the wait.
        for (const FullLine& row : rows) commonCell.push_back(CellAt(row.index, column.index));
    }

    for (const FullLine& row : rows) BreakHorizontalLine(row, commonCell);
    if (!rows.empty()) {
        // A count and not a flag, so that when the waits of two calls overlap, the first to end
        // does not report the board as settled. Without rows there is no wait, and the columns
        // break at once.
        ++settling_;
        co_await WaitForSeconds(kColumnDelay);
        --settling_;
    }
    for (const FullLine& column : columns) {
        BreakVerticalLine(column);
        // Unmarked only after its blocks are gone, so the column can count again once it is
        // refilled.
        breakingColumns_.reset(column.index);
    }
    BlockSpawnManager::Instance()->ReFillShapeBlockList();
}

void GamePlay::CheckBreakHorizontalLine(int rowID) {
    // No cells are spared here, so every block of the row goes, including those on a crossing.
    if (const auto line = FindFullLine(LineDirection::Row, rowID)) BreakHorizontalLine(*line);
}

void GamePlay::CheckBreakVerticalLine(int columnID) {
    if (const auto line = FindFullLine(LineDirection::Column, columnID)) BreakVerticalLine(*line);
}

void GamePlay::BreakLine(const FullLine& line, const BoardLine& spared) {
    std::vector<Block*> blocks;
    std::vector<LineShare> shares;
    for (const Handle<Block>& block : line.blocks) {
        // After the delay a block may no longer exist or may have left its cell. It then adds
        // nothing to the damage, and a line with no blocks left neither attacks nor raises the
        // match count.
        if (!block || !block->Cell()) continue;
        blocks.push_back(block.Get());
        shares.push_back(ShareOf(*block));
    }
    if (blocks.empty()) return;

    PuzzleManager& stage = *PuzzleManager::Instance();
    const float damage = GetMatchAttackDamage(shares, stage.MatchCount());
    const int att = GetMatchAtt(shares);
    if (!EnemyManager::Instance()->spawnBossEnemy.empty()) {
        // The starting point is picked while the blocks are still on their cells, so this has to
        // come before the loop that returns them. The boss shot is extra: a damage of 5 sends 40
        // to the boss, and the ordinary shots below still carry 5 each.
        const Vec3 from = Random::Play().Pick(blocks)->Cell()->Position();
        BossMatchAttack(from, damage * kBossDamageFactor, line.direction, att);
    }
    for (Block* block : blocks) {
        // A spared block has already counted towards this row's damage. It stays so that its
        // column can count it as well.
        if (std::ranges::find(spared, block->Cell()) != spared.end()) continue;
        BoardEffects::Play(BoardEffects::kShatter, block->defaultStatus.attNum, block->Owner().Position());
        block->ReturnBlock();
    }
    FireMatchAttack(att, damage);
    // Raised after the damage is worked out. If the count is 3, two lines breaking together are
    // calculated with 3 and then 4.
    stage.SetMatchCount(stage.MatchCount() + 1);

    PlaySound(SfxType::SpecialAttack);
    BoardEffects::Play(BoardEffects::kBeam, att, MiddleOfLine(line.direction, line.index),
                       RotationOfLine(line.direction));
    PuzzleUIManager::Instance()->ShakeCamera(kJoltSeconds, kJoltStrength, kJoltVibrato);
    // A shape held still over the line may fit now.
    if (currentBlockInfo && highlightingCells.empty()) FollowShape();
}

void GamePlay::FireMatchAttack(int att, float damage) {
    // Every point fires a shot with the full damage; it is not divided among them.
    for (const Object* point : matchAttackPoints) {
        MatchAttack& shot = _Pool.Get();
        shot.Owner().SetPosition(point->Position());
        shot.MoveMatchAttack(att, damage);
    }
}

void GamePlay::BossMatchAttack(Vec3 position, float damage, LineDirection dirType, int att) const {
    // front() needs a list with something in it, which BreakLine checks before it calls. The entry
    // itself can still be empty, and then no shot is made.
    const auto boss = EnemyManager::Instance()->spawnBossEnemy.front();
    if (!boss) return;
    Object& shot = effectParent->AddChild("BossAttack").SetPosition(position + kBossShotOffset);
    shot.Add<BossAttack>().SetMatchBossAttack(att, damage, *boss, dirType);
}

}  // namespace gridhold
