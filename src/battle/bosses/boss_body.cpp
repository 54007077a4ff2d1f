#include "battle/bosses/boss_body.h"

#include "battle/bosses/boss_mission_manager.h"
#include "battle/units/buff_handler.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/render/model_view.h"
#include "foundation/data/content.h"

namespace gridhold {
namespace {

// By monster class. The models of the lower classes are smaller to begin with.
constexpr std::array<float, MonsterClass::kCount> kScales{2.6f, 2.45f, 2.25f, 2.15f};
constexpr float kBodySize = 2.6f;
// Low enough for a level shot to meet the blocks, and high enough to clear the cells.
const Vec3 kVolleyPoint{0, 0.75f, 1.4f};
// Where the camera sees the mouth of a model that leans back.
const Vec3 kMouthPoint{0, 2, 0.2f};

int ClassOf(int monIndex) { return Content().dataTable.monStatDataDic.at(monIndex).classNum; }

}  // namespace

const std::string& BossModelOf(int monIndex) { return Content().monsterConfig.GetMonsterObject(monIndex); }

float BossScaleOf(int monIndex) { return kScales[ClassOf(monIndex)]; }

void BuildBossParts(BossEnemy& boss, int monIndex, const SkillClips& skills) {
    Object& root = boss.Owner();
    boss.bossType = static_cast<BossEnemy::BossClass>(std::max(ClassOf(monIndex) - MonsterClass::Rare, 0));
    boss.mon->anim->SetController(MonsterAnimations(skills));
    boss.mon->attackPos->SetLocalPosition(kMouthPoint);
    boss.rigid = &root.Add<Body>();
    boss.buffHandler = &root.Add<BuffHandler>();
    boss.bossMissionMgr = &root.Add<BossMissionManager>();
    boss.attackPos = &root.AddChild("VolleyPos").SetLocalPosition(kVolleyPoint);

    boss.mon->model->fine = true;
    boss.mon->SetBodySize(kBodySize);
    boss.runeRing = &boss.mon->Owner().AddChild("RuneRing").Add<ParticleEffect>("boss_ring");
    boss.bossMissionMgr->ward = &boss.mon->damagedPos->Add<ParticleEffect>("", ParticleEffect::Start::WhenPlayed);
}

}  // namespace gridhold
