/*
 * Handles currencies, experience, the tutorial step and the exit question on top of the data
 * store. A table maps item ids to getters and setters, so UpdateCurrency() and
 * CanConsumeCurrency() treat gold, gem and energy alike. UpdateCurrency() does not check the
 * price: a purchase asks CanConsumeCurrency() first and then passes a negative amount. The setters
 * change the record before saving it, and signals are sent just when a manager exists.
 */
#include "foundation/store/game_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/data_manager.h"

namespace gridhold {
namespace {

DataManager& Store() { return *DataManager::Instance(); }

// A currency added to the table below can at once be paid, spent and checked, with the text key
// for its shortage popup.
struct Currency {
    int itemID;
    int (*get)();
    void (*set)(int);
    const char* shortageKey;
};

constexpr std::array kCurrencies{
    Currency{ItemId::kGold, GameManager::UserGold, GameManager::SetUserGold, "notice_no_gold"},
    Currency{ItemId::kGem, GameManager::UserGem, GameManager::SetUserGem, "notice_no_gem"},
    Currency{ItemId::kEnergy, GameManager::UserEnergy, GameManager::SetUserEnergy, "notice_no_energy"},
};

const Currency* FindCurrency(int itemID) {
    const auto found = std::ranges::find(kCurrencies, itemID, &Currency::itemID);
    return found == kCurrencies.end() ? nullptr : &*found;
}

}  // namespace

void GameManager::OnCreate() {
    KeepAcrossScenes(Owner());
    // Whoever signs in next must never see or save this account's collection.
    Scenes::Get().loaded.Connect(*this, [this](std::string_view scene) {
        if (scene == SceneName::kTitle) Owner().Destroy();
    });

    tutoChapter = Prefs::GetInt(kTutoStepKey);
    // 0 counts as not begun, so chapters run from 1. The new value is written back to keep the
    // preference equal to tutoChapter.
    if (tutoChapter == 0) {
        tutoChapter = 1;
        Prefs::SetInt(kTutoStepKey, tutoChapter);
    }
    Store().SetUserBlockInventoryData();
    Store().SetUserMonsterInventoryData();
}

void GameManager::OnUpdate() {
    // With a popup open the back key asks nothing here, so the exit question is not stacked on
    // another popup or on itself.
    if (!Input::BackPressed() || PopupManager::Instance()->IsOn()) return;
    PopupManager::Instance()->Show2ButtonsNotice_YesNo("", LanguageManager::GetString("exit_game"), Quit);
}

bool GameManager::PayOnce(const std::string& receipt, int itemID, int amount) {
    DataManager& data = Store();
    if (!FindCurrency(itemID) || data.receipts.contains(receipt)) return false;
    // The receipt must be in the map before UpdateCurrency(), whose gold and gem setters save the
    // receipts along with the new amount. The other order would send the amount without it.
    data.receipts[receipt] = data.GetCurrentServerTime();
    UpdateCurrency(itemID, amount);
    // SetUserEnergy() saves without receipts, so for energy this is the call that sends the
    // receipt.
    data.SaveReceipts();
    return true;
}

int GameManager::UserLevel() { return Store().myPlayData.level; }
int GameManager::UserGem() { return Store().myPlayData.gem; }
int GameManager::UserGold() { return Store().myPlayData.coin; }
int GameManager::UserEnergy() { return Store().myPlayData.energy; }

void GameManager::SetUserLevel(int value) { Store().SaveUserLevel(value); }

void GameManager::SetUserGem(int value) {
    Store().myPlayData.gem = value;
    Store().SaveGem();
}

void GameManager::SetUserGold(int value) {
    // With 30 gold, an update of -50 arrives here as -20 and is stored as 0.
    Store().myPlayData.coin = std::max(value, 0);
    Store().SaveCoin();
}

void GameManager::SetUserEnergy(int value) {
    Store().myPlayData.energy = value;
    Store().SaveEnergy();
}

void GameManager::UpdateCurrency(int itemID, int amount) {
    const Currency* currency = FindCurrency(itemID);
    if (!currency) return;
    currency->set(SaturatingAdd(currency->get(), amount));
    // Sent after the setter, so a listener that reads the getter sees the new amount.
    if (Instance()) Instance()->currencyChanged.Emit(itemID);
}

bool GameManager::CanConsumeCurrency(int itemType, int price) {
    const Currency* currency = FindCurrency(itemType);
    if (!currency || currency->get() >= price) return true;
    PopupManager::Instance()->ShowShortage(LanguageManager::GetString(currency->shortageKey), itemType, price,
                                           [itemType] {
                                               // Looked up when the price is pressed, because the
                                               // manager may have ended since the popup opened.
                                               if (Instance()) Instance()->currencyWanted.Emit(itemType);
                                           });
    return false;
}

void GameManager::EarnUserExp(int earnExp) {
    // Read before the level rises, since the old level's need is what gets subtracted. With a need
    // of 100, 90 held and 130 earned, the total is 220: one level is gained and 120 is saved.
    const int need = DataManager::GetUserLevelMaxExp(UserLevel());
    int total = SaturatingAdd(Store().myPlayData.levelExp, earnExp);
    if (total >= need) {
        SetUserLevel(UserLevel() + 1);
        Store().SaveMaxEnergy(1);
        // UserLevel() already gives the new level here, so the reward is the one for the level
        // just reached.
        Store().EarnItem(DataManager::GetUserLevelUpReward(UserLevel()));
        total -= need;
    }
    Store().SaveUserExp(total);
}

void GameManager::ResetTuto() {
    tutoChapter = 0;
    Prefs::DeleteAll();
    Store().ResetUserData();
    // Opening the title destroys this manager through the handler set in OnCreate(), so the next
    // one reads its step from the emptied preferences.
    LoadingManager::LoadScene(SceneName::kTitle);
}

void GameManager::Quit() { Application::Quit(); }

}  // namespace gridhold
