// The parts that every boss's template starts from: a body, a view on its rune ring, an attack handler, a buff holder
// and the missions.
#pragma once

#include <string>

#include "battle/bosses/boss_enemy.h"
#include "battle/units/monster.h"
#include "battle/units/monster_animation.h"
#include "battle/units/monster_attack_handler.h"

namespace gridhold {

const std::string& BossModelOf(int monIndex);
// Fits the monster's model between the board and the top of the screen.
float BossScaleOf(int monIndex);
void BuildBossParts(BossEnemy& boss, int monIndex, const SkillClips& skills);

template <class Boss, class View = Monster, class Handler = EnemyAttackHandler>
Boss& BuildBoss(Object& root, int monIndex, const SkillClips& skills = {}) {
    Boss& boss = root.Add<Boss>();
    boss.mon = &AddMonsterView<View>(root, BossModelOf(monIndex), BossScaleOf(monIndex));
    boss.enemyAtkHandler = &root.AddChild("Attack").Add<Handler>();
    BuildBossParts(boss, monIndex, skills);
    return boss;
}

}  // namespace gridhold
