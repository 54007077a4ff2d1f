/*
 * Sets up a fight against one boss and turns what the scene shows into a set of words. The
 * constructor opens a quiet stage, gives the player and the block spawner plenty of hit points,
 * and spawns the boss; if the stage does not open, the boss handle stays empty and Look gives an
 * empty set. Shows and Until both rest on Look, so a new kind of sign has to be added there.
 */
#include "pilot/boss_fight.h"

#include <fmt/ranges.h>

#include "battle/effects/effect_manager.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/monster.h"
#include "battle/units/normal_enemy.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "pilot/battle_setups.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr int kStage = 4;
constexpr int kEndlessPlayerHp = 900'000;
constexpr double kPatience = 240;

// Goes down the tree from the object. An inactive object ends its branch, so effects below it do
// not count even if they are playing.
void CollectEffects(const Object& object, Signs& signs) {
    if (!object.IsActive()) return;
    for (const auto& component : object.Components()) {
        const auto* effect = dynamic_cast<const ParticleEffect*>(component.get());
        if (effect && effect->IsPlaying()) signs.insert(effect->effect);
    }
    for (const auto& child : object.Children()) CollectEffects(*child, signs);
}

// Looks exactly two levels below the enemy manager, at the children of its children, and leaves
// out enemies that cannot be attacked at the moment.
std::vector<NormalEnemy*> Summons() {
    std::vector<NormalEnemy*> summons;
    for (const auto& spawner : EnemyManager::Instance()->Owner().Children()) {
        for (const auto& child : spawner->Children()) {
            NormalEnemy* enemy = child->Get<NormalEnemy>();
            if (enemy && enemy->CanAttackTarget()) summons.push_back(enemy);
        }
    }
    return summons;
}

}  // namespace

BossFight::BossFight(Driver& game, int monIndex, Difficulty difficulty) : game_(game) {
    if (!OpenQuietStage(game, kStage)) return;
    PlayerManager::Instance()->SetUserHP(kEndlessPlayerHp);
    BlockSpawnManager::Instance()->SetBlockSpawnerHp(kEndlessPlayerHp);
    boss = EnemyManager::Instance()->SpawnNewBossEnemy(monIndex, kLevel, difficulty, false);
    boss->baseBossMissionPatternData.clear();
}

void BossFight::Lay(const std::vector<std::string_view>& rows) {
    for (const BoardCell* cell : GamePlay::Instance()->boardGrid) {
        // Rows missing at the end count as empty, but each row given must cover the full width of
        // the board, since the column is not checked. A '3' becomes attribute 3.
        const char mark = cell->rowID < std::ssize(rows) ? rows[cell->rowID][cell->colID] : '.';
        if (mark != '.' && cell->IsFree()) PutBlock(cell->rowID, cell->colID, mark - '0', kLevel);
    }
}

void BossFight::KillSummons() {
    // Summons returns a finished list, so a kill cannot disturb the walk over the children.
    for (NormalEnemy* summon : Summons()) Kill(*summon);
}

Signs BossFight::Look() const {
    Signs signs;
    if (!boss) return signs;
    CollectEffects(*EffectManager::Instance()->effectParent, signs);
    CollectEffects(boss->Owner(), signs);
    signs.insert(boss->mon->anim->StateName());
    if (!Summons().empty()) signs.insert("summons");
    // At most one word for the stance is given: being off the middle line wins over the facing,
    // and a boss that walks along the middle gets none.
    if (std::abs(boss->Owner().Position().x) > 0.1f) {
        signs.insert("aside");
    } else if (!signs.contains("Walk")) {
        signs.insert(std::abs(boss->Owner().Forward().x) > 0.01f ? "turned" : "straight");
    }
    return signs;
}

// True if all the given signs are among those seen; further ones do not matter. Both are sorted
// sets, as std::ranges::includes requires.
bool BossFight::Shows(const Signs& signs) const { return std::ranges::includes(Look(), signs); }

// Two waits, each with its own limit of 240. Signs that show already must first go away, so that
// an attack under way is not taken for the next one.
bool BossFight::Until(const Signs& signs) {
    const std::string what = fmt::format("{}", signs);
    return game_.Until(
               "the end of " + what, [&] { return !Shows(signs); }, kPatience) &&
           game_.Until(
               what, [&] { return Shows(signs); }, kPatience);
}

}  // namespace gridhold
