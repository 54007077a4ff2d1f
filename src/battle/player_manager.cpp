/*
 * Keeps the player's hit points in step with their slider and ends the game once they run out.
 * SetUserHP has to come first, as it sets both the bar's range and the maximum from which a lost
 * block spawner's cost is worked out. The allies are filled from the chosen deck, walk aside when
 * a boss arrives and walk back once no boss is left, with friendsAreAside_ making repeated calls
 * harmless.
 */
#include "battle/player_manager.h"

#include "battle/enemy_manager.h"
#include "battle/units/friend.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/controls.h"
#include "foundation/data/list_text.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr float kShareThatHurts = 0.5f;
constexpr float kAsideDistance = 3.5f;
constexpr float kAsideSeconds = 1.5f;

}  // namespace

void PlayerManager::SetUserHP(int hpValue) {
    userMaxHp = userHp = hpValue;
    ui::Slider& bar = *PuzzleUIManager::Instance()->userHpSlider;
    bar.SetRange(0, static_cast<float>(hpValue));
    bar.SetValue(static_cast<float>(hpValue));
}

void PlayerManager::OnDamagedPlayer(float damage) {
    // The cast drops the fraction: 15 damage costs 7 points, and 1 damage costs none.
    userHp -= static_cast<int>(damage * kShareThatHurts);
    CheckUserHp();
}

void PlayerManager::OnDamagedDestroyBlockSpawner() {
    const int slots = static_cast<int>(BlockSpawnManager::Instance()->blockSpawnerList.size());
    // An equal whole share of the maximum, not of what is left: with 300 points and 3 slots, 100.
    if (slots > 0) userHp -= userMaxHp / slots;
    CheckUserHp();
}

void PlayerManager::CheckUserHp() {
    PuzzleUIManager::Instance()->userHpSlider->SetValue(static_cast<float>(userHp));
    if (userHp <= 0) PuzzleManager::Instance()->GameOver();
}

void PlayerManager::LoadUserMonsterDeck() {
    DataManager& data = *DataManager::Instance();
    // Groups count from 1, so group 1 reads element 0; it is also the choice without a
    // GameManager.
    const int group = GameManager::Instance() ? GameManager::Instance()->curMyMonDeckGroup : 1;
    const std::string& deck = data.myMonsterData.userDeckMonster[group - 1];
    Log::Debug("UserMonDeck - {}", deck);

    const std::vector<std::string> ids = SplitList(deck);
    for (std::size_t place = 0; place < std::min(ids.size(), friendList.size()); ++place) {
        const MonsterData* owned = data.myMonsterData.Find(ids[place]);
        // An id that is skipped leaves its own place without an ally; the ids after it keep
        // theirs.
        if (!owned) continue;
        const int index = MonsterIndexOf(owned->userMonID);
        const std::optional row = data.dataTable.GetMonsterStatusData(index, owned->level, owned->gradeNum);
        if (!row) continue;
        friendList[place]->SetFriend(Content().monsterConfig.GetMonsterObject(index), *row, owned->level);
    }
}

void PlayerManager::SetFriendInBossStage() {
    // A second boss finds the flag set, so allies already aside do not start the walk again.
    if (std::exchange(friendsAreAside_, true)) return;
    for (Friend* ally : friendList) {
        const float side = ally == friendList.front() ? -1 : 1;
        if (ally->IsAlive()) ally->MoveSideInBossStage(side * kAsideDistance, kAsideSeconds, {0, side * 90, 0});
    }
}

void PlayerManager::ReturnFriendBossStage() {
    // A dead boss must be off spawnBossEnemy before this call, or the allies stay aside.
    if (!friendsAreAside_ || !EnemyManager::Instance()->spawnBossEnemy.empty()) return;
    friendsAreAside_ = false;
    for (Friend* ally : friendList) {
        if (ally->IsAlive()) ally->ReturnIdlePosition(kAsideSeconds);
    }
}

void PlayerManager::HealFriends(float /*heal*/) { PlayOnLivingFriends(healEffectArr); }

void PlayerManager::MakeStrongFriends(float /*attack*/) { PlayOnLivingFriends(strongEffectArr); }

void PlayerManager::PlayOnLivingFriends(const std::vector<ParticleEffect*>& effects) {
    for (std::size_t place = 0; place < friendList.size(); ++place) {
        // Effects are matched to allies by index, so each array needs an entry for every place.
        if (friendList[place]->IsAlive()) effects[place]->Play();
    }
}

}  // namespace gridhold
