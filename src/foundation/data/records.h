// The player's data in memory. Screens change these records in place and then ask DataManager to save the column.
// A default UserPlayData is a new account's; the starter collections come from the two functions at the end.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/constants.h"
#include "foundation/data/ids.h"
#include "foundation/data/table_rows.h"

namespace gridhold {

// A stored time that is not set.
inline constexpr const char* kNoTime = "0";
// A free place in a monster deck.
inline constexpr const char* kEmptyPlace = "empty";

struct ItemData {
    int id = 0;
    int itemCount = 0;

    bool operator==(const ItemData&) const = default;
};

struct BlockData {
    std::string blockID;  // shape_attribute_serial
    int gradeNum = 0;
    int level = 1;
    int curExp = 0;

    bool operator==(const BlockData&) const = default;
};

struct MonsterData {
    std::string userMonID;  // index_serial
    int gradeNum = 0;
    int level = 1;
    int curExp = 0;
    bool isTrade = false;

    bool operator==(const MonsterData&) const = default;
};

struct MonsterHatchData {
    int eggID = -1;
    std::string hatchStartTime = kNoTime;
    std::string hatchAdTime = kNoTime;

    bool IsEmpty() const { return eggID < ItemId::kNormalEgg; }
    void Clear() { *this = {.eggID = 0}; }
    bool operator==(const MonsterHatchData&) const = default;
};

struct UserPlayData {
    int level = 1;
    int levelExp = 0;
    int coin = 0;
    int gem = 0;
    int energy = 50;
    int maxEnergy = 50;
    int maxClearStage = -1;  // -1 until the tutorial stage starts
    std::string clearBoxState{};
    // The serials of the last ids made.
    int blockIndex = 0;
    int monsterIndex = 0;
    int maxBlockInventoryCount = CONSTANTS::baseBlockInventoryCount;
    int maxMonsterInventoryCount = CONSTANTS::baseMonsterInventoryCount;
    int blockDeckGroupCount = CONSTANTS::baseDeckGroupCount;
    int monsterDeckGroupCount = CONSTANTS::baseDeckGroupCount;
    std::string energyChargeTime = kNoTime;
    std::string freeNormalSummonTime = kNoTime;
    std::string freeHighSummonTime = kNoTime;
    std::vector<ItemData> itemList{};           // the bag
    std::vector<int> listOpenRewardBoxState{};  // clearBoxState as numbers, by stage - 1; not stored

    // How many of a bag item are held.
    int ItemCount(int itemID) const;
    void SetListFromRewardBoxState();
    void SetRewardBoxStateFromList();
    bool operator==(const UserPlayData&) const = default;
};

struct UserBlockData {
    std::vector<std::string> userDeckBlock;  // one a group: four block ids joined by "/"
    std::vector<BlockData> userBlock;

    // Null when not owned. The pointer lasts until the list next changes.
    BlockData* Find(std::string_view blockID);
    bool operator==(const UserBlockData&) const = default;
};

struct UserMonsterData {
    static constexpr int kHatchSlotCount = 3;

    std::vector<std::string> userDeckMonster;  // one a group: two monster ids or kEmptyPlace joined by "/"
    std::vector<MonsterData> userMonster;
    std::vector<int> monCollection;  // the book: every index ever owned, in order of first ownership
    std::array<MonsterHatchData, kHatchSlotCount> monHatchData;

    // Null when not owned. The pointer lasts until the list next changes.
    MonsterData* Find(std::string_view userMonID);
    void Clear() { *this = {}; }
    bool operator==(const UserMonsterData&) const = default;
};

// The lobby's views of what is owned: the stored values, and the statistics at that level and grade.
struct BlockInventoryData {
    std::string blockID;
    int gradeNum = 0;
    int level = 1;
    int curExp = 0;
    BlockStatusData blockStatusData;
};

struct MonsterInventoryData {
    std::string userMonID;
    int gradeNum = 0;
    int level = 1;
    int curExp = 0;
    MonsterStatusData monsterStatusData;
};

// The highest serial that an id may carry: far beyond any real account, and far enough from the largest int to go on
// counting. A row with a higher one is not loaded.
inline constexpr int kLastSerial = 1'000'000'000;

// Id texts. A number that an id lacks reads as -1.
std::string BlockKey(int shapeID, int attNum);     // 101, 1 -> "101_1", the key of the statistics row
std::string BlockKeyOf(std::string_view blockID);  // "101_1_7" -> "101_1"
std::string MakeBlockID(int shapeID, int attNum, int serial);
std::string MakeMonsterID(int index, int serial);
int ShapeOf(std::string_view blockID);
int MonsterIndexOf(std::string_view userMonID);
int SerialOf(std::string_view id);

// Item ids and counts from two "/" lists of a stage row, paired by position.
std::vector<ItemData> ItemsOf(std::string_view ids, std::string_view counts);

UserBlockData StarterBlocks();
UserMonsterData StarterMonsters();

}  // namespace gridhold
