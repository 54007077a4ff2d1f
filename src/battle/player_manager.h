// The player's side of the fight: the hit points, which only ever fall, and the allies from the monster deck.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace gridhold {

class Friend;
class ParticleEffect;

class PlayerManager : public Single<PlayerManager> {
public:
    Object* userColTrf = nullptr;     // where a shot at the player flies
    std::vector<Friend*> friendList;  // the left place and the right; hidden while empty
    std::vector<ParticleEffect*> healEffectArr;
    std::vector<ParticleEffect*> strongEffectArr;
    int userMaxHp = 0;
    int userHp = 0;

    void SetUserHP(int hpValue);
    // Costs half of `damage`, in whole points.
    void OnDamagedPlayer(float damage);
    void OnDamagedDestroyBlockSpawner();

    void LoadUserMonsterDeck();
    void SetFriendInBossStage();
    // Does nothing while any boss is on the field.
    void ReturnFriendBossStage();

    // Shows only: no statistic changes.
    void HealFriends(float heal);
    void MakeStrongFriends(float attack);

private:
    void CheckUserHp();
    void PlayOnLivingFriends(const std::vector<ParticleEffect*>& effects);

    bool friendsAreAside_ = false;
};

}  // namespace gridhold
