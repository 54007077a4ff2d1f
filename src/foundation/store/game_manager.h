// What the lobby and the stages share. It is made with the first lobby, on an object of its own, and ends when the
// title opens again; the tutorial stage runs without it, so Instance() may be null. It answers the back key
// with the exit question.
//
// The currencies live in the data store, which is why their operations are static and work at any time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/data/content.h"
#include "foundation/data/records.h"

namespace gridhold {

class GameManager : public Single<GameManager> {
public:
    // The preference that mirrors tutoChapter.
    static constexpr const char* kTutoStepKey = "userTutoStep";

    int currentStage = 0;
    // The chosen deck groups, from 1.
    int curMyBlkDeckGroup = 1;
    int curMyMonDeckGroup = 1;
    int tutoChapter = 0;
    bool isTuto = false;
    const ShapeBlockConfig& shapeConfig = Content().shapeConfig;
    const BlockConfig& blockConfig = Content().blockConfig;
    const MonsterConfig& monsterConfig = Content().monsterConfig;
    // Built once. Tiles, deck places and popups share these very records, and the screens keep them in step.
    std::vector<std::shared_ptr<BlockInventoryData>> blockInventoryData;
    std::vector<std::shared_ptr<MonsterInventoryData>> monsterInventoryData;

    // With the item id, after each UpdateCurrency.
    Signal<int> currencyChanged;
    // With the item id, when the player presses the price in the shortage popup.
    Signal<int> currencyWanted;

    // Each setter saves. Gold never goes below 0; the rest are not bounded.
    static int UserLevel();
    static int UserGem();
    static int UserGold();
    static int UserEnergy();
    static void SetUserLevel(int value);
    static void SetUserGem(int value);
    static void SetUserGold(int value);
    static void SetUserEnergy(int value);

    // A negative amount spends. An id that is no currency changes nothing.
    static void UpdateCurrency(int itemID, int amount);
    // Shows the shortage popup when the answer is no. Always yes for what is no currency.
    static bool CanConsumeCurrency(int itemType, int price);
    // At most one level a call; the rest waits in levelExp.
    static void EarnUserExp(int earnExp);
    // Pays a currency once per receipt, a column named from kReceiptPrefix, which is saved in the same frame: whatever
    // cuts the game off, the account has both or neither. False, paying nothing, when the account holds the receipt
    // already.
    static bool PayOnce(const std::string& receipt, int itemID, int amount);

    // Forgets the device's preferences and returns to the title.
    void ResetTuto();
    static void Quit();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace gridhold
