/*
 * Turns a roll of the dice and the account's present state into a list of control names, then
 * walks the driver through that list one control at a time. The plan functions read the records in
 * DataManager and leave out what could not work, such as a monster that cannot reach the level it
 * needs. They change nothing themselves. RunErrand makes the plan once, before the first tap, so a
 * control that has gone by the time its turn comes simply ends the errand. Reach does the waiting
 * and scrolling for each step.
 */
#include "pilot/safety/errands.h"

#include "engine/core/application.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/store/data_manager.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/lobby_content.h"
#include "lobby/monsters/monster_evolve_handler.h"

namespace gridhold {
namespace {

constexpr const char* kWatchAd = "(watch)";
constexpr double kAdSeconds = 5.5;
// Seconds to wait for a required control. With a look every quarter of a second, that is 49 looks
// before giving up.
constexpr double kLongestShow = 12;
constexpr double kRetryPause = 0.25;

DataManager& Data() { return *DataManager::Instance(); }

// Callers find this by ordinary lookup inside this namespace, since ErrandSteps is only an alias
// of a standard vector. The left side is taken by value, so a chain of sums leaves constants such
// as kRaiseLevel untouched.
ErrandSteps operator+(ErrandSteps steps, const ErrandSteps& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// ---- Blocks and monsters alike

struct Unit {
    std::string id;
    int gradeNum = 0;
    bool inDeck = false;
};

// What a plan needs to treat blocks and monsters alike: the tab to open and the prefix of the
// controls that mark a unit for destruction.
struct Collection {
    std::string tab;
    std::string destroyPop;
    std::vector<Unit> units{};

    template <class Record>
    Collection& With(const std::vector<Record>& owned, std::string Record::*id, const std::vector<std::string>& decks) {
        for (const Record& unit : owned) {
            const auto holds = [&](const std::string& deck) {
                // Slashes on both sides make only whole IDs match: in the deck "a/b12", "b1" is
                // not found, because "/a/b12/" does not contain "/b1/".
                return ('/' + deck + '/').find('/' + unit.*id + '/') != std::string::npos;
            };
            units.push_back({unit.*id, unit.gradeNum, std::ranges::any_of(decks, holds)});
        }
        return *this;
    }
};

// Blocks half the time, and whenever there are no monsters. GradeUp and EditDeck pick a unit
// straight away, so they rely on the account owning at least one block.
Collection EitherCollection(Random& dice) {
    const UserBlockData& blocks = Data().myBlockData;
    const UserMonsterData& monsters = Data().myMonsterData;
    if (dice.Int(0, 2) == 0 || monsters.userMonster.empty()) {
        return Collection{"tab_block", "Pop_BlockDestroy/"}.With(blocks.userBlock, &BlockData::blockID,
                                                                 blocks.userDeckBlock);
    }
    return Collection{"tab_monster", "Pop_MonsterDestroy/"}.With(monsters.userMonster, &MonsterData::userMonID,
                                                                 monsters.userDeckMonster);
}

// Every step is optional, so a unit that cannot be raised just passes through. The pop-up is
// closed last, because the next steps need the screen beneath it.
const ErrandSteps kRaiseLevel{"level_up?", "level_auto?", "AutoMax?", "level_confirm?", "LevelUpPop/Close?"};

// ---- The plans

ErrandSteps Buy(Random& dice) {
    constexpr std::array kShopTabs{"shop_currency?", "shop_summon", "shop_growth"};
    const ShopShelf& shelf = dice.Pick(LobbyContent().shelves);
    const ShopOffer& offer = dice.Pick(shelf.offers);
    return {"tab_shop", kShopTabs.at(shelf.tab), fmt::format("Offer{}x{}", offer.itemID, offer.itemValue), "shop_buy"};
}

ErrandSteps BuyGems(Random& /*dice*/) { return {"tab_shop", "GemPack0", "PopupYes", "StoreBuy", "PopupOK"}; }

ErrandSteps Summon(Random& dice) {
    const std::array<ErrandSteps, 3> ways{{{"summon_one"}, {"summon_five"}, {"summon_free", kWatchAd, "AdClose"}}};
    return ErrandSteps{"tab_block", "tab_summon", fmt::format("SummonKind{}", dice.Int(0, 2))} + dice.Pick(ways) +
           ErrandSteps{"SummonResult/ok"};
}

ErrandSteps Hatch(Random& dice) {
    // The upper bound is left out, so the slot is always a valid index.
    const int slot = dice.Int(0, UserMonsterData::kHatchSlotCount);
    const std::string nest = fmt::format("Nest{}/", slot);
    ErrandSteps steps{"tab_monster", "tab_hatch"};
    if (Data().myMonsterData.monHatchData[slot].IsEmpty()) {
        // An empty nest needs an egg first. The pick is among stacks, so a stack of many eggs is
        // no likelier than a single one.
        std::vector<ItemData> eggs = Data().myPlayData.itemList;
        std::erase_if(eggs, [](const ItemData& stack) { return !ItemId::IsEgg(stack.id); });
        if (eggs.empty()) return {};
        steps = steps + ErrandSteps{nest + "Bed", fmt::format("Egg{}", dice.Pick(eggs).id)};
    }
    // Only the taps are optional: when the advertisement is not offered, the wait still takes its
    // time.
    if (dice.Int(0, 3) == 0) steps = steps + ErrandSteps{nest + "Ad?", kWatchAd, "AdClose?"};
    return steps + ErrandSteps{nest + "hatch_now?", nest + "hatch_open?", "HatchResult/ok"};
}

ErrandSteps Evolve(Random& dice) {
    std::vector<MonsterData> ready = Data().myMonsterData.userMonster;
    std::erase_if(ready, [](const MonsterData& monster) {
        const auto& levels = MonsterEvolveHandler::needMonLevel;
        const int classNum = Data().dataTable.monStatDataDic.at(MonsterIndexOf(monster.userMonID)).classNum;
        // The size check comes first, because a monster of the last class has no entry in the
        // table. The second test asks whether the grade's level cap is high enough, not the
        // present level, since kRaiseLevel comes before the evolving.
        return classNum >= std::ssize(levels) || CONSTANTS::maxLevelList[monster.gradeNum] < levels[classNum];
    });
    if (ready.empty()) return {};
    return ErrandSteps{"tab_monster", dice.Pick(ready).userMonID} + kRaiseLevel +
           ErrandSteps{"evolve?", "evolve_confirm"};
}

ErrandSteps GradeUp(Random& dice) {
    const auto [tab, destroyPop, units] = EitherCollection(dice);
    const Unit& chosen = dice.Pick(units);
    // The top grade leaves here, before its number is used to look up a resource count.
    if (chosen.gradeNum == CONSTANTS::maxGradeNum) return {};
    ErrandSteps steps = ErrandSteps{tab, chosen.id} + kRaiseLevel + ErrandSteps{"grade_up"};
    if (int needed = GradeHandler::needResourceCount[chosen.gradeNum]; needed > 0) {
        steps.emplace_back("NeedResources");
        for (const Unit& unit : units) {
            // Compared by address, which works because both refer to elements of the same vector.
            const bool serves = &unit != &chosen && unit.gradeNum == chosen.gradeNum && !unit.inDeck;
            // The count goes down only for units that serve. With two needed and three that serve,
            // it goes 2, 1, 0 and the third is left alone.
            if (serves && needed-- > 0) steps.push_back(destroyPop + unit.id);
        }
        steps.emplace_back("destroy_choose");
    }
    return steps + ErrandSteps{"grade_confirm"};
}

ErrandSteps Destroy(Random& dice) {
    auto [tab, destroyPop, units] = EitherCollection(dice);
    std::erase_if(units, [](const Unit& unit) { return unit.inDeck; });
    if (units.empty()) return {};
    return {tab, "Destroy", destroyPop + dice.Pick(units).id, "destroy_confirm", "Pop_DestroyResult/ok"};
}

ErrandSteps EditDeck(Random& dice) {
    const Collection collection = EitherCollection(dice);
    return {collection.tab, dice.Pick(collection.units).id, "use", fmt::format("DeckSlot{}", dice.Int(0, 2))};
}

ErrandSteps EnterStage(Random& /*dice*/) { return {"tab_stage", "stage_start", "StartPanel/Start"}; }

constexpr Errand kErrands[] = {{"buy", Buy},         {"buy_gems", BuyGems},   {"summon", Summon},
                               {"hatch", Hatch},     {"evolve", Evolve},      {"grade_up", GradeUp},
                               {"destroy", Destroy}, {"edit_deck", EditDeck}, {"stage", EnterStage}};

// ---- Following one

bool LiesInOpenList(Driver& game, std::string_view name) {
    Object* control = game.Find(name);
    const ui::ScrollView* list = control ? control->GetInParents<ui::ScrollView>() : nullptr;
    if (!list) return false;
    const Box2 view = ui::RectOf(*list).CanvasBox();
    const Object* topmost = ui::ElementAt(view.Center());
    return topmost && topmost->IsWithin(list->Owner()) && !view.Contains(ui::RectOf(*control).CanvasPosition());
}

// With no patience it looks once and never waits, which is how optional steps are passed over.
bool Reach(Driver& game, std::string_view name, double patience) {
    for (double waited = 0; !Application::IsQuitting(); waited += kRetryPause) {
        // A notice may come over the list at any time.
        if (LiesInOpenList(game, name) && !game.ScrollTo(name)) game.TakeFault("cannot scroll");
        if (game.CanTap(name)) return true;
        if (waited >= patience) break;
        game.Wait(kRetryPause);
    }
    return false;
}

}  // namespace

std::span<const Errand> Errands() { return kErrands; }

// The name must be one in the table, as the result of the search is used unchecked.
const Errand& ErrandNamed(std::string_view name) { return *std::ranges::find(kErrands, name, &Errand::name); }

bool RunErrand(Driver& game, const Errand& errand, Random& dice, const std::function<bool()>& beforeTap) {
    const ErrandSteps steps = errand.plan(dice);
    for (std::string_view step : steps) {
        // Asked before every step, including waits and optional controls that may turn out to be
        // absent.
        if (beforeTap && !beforeTap()) return false;
        if (step == kWatchAd) {
            game.Wait(kAdSeconds);
            continue;
        }
        const bool optional = step.ends_with('?');
        if (optional) step.remove_suffix(1);
        if (Reach(game, step, optional ? 0 : kLongestShow)) {
            game.Tap(step);
        } else if (!optional) {
            return false;
        }
    }
    // An empty plan did nothing, so it does not count as completed.
    return !steps.empty();
}

}  // namespace gridhold
