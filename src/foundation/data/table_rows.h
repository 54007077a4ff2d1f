// The rows of the monster, block and stage tables. A row in a table never changes: whoever changes statistics works
// on a copy. A "list" is a text of values joined by "/", which list_text.h takes apart.
#pragma once

#include <string>

namespace gridhold {

// One shape in one attribute. In a table row `avoidance` is a fraction; after growth it and `critical` are percent.
struct BlockStatusData {
    int shapeID = 0;
    int shapeLevel = 0;
    int pieceLevel = 0;
    int attNum = 0;
    float hp = 0;
    float mp = 0;
    float atk = 0;
    float def = 0;
    float atkSpeed = 0;
    float critical = 0;
    float avoidance = 0;
    float atkRange = 0;
    // Written by the growth.
    float blockValue = 1;
    int detectionLevel = 1;
    int atkTargetCnt = 1;

    BlockStatusData DeepCopy() const { return *this; }
};

// One kind of monster. In a table row `critical` and `avoidance` are fractions; after growth they are percent.
struct MonsterStatusData {
    int index = 0;
    std::string monID;
    std::string korName;
    std::string engName;
    int classNum = 0;
    int attNum = 0;
    int rarity = 1;
    float hp = 0;
    float mp = 0;
    float atk = 0;
    float def = 0;
    float critical = 0;
    float avoidance = 0;
    int atkType = 0;
    float atkSpeed = 0;
    float atkRange = 0;
    float moveSpeed = 0;
    // Its next form is the row at index + 1.
    bool canEvolve = false;

    MonsterStatusData DeepCopy() const { return *this; }
};

inline constexpr int kMapVariants = 3;  // for each attribute

struct StageData {
    int stage = 0;
    int totalWave = 0;
    int mapAtt = 0;
    int mapType = 0;
    std::string mapNameID;
    float atkBuff = 0;
    float defBuff = 0;
    float hpBuff = 0;

    // Lists, paired by position. Difficulties run from 1 (easy) to 3 (hard). No final boss, no middle bosses.
    std::string bossID;
    std::string bossDiffLevel;
    std::string bossLevel;
    std::string mBossID;
    std::string mBossDiffLevel;
    std::string mBossLevel;
    std::string mBossSpawnWave;

    // Enemies are drawn by attribute and class, or shared evenly among `sMonID`.
    bool isRndMonSpawn = false;
    std::string rndSpawnMonAtt;
    std::string rndSpawnMonClass;  // how many classes
    std::string rndSpawnMonRate;   // list: percent for each
    std::string sMonID;
    int sMonLevel = 0;
    int sMonLevelVar = 0;
    float spawnDelay = 0;

    // The stage's own shapes are drawn by attribute, or are those of `sBlockID`.
    bool isRndBlkSpawn = false;
    std::string rndSpawnBlkAtt;
    std::string sBlockID;
    int sBlockLevel = 0;

    // Lists of item ids and counts: the boxes, the first clear and every clear.
    std::string bItemID;
    std::string bItemCnt;
    std::string fClearItemID;
    std::string fClearItemCnt;
    std::string nClearItemID;
    std::string nClearItemCnt;

    int MapIndex() const { return mapAtt * kMapVariants + mapType; }
};

}  // namespace gridhold
