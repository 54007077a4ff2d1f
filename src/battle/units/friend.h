// An ally from the monster deck, on its pedestal before the board. It fights what comes toward it, steps aside while
// a boss is on the field, and once dead stays out for the rest of the stage.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "puzzle/hit.h"

namespace gridhold {

class BuffHandler;
class FriendAttackHandler;
class Monster;
struct MonsterStatusData;

class Friend : public Component, public IDamage, public IDie, public ICheckDie {
public:
    Monster* mon = nullptr;
    FriendAttackHandler* friendAttackHandler = nullptr;
    BuffHandler* buffHandler = nullptr;
    Object* pedestal = nullptr;

    // Also shows it.
    void SetFriend(const std::string& monObj, const MonsterStatusData& monstatData, int level);

    Object& DamagedTrf() const override;
    bool IsAlive() const;
    // Not while it is aside, or on its way there or back.
    bool CanAttackTarget() const override;
    void OnDamaged(float damage, int attackerAtt, bool isCri) override;
    void CheckDie() override;
    void Die() override;

    // Aside, it still fights. Either walk takes the place of one under way.
    void MoveSideInBossStage(float xValue, float moveTime, Vec3 rotValue);
    void ReturnIdlePosition(float moveTime);

private:
    void OnUpdate() override;
    float ModelYaw() const;
    void WalkTo(float x, float seconds, Action onArrival);
    void ShowPedestal(bool shown);
    Routine DieCoro();

    bool isCheckDie = false;
    Tween walk_;
};

// Hidden, and without a view until SetFriend.
void BuildFriend(Object& root);

}  // namespace gridhold
