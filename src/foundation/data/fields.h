// The fields of every record that is read from or written to a file, by name and in column order, for the readers and
// writers to walk: VisitFields(row, [](const char* name, auto& field) { ... }).
#pragma once

#include <concepts>
#include <type_traits>

#include "foundation/data/boss_rows.h"
#include "foundation/data/configs.h"
#include "foundation/data/records.h"
#include "foundation/data/table_rows.h"

namespace gridhold {

// Lets one function per record take both a const and a changeable row: a writer's visitor gets
// const fields, a reader's gets fields it can assign. Since the type must match exactly, the many
// overloads of VisitFields do not compete for a row.
template <class Row, class Record>
concept RowOf = std::same_as<std::remove_const_t<Row>, Record>;

// clang-format off
#define FIELDS_OF(Record) void VisitFields(RowOf<Record> auto& row, auto&& visit)
// The member's name is also the text that a reader looks for. Renaming a member therefore changes
// the format: JsonHelper::Read reports a file with the previous name as "missing". Odd spellings
// such as warterSprites count as part of the format too.
#define F(name) visit(#name, row.name)

// blockValue, detectionLevel and atkTargetCnt are left out because DataTable::GetBlockStatusData
// fills them. Listed here, they would become required in the JSON of each row.
FIELDS_OF(BlockStatusData) {
    F(shapeID); F(shapeLevel); F(pieceLevel); F(attNum); F(hp); F(mp); F(atk); F(def); F(atkSpeed); F(critical);
    F(avoidance); F(atkRange);
}
FIELDS_OF(MonsterStatusData) {
    F(index); F(monID); F(korName); F(engName); F(classNum); F(attNum); F(rarity); F(hp); F(mp); F(atk); F(def);
    F(critical); F(avoidance); F(atkType); F(atkSpeed); F(atkRange); F(moveSpeed); F(canEvolve);
}
// Columns that hold lists are visited as plain texts and stay joined in the row. Their users split
// them, as ItemsOf does with the item ids and counts.
FIELDS_OF(StageData) {
    F(stage); F(totalWave); F(mapAtt); F(mapType); F(mapNameID); F(atkBuff); F(defBuff); F(hpBuff);
    F(bossID); F(bossDiffLevel); F(bossLevel); F(mBossID); F(mBossDiffLevel); F(mBossLevel); F(mBossSpawnWave);
    F(isRndMonSpawn); F(rndSpawnMonAtt); F(rndSpawnMonClass); F(rndSpawnMonRate); F(sMonID); F(sMonLevel);
    F(sMonLevelVar); F(spawnDelay); F(isRndBlkSpawn); F(rndSpawnBlkAtt); F(sBlockID); F(sBlockLevel);
    F(bItemID); F(bItemCnt); F(fClearItemID); F(fClearItemCnt); F(nClearItemID); F(nClearItemCnt);
}

FIELDS_OF(BaseBossPatternData) {
    F(id); F(nAtkTimeInv); F(pAtkCntInv); F(firstNpattern); F(secondNpattern); F(fPatternID); F(sPatternID);
    F(powerPattern); F(pPatternDiff); F(pPatternID); F(mPatternID); F(missionPattern); F(mDiffCondition);
    F(mHpCondition);
}
FIELDS_OF(BaseProjectilePatternData) {
    F(patternID); F(projectileType); F(targetType); F(moveType); F(velocity); F(scale); F(damageRate); F(isMultiShot);
    F(minCount); F(maxCount); F(isExplode); F(explodeScale); F(exDamageRate); F(effectID);
}
FIELDS_OF(BaseObstaclePatternData) {
    F(patternID); F(obstacleType); F(obstacleTime); F(obstacleHp); F(velocity); F(scale); F(minCount); F(maxCount);
    F(isCollide); F(isExplode); F(explodeScale); F(intervalTime); F(effectID);
}
// Rows of this kind are looked up by id and difficulty together, so one patternID can have a
// different row for each diffLevel. The match patterns below work the same way.
FIELDS_OF(BaseBossSummonPatternData) {
    F(key); F(patternID); F(diffLevel); F(sMonID); F(minCount); F(maxCount); F(sMonLevelGap); F(summonTime);
}
FIELDS_OF(BaseBossMatchPatternData) {
    F(key); F(patternID); F(diffLevel); F(limitTime); F(matchCount); F(matchType); F(isOrder);
}
// Looked up by the id alone, with no difficulty in the key.
FIELDS_OF(MeleeAttackPatternData) {
    F(key); F(detectSpeed); F(detectDelay); F(detectRange); F(chaseSpeed); F(chaseDistance); F(pAtkCntInv);
    F(patternTime); F(buffRate); F(buffTime);
}

// JsonHelper walks into nested records and lists of them, so a record used inside another needs a
// field list of its own.
FIELDS_OF(Item) { F(id); F(type); F(name); F(value); F(explain); F(itemIcon); }
FIELDS_OF(ItemConfig) { F(itemList); }
FIELDS_OF(BlockConfig) { F(puzzleBlockObjList); F(uiBlockObjList); }
FIELDS_OF(MonsterConfig) { F(monsterObjList); F(monsterSpriteList); }
FIELDS_OF(ShapeBlockResource) { F(blockID); F(drawing); }
FIELDS_OF(ShapeBlockConfig) {
    F(Shapes); F(blockSprites); F(fireSprites); F(warterSprites); F(windSprites); F(elecSprites); F(groundSprites);
}
FIELDS_OF(Effect) { F(id); F(effObj); }
FIELDS_OF(EffectConfig) { F(effectList); }
// DataTable::GetBlockStatusData indexes criGradeValue and atkSpeedGradeValue by grade, 0 to 5, and
// the two LevelAddValue lists by level band, 0 to 4. avoidanceGradeValue is a single number,
// multiplied by the grade.
FIELDS_OF(StatusConfig) {
    F(baseGrowthHp); F(baseGrowthAtk); F(baseGrowthDef); F(criGradeValue); F(atkSpeedGradeValue); F(criLevelAddValue);
    F(atkSpeedLevelAddValue); F(avoidanceGradeValue);
}
FIELDS_OF(UIConfig) {
    F(slotBg); F(gradeIcon); F(gradeSpaceBg); F(classBg); F(monsterGachaCardBackImage); F(attIcon); F(attBgSprite);
    F(blockGachaCardBackImage); F(skillIcon); F(mapTitleBg); F(mapSprite); F(mapLockSprite);
}
FIELDS_OF(SkillData) { F(skillID); F(skillIcon); F(skillName); F(skillExplain); }
FIELDS_OF(BlockSkillConfig) { F(blockPassiveSkliiData); }
FIELDS_OF(PhantomPatternConfig) { F(patternInterval); F(takeCount); F(maxTakeBlockCount); F(tBlkProjectileInfo); }
FIELDS_OF(ShieldPatternConfig) { F(shieldValue); F(shieldTime); F(hpIncreaseRate); F(defIncreaseRate); }
FIELDS_OF(WolfPatternConfig) { F(explodeRange); F(damageRate); }
FIELDS_OF(MonsterMissionData) { F(name); F(time); F(completeCost); F(needAtt); F(needCnt); F(itemID); F(itemCount); }

// The player's rows. Here the names are those of the stored columns.
FIELDS_OF(ItemData) { F(id); F(itemCount); }
FIELDS_OF(BlockData) { F(blockID); F(gradeNum); F(level); F(curExp); }
FIELDS_OF(MonsterData) {
    F(userMonID); F(gradeNum); F(level); F(curExp);
    // A writer such as ToJson passes a const row and gets this field. A reader's row is not const,
    // so the branch drops out at compile time: isTrade keeps its default and its absence is no
    // fault.
    if constexpr (std::is_const_v<std::remove_reference_t<decltype(row)>>) F(isTrade);  // written, never read
}
FIELDS_OF(MonsterHatchData) { F(eggID); F(hatchStartTime); F(hatchAdTime); }
// listOpenRewardBoxState is not visited. Call SetRewardBoxStateFromList before writing, or changes
// to the list are lost, and SetListFromRewardBoxState after reading to fill it again.
FIELDS_OF(UserPlayData) {
    F(level); F(levelExp); F(coin); F(gem); F(energy); F(maxEnergy); F(maxClearStage); F(clearBoxState);
    F(blockIndex); F(monsterIndex); F(itemList); F(energyChargeTime); F(freeNormalSummonTime); F(freeHighSummonTime);
    // These four columns are named differently from their members, so F, which takes the name from
    // the member, cannot be used.
    visit("maxBlockCnt", row.maxBlockInventoryCount);
    visit("maxMonsterCnt", row.maxMonsterInventoryCount);
    visit("blockDeckCnt", row.blockDeckGroupCount);
    visit("monsterDeckCnt", row.monsterDeckGroupCount);
}
FIELDS_OF(UserBlockData) { F(userDeckBlock); F(userBlock); }
FIELDS_OF(UserMonsterData) {
    F(userDeckMonster); F(userMonster); F(monCollection);
    // The slots are a std::array, so JsonHelper::Read accepts exactly kHatchSlotCount entries,
    // free slots included.
    visit("monHatchTime", row.monHatchData);
}

#undef F
#undef FIELDS_OF
// clang-format on

}  // namespace gridhold
