/*
 * Puts a box collider in front of its object and damages the blocks that enter it between
 * SetMeleeAttack, which stores the attack and opens the box, and EndMeleeAttack, which closes it.
 */
#include "battle/bosses/attacks/enemy_melee_attack.h"

#include "engine/physics/collider.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

constexpr float kHeight = 2;

}  // namespace

void EnemyMeleeAttack::OnAttach() {
    Owner().layer = Layer::kSweep;
    // A reach from 1 to 3 gives a box 2 long, centred 2 ahead.
    col = &Owner().Add<BoxCollider>(Vec3{width_, kHeight, to_ - from_}, kForward * ((from_ + to_) / 2));
    EndMeleeAttack();
}

void EnemyMeleeAttack::SetMeleeAttack(int att, float attackDamage) {
    attNum = att;
    damage = attackDamage;
    col->SetEnabled(true);
}

void EnemyMeleeAttack::EndMeleeAttack() { col->SetEnabled(false); }

void EnemyMeleeAttack::OnContactEnter(Collider& other) {
    Block* block = other.Owner().Get<Block>();
    if (!block) return;
    block->OnDamaged(damage, attNum, false);
    PlaySound(HitSound(attNum));
}

}  // namespace gridhold
