// The rows of the six boss tables in resources/TsvData/BossData/. Fields stand in column order and the first is the
// key. A "list" is a text of values joined by "/" (see list_text.h); "-1" marks an empty one.
#pragma once

#include <string>

namespace gridhold {

struct BaseBossPatternData {
    int id = 0;             // the boss's monster table index
    float nAtkTimeInv = 0;  // seconds after every turn
    float pAtkCntInv = 0;   // normal turns before a power turn
    int firstNpattern = 0;
    int secondNpattern = 0;
    std::string fPatternID;
    std::string sPatternID;
    // Lists, one entry a power attack: type, lowest difficulty (0 to 2), pattern id.
    std::string powerPattern;
    std::string pPatternDiff;
    std::string pPatternID;
    // Lists, one entry a mission: pattern id, type (1 match, 2 summon), lowest difficulty, hit-point percentage.
    std::string mPatternID;
    std::string missionPattern;
    std::string mDiffCondition;
    std::string mHpCondition;
};

struct BaseProjectilePatternData {
    std::string patternID;
    int projectileType = 0;
    int targetType = 0;
    int moveType = 0;  // 0 flies straight; otherwise the boss moves it
    float velocity = 0;
    float scale = 0;
    float damageRate = 0;
    bool isMultiShot = false;
    int minCount = 0;
    int maxCount = 0;
    bool isExplode = false;
    float explodeScale = 0;
    float exDamageRate = 0;
    int effectID = 0;
};

struct BaseObstaclePatternData {
    std::string patternID;
    int obstacleType = 0;
    float obstacleTime = 0;
    int obstacleHp = 0;
    float velocity = 0;
    float scale = 0;
    int minCount = 0;
    int maxCount = 0;
    bool isCollide = false;
    bool isExplode = false;
    float explodeScale = 0;
    float intervalTime = 0;
    int effectID = 0;
};

struct BaseBossSummonPatternData {
    std::string key;  // patternID-diffLevel
    std::string patternID;
    int diffLevel = 0;
    std::string sMonID;  // list
    int minCount = 0;
    int maxCount = 0;
    int sMonLevelGap = 0;
    float summonTime = 0;
};

struct BaseBossMatchPatternData {
    std::string key;  // patternID-diffLevel
    std::string patternID;
    int diffLevel = 0;
    float limitTime = 0;
    int matchCount = 0;
    std::string matchType;  // list: 0 any line, 1 a row, 2 a column, -1 one of those at random
    bool isOrder = false;
};

struct MeleeAttackPatternData {
    std::string key;
    float detectSpeed = 0;
    float detectDelay = 0;
    float detectRange = 0;
    float chaseSpeed = 0;
    float chaseDistance = 0;
    std::string pAtkCntInv;  // list
    float patternTime = 0;
    float buffRate = 0;
    float buffTime = 0;
};

}  // namespace gridhold
