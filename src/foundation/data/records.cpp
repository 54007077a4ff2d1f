/*
 * Searches the player's lists, builds and takes apart the "_" ids, and makes a new account's
 * collections. The id functions work on the text alone and do not check that a table or a list has
 * such an entry.
 */
#include "foundation/data/records.h"

#include <algorithm>

#include "engine/core/format.h"
#include "foundation/data/list_text.h"

namespace gridhold {
namespace {

constexpr char kIdSeparator = '_';

// Without a separator the whole text is tried, so "70" gives 70 and "empty" gives -1.
int FirstNumber(std::string_view id) { return ParseInt(id.substr(0, id.find(kIdSeparator))).value_or(-1); }

// Gives the first match as a pointer into the list, const if the list is.
template <class T, class Key, class Field>
auto* FindBy(T& list, const Key& key, Field field) {
    const auto found = std::ranges::find(list, key, field);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

int UserPlayData::ItemCount(int itemID) const {
    const ItemData* stack = FindBy(itemList, itemID, &ItemData::id);
    return stack ? stack->itemCount : 0;
}

// The list is a separate copy of the text: "1_0_2" becomes 1, 0, 2, and a change to one reaches
// the other only through these two calls.
void UserPlayData::SetListFromRewardBoxState() { listOpenRewardBoxState = SplitInts(clearBoxState, kIdSeparator); }
void UserPlayData::SetRewardBoxStateFromList() { clearBoxState = JoinList(listOpenRewardBoxState, kIdSeparator); }

BlockData* UserBlockData::Find(std::string_view blockID) { return FindBy(userBlock, blockID, &BlockData::blockID); }

MonsterData* UserMonsterData::Find(std::string_view userMonID) {
    return FindBy(userMonster, userMonID, &MonsterData::userMonID);
}

std::string BlockKey(int shapeID, int attNum) { return JoinList(std::vector{shapeID, attNum}, kIdSeparator); }

std::string BlockKeyOf(std::string_view blockID) {
    // The inner find gives the first separator and the outer one the second, where the text is
    // cut. With fewer than two the whole id comes back; with none, npos + 1 wraps to 0 and the
    // search just fails again.
    return std::string(blockID.substr(0, blockID.find(kIdSeparator, blockID.find(kIdSeparator) + 1)));
}

std::string MakeBlockID(int shapeID, int attNum, int serial) {
    return JoinList(std::vector{shapeID, attNum, serial}, kIdSeparator);
}

std::string MakeMonsterID(int index, int serial) { return JoinList(std::vector{index, serial}, kIdSeparator); }

int ShapeOf(std::string_view blockID) { return FirstNumber(blockID); }
int MonsterIndexOf(std::string_view userMonID) { return FirstNumber(userMonID); }

int SerialOf(std::string_view id) {
    // The last separator serves both kinds of id: "101_1_7" gives 7 and "70_0" gives 0.
    const size_t separator = id.rfind(kIdSeparator);
    return separator == std::string_view::npos ? -1 : ParseInt(id.substr(separator + 1)).value_or(-1);
}

std::vector<ItemData> ItemsOf(std::string_view ids, std::string_view counts) {
    const std::vector<int> idList = SplitInts(ids);
    const std::vector<int> countList = SplitInts(counts);
    std::vector<ItemData> items;
    // The shorter list decides: ids "2001/2002" with counts "5" give one entry, five of 2001.
    for (size_t i = 0; i < std::min(idList.size(), countList.size()); ++i) items.push_back({idList[i], countList[i]});
    return items;
}

UserBlockData StarterBlocks() {
    UserBlockData blocks;
    // The shared serial 0 is no clash, since each shape and attribute pair occurs once. A new
    // account's blockIndex is 0 as well.
    for (const char* id : {"101_1_0", "402_0_0", "404_2_0", "406_3_0", "303_4_0", "306_0_0"}) {
        blocks.userBlock.push_back({.blockID = id});
    }
    // Each group starts with the same deck, whose ids must be among the blocks added above.
    blocks.userDeckBlock.assign(CONSTANTS::baseDeckGroupCount, "101_1_0/402_0_0/404_2_0/406_3_0");
    return blocks;
}

UserMonsterData StarterMonsters() {
    UserMonsterData monsters;
    for (const int index : {70, 12}) {
        monsters.userMonster.push_back({.userMonID = MakeMonsterID(index, 0)});
        // The book is a list of its own, so an added monster has to be entered here too.
        monsters.monCollection.push_back(index);
    }
    monsters.userDeckMonster.assign(CONSTANTS::baseDeckGroupCount, "empty/empty");
    return monsters;
}

}  // namespace gridhold
