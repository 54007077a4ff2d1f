/*
 * Builds the battle's objects under the stage's root, and lists what a stage's fight will show so
 * that it can be warmed up. AddBattle gives each part a child object of its own. The build
 * functions put the manager on that child, create the places and effects it works with, and store
 * pointers to them in its fields. AddBattleWarmUp works from the stage data alone and needs none
 * of these objects.
 */
#include "battle/battle_scene.h"

#include "battle/boss_warning_layout.h"
#include "battle/effects/effect_manager.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/friend.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/warm_up.h"
#include "foundation/data/content.h"
#include "foundation/services/object_pool_manager.h"
#include "foundation/services/utils.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kSpawnZ = 10.5f;
const Vec3 kBossSpawn{0, 0, 18};
// Between two lanes, so that even the smallest ally meets the enemies of both.
const std::array<Vec3, 2> kAllyPlaces{{{-1.8f, 0, 2.2f}, {1.8f, 0, 2.2f}}};
// High above the near edge, where a shot clears blocks and slots and is seen to strike the hit-point bar.
const Vec3 kPlayerPlace{0, 7, -10.4f};
constexpr float kPlayerRadius = 0.6f;
// The same depth as the player's place. The end line's slab reaches from the near edge of the
// field up to here.
constexpr float kEndLineZ = -10.4f;

// The room inside the walls. Every shot, gust and falling thing starts within it.
const Vec3 kFieldMin{-8, -2, -12.5f};
const Vec3 kFieldMax{8, 17.5f, 19.5f};
// Thicker than the fastest shot moves in a step.
constexpr float kSlabThickness = 2;
// Just below y = 0, the height at which the spawn points and the allies are placed.
constexpr float kGroundTop = -0.05f;

Object& AddPlace(Object& parent, std::string name, Vec3 position) {
    return parent.AddChild(std::move(name)).SetLocalPosition(position);
}

void AddSlab(Object& parent, std::string_view tag, int layer, Vec3 min, Vec3 max) {
    // The object stands at the middle of the box and the collider gets its full size: from -10 to
    // -8 the centre is -9 and the size 2.
    Object& slab = AddPlace(parent, std::string(tag), (min + max) / 2.0f);
    slab.tag = tag;
    slab.layer = layer;
    slab.Add<BoxCollider>(max - min);
}

void BuildBounds(Object& root) {
    for (int axis = 0; axis < 3; ++axis) {
        // Two walls for each axis, six in all, lying outside the field. On x they reach from -10
        // to -8 and from 8 to 10.
        for (const float from : {kFieldMin[axis] - kSlabThickness, kFieldMax[axis]}) {
            // On the other two axes a wall is longer than the field by its thickness at both ends,
            // so neighbouring walls overlap and leave no gap at the corners.
            Vec3 min = kFieldMin - kSlabThickness;
            Vec3 max = kFieldMax + kSlabThickness;
            min[axis] = from;
            max[axis] = from + kSlabThickness;
            AddSlab(root, Tag::kEffectWall, Layer::kWall, min, max);
        }
    }
    // Fills the height from -2 to -0.05 under the whole field.
    AddSlab(root, Tag::kGround, Layer::kGround, kFieldMin, {kFieldMax.x, kGroundTop, kFieldMax.z});
    // Covers z from -12.5 to -10.4 and y from -2 to 2, so what comes down the field at that height
    // meets its face at kEndLineZ.
    AddSlab(root, Tag::kEndLine, Layer::kEndLine, kFieldMin, {kFieldMax.x, kSlabThickness, kEndLineZ});
}

void BuildEffects(Object& root) { root.Add<EffectManager>().effectParent = &root.AddChild("Effects"); }

void BuildEnemySide(Object& root) {
    EnemyManager& enemies = root.Add<EnemyManager>();
    for (int col = 0; col < PuzzleManager::totalCol; ++col) {
        const float x = Utils::GetMoveXPos(col);
        enemies.enemySpawners.push_back(&AddPlace(root, "EnemySpawner", {x, 0, kSpawnZ}));
        // Half a unit to the left of the column's own spawner. The first column gets none, so this
        // list is one shorter than enemySpawners.
        if (col > 0) enemies.namedSpawners.push_back(&AddPlace(root, "NamedSpawner", {x - 0.5f, 0, kSpawnZ}));
    }
    enemies.bossSpawner = &AddPlace(root, "BossSpawner", kBossSpawn);
    enemies.bossWarningPanel = &ui::Build(root, BossWarningLayout());
}

ParticleEffect* AddAllyEffect(Object& ally, const std::string& name) {
    // WhenPlayed keeps the effect from starting together with the ally.
    return &ally.AddChild(name).Add<ParticleEffect>(name, ParticleEffect::Start::WhenPlayed);
}

void BuildPlayerSide(Object& root) {
    PlayerManager& player = root.Add<PlayerManager>();
    Object& body = AddPlace(root, "Player", kPlayerPlace);
    body.tag = Tag::kUser;
    body.layer = Layer::kPlayer;
    body.Add<SphereCollider>(kPlayerRadius);
    player.userColTrf = &body;

    for (const Vec3& place : kAllyPlaces) {
        Object& ally = AddPlace(root, "AllyPlace", place).AddChild("Ally", BuildFriend);
        // The three lists run in step: the same index means the same ally and its two effects. Get
        // relies on BuildFriend having added the Friend.
        player.friendList.push_back(ally.Get<Friend>());
        player.healEffectArr.push_back(AddAllyEffect(ally, "ally_heal"));
        player.strongEffectArr.push_back(AddAllyEffect(ally, "ally_strength"));
    }
}

}  // namespace

void AddBattleWarmUp(const StageData& stage, WarmUpList& list) {
    const InGameEnemySpawnData plan = SpawnPlanOf(stage);
    const auto addModels = [](const auto& entries, std::vector<std::string>& models) {
        // An enemy that is planned twice is listed twice.
        for (const auto& entry : entries) models.push_back(Content().monsterConfig.GetMonsterObject(entry.enemyID));
    };
    addModels(plan.enemySpawnData, list.models);
    addModels(plan.middleBossSpawnData, list.fineModels);
    addModels(plan.finalBossSpawnData, list.fineModels);
    for (const std::string_view family : {"missile", "missile_hit", "line_shot", "hit"}) {
        // One effect for each pair of family and attribute, so a new family needs an effect for
        // every attribute.
        for (int att = 0; att < Attribute::kCount; ++att) list.effects.push_back(AttributeEffect(family, att));
    }
    list.effects.insert(list.effects.end(), {"monster_arrive", "monster_defeat", "melee_hit", "coin"});
    // The effects below belong to final bosses, so a stage without one stops here.
    if (plan.finalBossSpawnData.empty()) return;
    for (const Effect& effect : Content().monsterEffectConfig.effectList) {
        // Strictly greater: kLastPlainBossShot itself and the ids before it are left out.
        if (effect.id > EffectId::kLastPlainBossShot) list.effects.push_back(effect.effObj);
    }
}

void AddBattle(Object& root) {
    root.AddChild("ObjectPoolManager").Add<ObjectPoolManager>();
    root.AddChild("EffectManager", BuildEffects);
    root.AddChild("EnemyManager", BuildEnemySide);
    root.AddChild("PlayerManager", BuildPlayerSide);
    root.AddChild("Bounds", BuildBounds);
}

}  // namespace gridhold
