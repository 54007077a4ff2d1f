// The configuration assets of resources/Config/. They name models, pictures and effects by string, and nothing writes
// them at run time. A lookup that finds nothing gives null or an empty name. Reach them through Content().
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/boss_rows.h"
#include "foundation/data/ids.h"
#include "foundation/data/table_rows.h"

namespace gridhold {

using NamesByAttribute = std::array<std::string, Attribute::kCount>;
using NamesByMap = std::array<std::string, Attribute::kCount * kMapVariants>;  // by StageData::MapIndex
using NamesByGrade = std::array<std::string, Grade::kCount>;

struct Item {
    int id = 0;
    std::string type;
    std::string name;     // a text key
    int value = 0;        // experience for an experience item, hours of hatching for an egg
    std::string explain;  // a text key
    std::string itemIcon;
};

struct ItemConfig {
    std::vector<Item> itemList;

    const Item* GetItemData(int id) const;
};

// The models of one unit block: on the board, and in the lobby's information popup.
struct BlockConfig {
    NamesByAttribute puzzleBlockObjList;
    NamesByAttribute uiBlockObjList;

    const std::string& GetPuzzleBlockObject(int att) const;
    const std::string& GetUIBlockObject(int att) const;
};

// Models and pictures by monster table index, which starts at 1.
struct MonsterConfig {
    std::vector<std::string> monsterObjList;
    std::vector<std::string> monsterSpriteList;

    const std::string& GetMonsterObject(int index) const;
    const std::string& GetMonsterSprite(int index) const;
};

// Rows count down the screen and columns to the right, from the top left of the shape's bounding box.
struct ShapeCell {
    int row = 0;
    int col = 0;

    bool operator==(const ShapeCell&) const = default;
};

// One list of cells serves as both the board's template and the lobby's.
struct ShapeBlockResource {
    int blockID = 0;                   // the shape id
    std::vector<std::string> drawing;  // as in the file: a text a row, '#' for a cell
    std::vector<ShapeCell> cells;      // in reading order
    int rows = 0;
    int cols = 0;
};

struct ShapeBlockConfig {
    std::vector<ShapeBlockResource> Shapes;
    NamesByAttribute blockSprites;
    NamesByGrade fireSprites;
    NamesByGrade warterSprites;
    NamesByGrade windSprites;
    NamesByGrade elecSprites;
    NamesByGrade groundSprites;

    const ShapeBlockResource* GetShapeBlock(int shapeID) const;
    const ShapeBlockResource* GetShapeUI(int shapeID) const { return GetShapeBlock(shapeID); }
    const std::string& GetBlockSprite(int att, int gradeNum) const;
};

struct Effect {
    int id = 0;
    std::string effObj;
};

struct EffectConfig {
    std::vector<Effect> effectList;

    const std::string& GetEffect(int id) const;
};

// How the blocks of one attribute grow.
struct StatusConfig {
    static constexpr int kLevelBandCount = 5;

    int baseGrowthHp = 0;
    int baseGrowthAtk = 0;
    int baseGrowthDef = 0;
    std::array<float, Grade::kCount> criGradeValue{};
    std::array<float, Grade::kCount> atkSpeedGradeValue{};
    std::array<float, kLevelBandCount> criLevelAddValue{};
    std::array<float, kLevelBandCount> atkSpeedLevelAddValue{};
    float avoidanceGradeValue = 0;
};

// The lobby's picture sets.
struct UIConfig {
    NamesByGrade slotBg;  // blocks by grade, monsters by class + 2
    NamesByGrade gradeIcon;
    NamesByGrade gradeSpaceBg;
    std::array<std::string, MonsterClass::kCount> classBg;
    NamesByGrade monsterGachaCardBackImage;
    NamesByAttribute attIcon;
    NamesByAttribute attBgSprite;
    NamesByGrade blockGachaCardBackImage;
    NamesByAttribute skillIcon;
    NamesByAttribute mapTitleBg;
    NamesByMap mapSprite;
    NamesByMap mapLockSprite;
};

struct SkillData {
    int skillID = 0;
    std::string skillIcon;
    std::string skillName;
    std::string skillExplain;
};

struct BlockSkillConfig {
    std::vector<SkillData> blockPassiveSkliiData;

    const SkillData* GetBlockPassiveSkliiData(int id) const;
};

struct PhantomPatternConfig {
    int patternInterval = 0;  // a take turn every this many normal turns
    int takeCount = 0;
    int maxTakeBlockCount = 0;
    BaseProjectilePatternData tBlkProjectileInfo;  // a thrown block
};

struct ShieldPatternConfig {
    float shieldValue = 0;  // a fraction of the boss's hit points
    float shieldTime = 0;
    // What the boss gains when its shield holds.
    float hpIncreaseRate = 0;
    float defIncreaseRate = 0;
};

struct WolfPatternConfig {
    float explodeRange = 0;
    float damageRate = 0;
};

// A training mission: monsters asked for by attribute, and its rewards.
struct MonsterMissionData {
    std::string name;
    float time = 0;
    int completeCost = 0;
    std::vector<int> needAtt;
    std::vector<int> needCnt;
    std::vector<int> itemID;
    std::vector<int> itemCount;
};

}  // namespace gridhold
