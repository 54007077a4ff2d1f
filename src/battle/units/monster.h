// The view of a monster on the field, one object below its unit: the model and its animator, the tagged body box, the
// bar and numbers, and the points that shots leave from and aim at.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "foundation/data/table_rows.h"

namespace gridhold {

class Animator;
class BoxCollider;
class DamageTextController;
class GuidedProjectile;
class IDamage;
class ModelView;
class ParticleEffect;
class WorldBar;

class Monster : public Component {
public:
    enum class MonsterType { Idle, Enemy, Friend };

    MonsterType monsterType = MonsterType::Idle;
    MonsterStatusData monStatData;  // at its level and grade; `hp` is the maximum

    Animator* anim = nullptr;
    ModelView* model = nullptr;
    ParticleEffect* puff = nullptr;  // as it comes and goes
    BoxCollider* bodyCol = nullptr;
    Object* damagedPos = nullptr;
    Object* attackPos = nullptr;
    Object* uiCanvas = nullptr;
    WorldBar* hpSlider = nullptr;
    DamageTextController* dmgTextCtr = nullptr;

    void SetMonsterStatus(int index, int level, int gradeNum);
    void SetEnemy();
    void SetFriend();
    void SetBossEnemy();
    // A cube standing on the ground, and switched on.
    void SetBodySize(float size);

    // Rounded down to tenths of a second; 1 when there is no such clip.
    float GetAnimLength(std::string_view animName) const;
    void NormalAttack();
    void PlayWalkAnim(bool isWalk);
    void NormalProjectileAttack(GuidedProjectile& projectile, Vec3 atkPos, Handle<IDamage> target, float damage);

    void ShowHp(float hp);
    // Adds to what the bar shows.
    void UpdateHpUI(float value);

    // Pops out of a puff of smoke.
    void Appear();
    void PlayDeath();
    // Ends when the death has been played out.
    Routine DeathCoro() const;

private:
    void OnContactEnter(Collider& other) override;
};

// The side of the body box of a monster of that class.
float BodySizeOf(int classNum);

// Fills in `view`'s object, for the model of that name at that scale.
void BuildMonsterParts(Monster& view, const std::string& modelName, float scale = 1);

// Makes a view below a unit. View is Monster or a subclass.
template <class View = Monster>
View& AddMonsterView(Object& unit, const std::string& modelName, float scale = 1) {
    const auto build = [&](Object& object) { BuildMonsterParts(object.Add<View>(), modelName, scale); };
    return *unit.AddChild("View", build).template Get<View>();
}

}  // namespace gridhold
