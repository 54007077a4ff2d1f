/*
 * Builds the body of a monster, dresses it for one side and plays what the rest of the battle asks
 * of it. BuildMonsterParts makes the parts and stores the pointers that the other methods use
 * unchecked, so it comes first. SetMonsterStatus follows, because the body size and the bar read
 * the row it stores. From then on the methods pass triggers and flags to the animator, shares of
 * the maximum to the bar, and a touch of the end line up to the unit.
 */
#include "battle/units/monster.h"

#include "battle/effects/damage_text.h"
#include "battle/units/guided_projectile.h"
#include "battle/units/monster_animation.h"
#include "battle/units/normal_enemy.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/model_view.h"
#include "engine/render/world_label.h"
#include "foundation/store/data_manager.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

// Indexed by class number without a check, so a class has to lie between 0 and one less than
// kCount.
constexpr std::array<float, MonsterClass::kCount> colSizeList{0.8f, 1.6f, 2.4f, 2.8f};
constexpr Color kFriendFill{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kEnemyFill{1, 0, 0, 1};

// For a monster of scale 1. The aim point lies inside even the smallest body box.
const Vec3 kAimPoint{0, 0.55f, 0};
const Vec3 kLaunchPoint{0, 0.65f, 0.45f};
const Vec3 kNumberPoint{0, 0.9f, 0.55f};  // in the world's axes: a leaning model's head is behind its feet

// The bar lies under the feet, where it hides no face, and is wider for a higher class.
const Vec2 kBarOffset{0, -26};
constexpr float kBarWidth = 80;
constexpr float kBarWidthPerClass = 16;
constexpr float kAppearSeconds = 0.35f;

// The layer and tag go on the object that also carries the body box, so they are what other
// colliders see of this monster.
void JoinSide(Monster& view, Monster::MonsterType type, int layer, std::string_view tag) {
    view.monsterType = type;
    view.Owner().layer = layer;
    view.Owner().tag = tag;
}

}  // namespace

float BodySizeOf(int classNum) { return colSizeList[classNum]; }

void BuildMonsterParts(Monster& view, const std::string& modelName, float scale) {
    Object& object = view.Owner();
    view.anim = &object.Add<Animator>(MonsterAnimations());
    view.bodyCol = &object.Add<BoxCollider>();

    // The scale sits on Figure and not on Model, since Appear animates Model's own scale and ends
    // it at 1. The points below hang from the unscaled object and so are multiplied by hand.
    Object& figure = object.AddChild("Figure").SetLocalScale(scale);
    view.model = &figure.AddChild("Model").Add<ModelView>(modelName).AsCreature();
    view.puff = &figure.AddChild("Puff").Add<ParticleEffect>("", ParticleEffect::Start::WhenPlayed);
    view.damagedPos = &object.AddChild("DamagedPos").SetLocalPosition(kAimPoint * scale);
    view.attackPos = &object.AddChild("AttackPos").SetLocalPosition(kLaunchPoint * scale);

    view.uiCanvas = &object.AddChild("Canvas");
    view.hpSlider = &view.uiCanvas->Add<WorldBar>();
    view.hpSlider->offset = kBarOffset;
    // Only enemies show numbers, and they face the other way.
    Object& numbers = view.uiCanvas->AddChild("Numbers").SetLocalPosition(kNumberPoint * Vec3(1, 1, -1) * scale);
    view.dmgTextCtr = &numbers.Add<DamageTextController>();
}

// When no row is found, the former row stays in place and the caller is not told.
void Monster::SetMonsterStatus(int index, int level, int gradeNum) {
    const std::optional row = DataManager::Instance()->dataTable.GetMonsterStatusData(index, level, gradeNum);
    if (!row) return Log::Error("The monster table has no row {}", index);
    monStatData = *row;
}

void Monster::SetEnemy() {
    JoinSide(*this, MonsterType::Enemy, Layer::kEnemy, Tag::kEnemy);
    hpSlider->color = kEnemyFill;
}

void Monster::SetFriend() {
    JoinSide(*this, MonsterType::Friend, Layer::kAlly, Tag::kFriend);
    hpSlider->color = kFriendFill;
}

void Monster::SetBossEnemy() {
    // A boss has the same monsterType as any enemy; only layer and tag set it apart. Its own bar
    // is switched off, because EnemyAttackHandler sends a boss's hit points to the puzzle screen.
    JoinSide(*this, MonsterType::Enemy, Layer::kBoss, Tag::kBossEnemy);
    hpSlider->SetEnabled(false);
}

void Monster::SetBodySize(float size) {
    bodyCol->SetSize(Vec3{size});
    // Half the side up, so that the box rests on the ground: class 1 has a side of 1.6 and its
    // centre at 0.8. Its bar becomes 80 + 16 = 96 wide.
    bodyCol->SetCenter({0, size / 2, 0});
    bodyCol->SetEnabled(true);
    hpSlider->size.x = kBarWidth + kBarWidthPerClass * static_cast<float>(monStatData.classNum);
}

float Monster::GetAnimLength(std::string_view animName) const {
    // A clip of 1.26 seconds gives 1.2.
    const float length = std::floor(anim->ClipLength(animName).value_or(1) * 10) / 10;
    Log::Debug("animTime{}", length);
    return length;
}

void Monster::NormalAttack() { anim->SetTrigger(Anim::kNormalAttack); }

void Monster::PlayWalkAnim(bool isWalk) { anim->SetBool(Anim::kIsWalk, isWalk); }

void Monster::NormalProjectileAttack(GuidedProjectile& projectile, Vec3 atkPos, Handle<IDamage> target, float damage) {
    projectile.Owner().SetPosition(atkPos);
    projectile.ShootGuidedProjectile(damage, target);
}

void Monster::ShowHp(float hp) { hpSlider->SetValue(hp / monStatData.hp); }

// Takes a change, not a total: with a maximum of 200, a value of -50 moves the bar down by a
// quarter.
void Monster::UpdateHpUI(float value) { hpSlider->SetValue(hpSlider->Value() + value / monStatData.hp); }

void Monster::Appear() {
    tween::Scale(model->Owner().SetLocalScale(0.2f), 1, kAppearSeconds).SetEase(Ease::OutBack);
    puff->effect = "monster_arrive";
    puff->Play();
}

void Monster::PlayDeath() {
    anim->SetTrigger(Anim::kDie);
    hpSlider->SetEnabled(false);
    // Chosen by tag, as monsterType cannot tell a boss from another enemy.
    puff->effect = Owner().tag == Tag::kBossEnemy ? "boss_defeat" : "monster_defeat";
    puff->Play();
}

// PlayDeath has to come first, or the state waited for is not entered. The name is tested before
// the time because the trigger takes effect only when the animator next advances, and until then
// the time belongs to the old state.
Routine Monster::DeathCoro() const {
    while (anim->StateName() != Anim::kDie || anim->NormalizedTime() < 1) co_await NextFrame();
}

void Monster::OnContactEnter(Collider& other) {
    if (!other.HasTag(Tag::kEndLine)) return;
    // A view with no NormalEnemy above it ignores the line.
    if (auto* enemy = Owner().GetInParents<NormalEnemy>()) enemy->CrossEndLine();
}

}  // namespace gridhold
