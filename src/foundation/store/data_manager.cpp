/*
 * Moves items and currencies in and out of the player's records, numbers new blocks and monsters,
 * and works out experience, rewards and the game clock. Sums and products of amounts are made in
 * double and clamped, so they stop at the limits of int. Currencies go to GameManager and other
 * items to the bag in myPlayData. New blocks and monsters are only appended in memory, so the
 * caller has to save them. The clock counts on from lastLoginTime, which the load sets together
 * with startDelayTime.
 */
#include "foundation/store/data_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "foundation/data/content.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/game_manager.h"

namespace gridhold {
namespace {

constexpr float kExpGrowth = 1.06f;
constexpr int kUserExpFactor = 500;
constexpr int kGoldPerLevel = 100;
constexpr int kGemsPerLevel = 10;
constexpr int kLevelUpEnergy = 10;

// Doubles hold every sum of two ints exactly, and every product that fits.
int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp has to come before the cast, because casting a double outside the range of int is
    // undefined. The cast drops the fraction toward zero.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool HasSerials(int last, int count, const char* noticeKey) {
    // The sum is made in 64 bits, so a large count cannot wrap round and pass the test.
    if (static_cast<std::int64_t>(last) + count <= kLastSerial) return true;
    Log::Warning("Cannot make {} more: the serials end at {}.", count, kLastSerial);
    PopupManager::Instance()->Show1ButtonNotice(LanguageManager::GetString("notice"),
                                                LanguageManager::GetString(noticeKey));
    return false;
}

}  // namespace

int SaturatingAdd(int amount, int change) { return Saturated(static_cast<double>(amount) + change); }

DataManager::DataManager(Backend& service)
    : backend(service), dataTable(Content().dataTable), myBlockData(StarterBlocks()) {}

void DataManager::OnCreate() {
    KeepAcrossScenes(Owner());
    Engine::Get().saving.Connect(*this, [this] { backend.CommitFrame(); });
}

void DataManager::ResetUserData() {
    // The new value is built before it is assigned, so clearBoxState survives while the other
    // fields return to their defaults. The list derived from it then has to be rebuilt.
    myPlayData = {.clearBoxState = myPlayData.clearBoxState};
    myPlayData.SetListFromRewardBoxState();
}

void DataManager::EarnItem(const std::vector<ItemData>& earnItemList) {
    std::vector<ItemData>& bag = myPlayData.itemList;
    for (const ItemData& item : earnItemList) {
        if (ItemId::IsCurrency(item.id)) {
            GameManager::UpdateCurrency(item.id, item.itemCount);
        } else if (const auto stack = std::ranges::find(bag, item.id, &ItemData::id); stack != bag.end()) {
            // An id that occurs twice in the earned list ends up in one stack, since the second
            // entry finds what the first one added.
            stack->itemCount = SaturatingAdd(stack->itemCount, item.itemCount);
        } else {
            bag.push_back(item);
        }
    }
}

void DataManager::ConsumeItem(int itemID, int value) {
    // Negated as a double, because the lowest int has no positive counterpart: -2147483648 becomes
    // 2147483647 here.
    const int change = Saturated(-static_cast<double>(value));
    if (ItemId::IsCurrency(itemID)) return GameManager::UpdateCurrency(itemID, change);

    std::vector<ItemData>& bag = myPlayData.itemList;
    const auto stack = std::ranges::find(bag, itemID, &ItemData::id);
    if (stack == bag.end()) return Log::Warning("Cannot spend {} of item {}: it is not in the bag.", value, itemID);
    stack->itemCount = SaturatingAdd(stack->itemCount, change);
    // Overspending is not refused: taking 5 from a stack of 3 leaves -2, and the stack is removed.
    if (stack->itemCount <= 0) bag.erase(stack);
}

void DataManager::ConsumeOneItem(int itemID, int value) {
    ConsumeItem(itemID, value);
    if (!ItemId::IsCurrency(itemID)) SaveUserItemList();
}

void DataManager::ConsumeItemList(const std::vector<ItemData>& consumeItemList) {
    // A copy, since the caller may be handing over the bag itself.
    for (const ItemData& item : std::vector(consumeItemList)) ConsumeItem(item.id, item.itemCount);
    // One save after the loop covers every change to the bag.
    SaveUserItemList();
}

bool DataManager::CanMakeBlocks(int count) const {
    return HasSerials(myPlayData.blockIndex, count, "notice_block_serial_full");
}

bool DataManager::CanMakeMonsters(int count) const {
    return HasSerials(myPlayData.monsterIndex, count, "notice_monster_serial_full");
}

BlockData DataManager::GetBlockData(int gradeNum, int level, const BlockStatusData& blockStatusData) {
    // The counter goes up before it is used, so blockIndex is always the last serial given out.
    // Nothing checks the limit here; CanMakeBlocks has to be asked first. The new counter and the
    // new block belong to different records, and each needs its own save.
    const std::string id = MakeBlockID(blockStatusData.shapeID, blockStatusData.attNum, ++myPlayData.blockIndex);
    return myBlockData.userBlock.emplace_back(BlockData{id, gradeNum, level});
}

MonsterData DataManager::GetMonsterData(int gradeNum, int level, const MonsterStatusData& monsterStatusData) {
    const std::string id = MakeMonsterID(monsterStatusData.index, ++myPlayData.monsterIndex);
    return myMonsterData.userMonster.emplace_back(MonsterData{id, gradeNum, level});
}

// Single precision on purpose: doubles give a different whole number at 93 of the 200 levels.
int DataManager::GetLevelMaxExp(int level) {
    // Level 1 needs 100, level 2 needs 106, and level 3 needs 112, rounded from 112.36.
    return RoundHalfEven(std::pow(kExpGrowth, static_cast<float>(level - 1)) * baseExp);
}

// Level 1 needs 1 * 2 * 500 = 1000 and level 2 needs 3000. Adding 1.0 makes the whole product a
// double.
int DataManager::GetUserLevelMaxExp(int level) { return Saturated(level * (level + 1.0) * kUserExpFactor); }

std::vector<ItemData> DataManager::GetUserLevelUpReward(int userLevel) {
    // Gold and gems grow with the level while energy stays fixed: level 5 gives 500 gold, 50 gems
    // and 10 energy.
    const double level = userLevel;
    return {{ItemId::kGold, Saturated(level * kGoldPerLevel)},
            {ItemId::kGem, Saturated(level * kGemsPerLevel)},
            {ItemId::kEnergy, kLevelUpEnergy}};
}

std::string DataManager::GetCurrentServerTime() {
    const std::string time = backend.GetServerTime().Text("utcTime");
    // An answer that does not parse is replaced, so the text returned can be stored as a time.
    return ParseUtc(time) ? time : UtcText(GetCurrentTime());
}

UtcTime DataManager::GetCurrentTime() const {
    const std::optional<UtcTime> base = ParseUtc(lastLoginTime);
    if (!base) return Time::Utc();
    // The counter is narrowed to float like the stored start, so both sides are rounded alike.
    // With a start of 40 and a counter of 100.5, the clock stands 60.5 seconds after the base.
    const std::chrono::duration<double> elapsed(static_cast<float>(Time::Real()) - startDelayTime);
    return *base + std::chrono::round<std::chrono::milliseconds>(elapsed);
}

int DataManager::GetTimeSpan(UtcTime curTime, UtcTime preTime) {
    // Negative when curTime is the earlier one; 2.9 seconds give 2, and -2.9 give -2.
    return Saturated(std::chrono::duration<double>(curTime - preTime).count());
}

void DataManager::SetUserBlockInventoryData() {
    for (const auto& [id, grade, level, exp] : myBlockData.userBlock) {
        const auto status = dataTable.GetBlockStatusData(BlockKeyOf(id), level, grade);
        // A block without a table entry gets no view but stays in the player's record. The list is
        // not cleared first, so a second call would add every view again.
        if (!status) continue;
        GameManager::Instance()->blockInventoryData.push_back(
            std::make_shared<BlockInventoryData>(BlockInventoryData{id, grade, level, exp, *status}));
    }
}

void DataManager::SetUserMonsterInventoryData() {
    for (const auto& [id, grade, level, exp, isTrade] : myMonsterData.userMonster) {
        const auto status = dataTable.GetMonsterStatusData(MonsterIndexOf(id), level, grade);
        if (!status) continue;
        GameManager::Instance()->monsterInventoryData.push_back(
            std::make_shared<MonsterInventoryData>(MonsterInventoryData{id, grade, level, exp, *status}));
    }
}

}  // namespace gridhold
