// A monster's information. The creature turns under the finger and stays as it is left.
#pragma once

#include "lobby/collection/unit_information.h"

namespace gridhold {

class Animator;
class MonsterEvolveHandler;
class MonsterUIHandler;

class MonsterInformation final : public UnitInformation {
public:
    static float GetMonsterPowerStat(const MonsterStatusData& status);

    void OpenMonsterInfo(Collectible monster, bool inDeck) { OpenInfo(std::move(monster), inDeck); }
    void CloseMonsterInfo() { CloseInfo(); }
    void OnClickUseButton();
    void OnClickUseCancelButton();
    void OnClickCloseButton();

    void OpenEvolvePop();
    // Becomes the monster of the next row, under a new id, in the decks and the book too. Saves all of that.
    void UpdateInfoByEvolution(const MonsterStatusData& nextRow);

    static ui::Node Layout(MonsterInformation& info);

private:
    void ShowDetails() override;
    void BuildModel(Object& model) override;
    void Turn(Vec2 drag) override;
    float GetPowerStat() const override { return GetMonsterPowerStat(data.Monster()->monsterStatusData); }
    void Celebrate() override;
    MonsterUIHandler& Screen() const;

    Handle<Animator> animator_;
    MonsterEvolveHandler* evolveHandler = nullptr;
    ui::Button* evolveOpenBtn = nullptr;
    ui::Button* useCancelBtn = nullptr;
    ui::Image* classBg = nullptr;
    ui::Text* classTMP = nullptr;
    ui::Text* atkTypeTMP = nullptr;
};

}  // namespace gridhold
