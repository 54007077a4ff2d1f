/*
 * Spends the player's goods on promotions through a chain of small steps. Grow repeats a fixed
 * priority of steps, and each works on Unit copies read afresh from the player data, because the
 * step before may have changed it. Promote and MakeSpare call each other down the grades until one
 * action can be taken: training, destroying, drawing or grading up. Purchases go through Stock,
 * which checks the whole price before it buys.
 */
#include "pilot/campaign/collector.h"

#include "foundation/data/content.h"
#include "foundation/data/list_text.h"
#include "foundation/store/data_manager.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/monsters/monster_evolve_handler.h"
#include "stages/fair_deck.h"

namespace gridhold {
namespace {

using Kind = Collector::Kind;
using Unit = Collector::Unit;

constexpr int kHighestBlockGrade = Grade::SS;
constexpr int kHighestAllyGrade = Grade::S;
constexpr int kSummonedAtOnce = 5;
constexpr int kLevelsAtOnce = 2;
constexpr int kWorthDestroying = 15;
// Gold that Stock leaves untouched; it is taken off the purse before the first pack is priced.
constexpr int kGoldForRefreshes = 700;
constexpr double kHour = 3600;

DataManager& Data() { return *DataManager::Instance(); }
int Held(int itemID) { return Data().myPlayData.ItemCount(itemID); }
int ValueOf(int itemID) { return Content().itemConfig.GetItemData(itemID)->value; }

std::vector<Unit> Owned(Kind kind) {
    std::vector<Unit> units;
    if (kind == Kind::Block) {
        for (const BlockData& block : Data().myBlockData.userBlock) {
            units.push_back({kind, block.blockID, block.gradeNum, block.level, block.curExp});
        }
    } else {
        for (const MonsterData& monster : Data().myMonsterData.userMonster) {
            units.push_back({kind, monster.userMonID, monster.gradeNum, monster.level, monster.curExp});
        }
    }
    return units;
}

bool IsInTeam(const Unit& unit) {
    return unit.kind == Kind::Block ? std::ranges::count(stages::kSquad, unit.id) > 0 : SerialOf(unit.id) == 0;
}

// The most trained first.
std::vector<Unit> Spares(Kind kind, int grade) {
    std::vector<Unit> units = Owned(kind);
    // Team members are left out here, so they can never be used up as resources or destroyed.
    std::erase_if(units, [&](const Unit& unit) { return unit.grade != grade || IsInTeam(unit); });
    std::ranges::stable_sort(units, std::greater{}, &Unit::level);
    return units;
}

std::vector<std::string> IdsOf(const std::vector<Unit>& units) {
    std::vector<std::string> ids;
    for (const Unit& unit : units) ids.push_back(unit.id);
    return ids;
}

bool CanTrain(const Unit& unit, int levels) {
    // Experience the unit already has counts first. With 30 gained and levels that cost 100 and
    // 150, the items in the bag must be worth 220.
    double missing = -unit.exp;
    for (int level = unit.level; level < unit.level + levels; ++level) missing += DataManager::GetLevelMaxExp(level);
    for (int id = ItemId::kExpSmall; id <= ItemId::kExpHuge; ++id) missing -= 1.0 * Held(id) * ValueOf(id);
    return missing <= 0;
}

bool AwaitsPromotion(const Unit& unit) {
    return unit.LevelsLeft() == 0 && unit.grade < (unit.kind == Kind::Block ? kHighestBlockGrade : kHighestAllyGrade);
}

// The largest pack that `missing` fills, or else the smallest.
const ShopOffer* BestPack(int itemID, int priceType, int missing) {
    const ShopOffer* best = nullptr;
    for (const ShopOffer* offer : LobbyHand::OffersOf(itemID, priceType)) {
        // The last offer that fits wins, so the result is the largest if the offers come in rising
        // size. Of packs of 1, 10 and 50, a lack of 12 picks 10. With no offers it stays null.
        if (!best || offer->itemValue <= missing) best = offer;
    }
    return best;
}

}  // namespace

int Collector::Unit::LevelsLeft() const { return CONSTANTS::maxLevelList[grade] - level; }

std::vector<Unit> Collector::Team(Kind kind) {
    std::vector<Unit> team = Owned(kind);
    std::erase_if(team, std::not_fn(IsInTeam));
    if (kind == Kind::Block) {
        // Squad order decides who is promoted first, since Grow takes the first block that waits.
        // Monsters keep the order in which they are owned.
        std::ranges::sort(team, {}, [](const Unit& unit) { return std::ranges::find(stages::kSquad, unit.id); });
    }
    return team;
}

void Collector::Grow() {
    // One promotion at a time, so that the means are not spread over five that all stay unfinished.
    const auto promoteNext = [this](Kind kind) {
        const std::vector<Unit> team = Team(kind);
        const auto next = std::ranges::find_if(team, AwaitsPromotion);
        return next != team.end() && Promote(*next);
    };
    const auto evolveAny = [this] {
        return std::ranges::any_of(Team(Kind::Monster), [this](const Unit& ally) { return Evolve(ally); });
    };
    // One success restarts the list from the top, so a step further down runs only when those
    // before it could do nothing. A recorded fault ends the loop, which might otherwise repeat a
    // failing step.
    while (game_.Faults().empty()) {
        if (!promoteNext(Kind::Block) && !evolveAny() && !promoteNext(Kind::Monster) && !TrainTheWeakest()) return;
    }
}

void Collector::ArrangeDecks(int mapAtt) {
    const auto arrange = [this](Kind kind, const std::string& deck, const std::vector<std::string>& wanted) {
        for (const std::string& id : wanted) {
            // The deck is a reference to the player's own data and is split again for each id, so
            // that a change made by the last PutInDeck is seen.
            const std::vector<std::string> places = SplitList(deck);
            if (std::ranges::count(places, id) > 0) continue;
            const auto isUnwanted = [&](const std::string& other) { return std::ranges::count(wanted, other) == 0; };
            // The newcomer takes the first place held by one that is not wanted. With A, B, C in
            // the deck and B, D wanted, B stays and D goes to place 0. If all places hold wanted
            // ones, the index is one past the last.
            hand_.PutInDeck(kind, id, static_cast<int>(std::ranges::find_if(places, isUnwanted) - places.begin()));
        }
    };
    arrange(Kind::Block, Data().myBlockData.userDeckBlock.front(), stages::LineUp(mapAtt));
    arrange(Kind::Monster, Data().myMonsterData.userDeckMonster.front(), IdsOf(Team(Kind::Monster)));
}

bool Collector::Promote(const Unit& unit) {
    std::vector<std::string> resources = IdsOf(Spares(unit.kind, unit.grade));
    // MakeSpare passes in a unit that is itself a spare, and it must not be used up for its own
    // promotion.
    std::erase(resources, unit.id);
    const int needed = GradeHandler::needResourceCount[unit.grade];
    if (std::ssize(resources) < needed) return MakeSpare(unit.kind, unit.grade);
    // Training starts only if the bag covers all the levels left, so no experience goes into a
    // unit that would then stop halfway.
    if (unit.LevelsLeft() > 0) return CanTrain(unit, unit.LevelsLeft()) && hand_.LevelUp(unit.kind, unit.id);
    // Spares come most trained first, so those at the front are the ones used up.
    resources.resize(needed);
    // Monsters pay with the same ticket that Summon uses for blocks, so the two compete for one
    // stock.
    const int item = unit.kind == Kind::Block ? ItemId::kBlockGradeUp : ItemId::kNormalTicket;
    return Stock(item, GradeHandler::needUpGradeItemCount[unit.grade]) && hand_.GradeUp(unit.kind, unit.id, resources);
}

// Grade B is drawn often enough; higher ones are mostly made from the grade below.
bool Collector::MakeSpare(Kind kind, int grade) {
    // Each turn of the recursion is one grade lower, so it ends. For B + 2, with no spare at B + 1
    // or B, it arrives at B and draws.
    if (grade > Grade::B) {
        const std::vector<Unit> lower = Spares(kind, grade - 1);
        // The front is the most trained, so repeated steps go on with the same spare instead of
        // starting another.
        return lower.empty() ? MakeSpare(kind, grade - 1) : Promote(lower.front());
    }
    const std::vector<Unit> commons = Spares(kind, Grade::C);
    if (std::ssize(commons) >= kWorthDestroying) return hand_.Destroy(kind, IdsOf(commons));
    return kind == Kind::Block ? Summon() : Hatch();
}

bool Collector::Evolve(const Unit& ally) {
    const MonsterStatusData& row = Content().dataTable.monStatDataDic.at(MonsterIndexOf(ally.id));
    // Stock may spend money, so it comes after the checks that cost nothing.
    return row.canEvolve && ally.level >= MonsterEvolveHandler::needMonLevel[row.classNum] &&
           Stock(ItemId::kMonsterEvolve, MonsterEvolveHandler::needEvolveItemCount[row.classNum]) &&
           hand_.Evolve(ally.id);
}

bool Collector::TrainTheWeakest() {
    std::vector<Unit> pupils = Team(Kind::Block);
    // While a promotion waits, the experience is saved for the spares that it will use up.
    const bool isSaving = std::ranges::any_of(pupils, AwaitsPromotion);
    // Added after isSaving is worked out, so only blocks can cause saving. Being last, monsters
    // also lose ties for the lowest level.
    std::ranges::copy(Team(Kind::Monster), std::back_inserter(pupils));
    std::erase_if(pupils, [](const Unit& unit) { return unit.LevelsLeft() == 0; });
    if (pupils.empty()) return false;
    const Unit weakest = std::ranges::min(pupils, {}, &Unit::level);
    const int levels = std::min(weakest.LevelsLeft(), kLevelsAtOnce);
    // While saving, the bag must hold enough for six levels although at most two are trained,
    // which leaves a reserve.
    return CanTrain(weakest, isSaving ? 3 * kLevelsAtOnce : levels) && hand_.LevelUp(weakest.kind, weakest.id, levels);
}

bool Collector::Summon() {
    // High tickets go first, and are used only when held; the normal ones may be bought.
    if (Held(ItemId::kHighTicket) >= kSummonedAtOnce) return hand_.SummonFive(true);
    return Stock(ItemId::kNormalTicket, kSummonedAtOnce) && hand_.SummonFive(false);
}

bool Collector::Hatch() {
    int nests = 0;
    int hours = 0;
    for (; nests < UserMonsterData::kHatchSlotCount; ++nests) {
        // Looks from the last attribute egg downwards for one in the bag. The normal egg ends the
        // search even if none is held, and Stock then tries to buy it.
        int egg = ItemId::AttributeEgg(Attribute::kCount - 1);
        while (egg > ItemId::kNormalEgg && Held(egg) == 0) --egg;
        if (!Stock(egg, 1) || !hand_.LayEgg(nests, egg)) break;
        hours = std::max(hours, ValueOf(egg));
    }
    // One sleep serves all nests, so it lasts as long as the slowest egg: values of 2 and 8 give 8
    // hours.
    game_.Sleep(hours * kHour);
    for (int nest = 0; nest < nests; ++nest) hand_.OpenEgg(nest);
    return nests > 0;
}

bool Collector::Stock(int itemID, int count) {
    const UserPlayData& purse = Data().myPlayData;
    // A basket is paid in one currency. If gold cannot cover all that is missing, the basket is
    // dropped and gems are tried from the start.
    for (const int priceType : {PriceType::Gold, PriceType::Gem}) {
        std::vector<const ShopOffer*> basket;
        int left = priceType == PriceType::Gold ? purse.coin - kGoldForRefreshes : purse.gem;
        int missing = count - Held(itemID);
        while (missing > 0) {
            const ShopOffer* pack = BestPack(itemID, priceType, missing);
            if (!pack) break;
            left -= pack->price;
            if (left < 0) break;
            missing -= basket.emplace_back(pack)->itemValue;
        }
        // Nothing is bought until the basket is complete. When the bag already holds enough, the
        // basket is empty and this gives true at no cost.
        if (missing <= 0)
            return std::ranges::all_of(basket, [this](const ShopOffer* pack) { return hand_.Buy(*pack); });
    }
    return false;
}

}  // namespace gridhold
