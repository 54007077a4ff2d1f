/*
 * Answers lookups in the configuration lists, by position through NameAt or by id through
 * FirstWith. A hit refers to the config's own storage, so it must not be kept beyond the config or
 * across a change to its lists.
 */
#include "foundation/data/configs.h"

#include <algorithm>

namespace gridhold {
namespace {

// Handed out by reference on a miss, so it has to be a long-lived object; a local string would
// dangle.
const std::string kNoName;

template <class Names>
const std::string& NameAt(const Names& names, int position) {
    return position >= 0 && position < std::ssize(names) ? names[position] : kNoName;
}

template <class T>
const T* FirstWith(const std::vector<T>& list, int T::*key, int id) {
    // A linear search in list order, so the first of several entries with the same id wins.
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const Item* ItemConfig::GetItemData(int id) const { return FirstWith(itemList, &Item::id, id); }

const std::string& BlockConfig::GetPuzzleBlockObject(int att) const { return NameAt(puzzleBlockObjList, att); }
const std::string& BlockConfig::GetUIBlockObject(int att) const { return NameAt(uiBlockObjList, att); }

// Index 1 is position 0; index 0 becomes -1, which NameAt answers with the empty name.
const std::string& MonsterConfig::GetMonsterObject(int index) const { return NameAt(monsterObjList, index - 1); }
const std::string& MonsterConfig::GetMonsterSprite(int index) const { return NameAt(monsterSpriteList, index - 1); }

const ShapeBlockResource* ShapeBlockConfig::GetShapeBlock(int shapeID) const {
    return FirstWith(Shapes, &ShapeBlockResource::blockID, shapeID);
}

const std::string& ShapeBlockConfig::GetBlockSprite(int att, int gradeNum) const {
    // The order must follow the attribute numbers: att 2 picks windSprites. Pointers spare copying
    // the arrays of strings.
    const std::array sets{&fireSprites, &warterSprites, &windSprites, &elecSprites, &groundSprites};
    return att >= 0 && att < Attribute::kCount ? NameAt(*sets[att], gradeNum) : kNoName;
}

const std::string& EffectConfig::GetEffect(int id) const {
    const Effect* effect = FirstWith(effectList, &Effect::id, id);
    return effect ? effect->effObj : kNoName;
}

const SkillData* BlockSkillConfig::GetBlockPassiveSkliiData(int id) const {
    return FirstWith(blockPassiveSkliiData, &SkillData::skillID, id);
}

}  // namespace gridhold
