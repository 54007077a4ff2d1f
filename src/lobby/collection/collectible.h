// An owned block or monster, as the code that serves both sees it. It shares the game state's record, so every copy
// of it shows every change, and it stays readable after the thing itself has been destroyed.
#pragma once

#include <memory>
#include <string>

#include "foundation/data/records.h"

namespace gridhold {

namespace theme {
class GradeCard;
}

class Collectible {
public:
    Collectible() = default;
    explicit Collectible(std::shared_ptr<BlockInventoryData> block) : block_(std::move(block)) {}
    explicit Collectible(std::shared_ptr<MonsterInventoryData> monster) : monster_(std::move(monster)) {}

    explicit operator bool() const { return block_ || monster_; }
    bool operator==(const Collectible&) const = default;

    // One of the two is null.
    BlockInventoryData* Block() const { return block_.get(); }
    MonsterInventoryData* Monster() const { return monster_.get(); }

    // Calls `read` with the statistics row, whichever kind it is.
    template <class Reader>
    auto WithStatus(Reader read) const {
        return block_ ? read(block_->blockStatusData) : read(monster_->monsterStatusData);
    }

    const std::string& ID() const { return block_ ? block_->blockID : monster_->userMonID; }
    int GradeNum() const { return block_ ? block_->gradeNum : monster_->gradeNum; }
    int Level() const { return block_ ? block_->level : monster_->level; }
    int Exp() const { return block_ ? block_->curExp : monster_->curExp; }
    int MaxLevel() const { return CONSTANTS::maxLevelList[GradeNum()]; }
    int AttNum() const { return block_ ? block_->blockStatusData.attNum : monster_->monsterStatusData.attNum; }
    // A block's shape id, or a monster's place in the table.
    int Number() const { return block_ ? block_->blockStatusData.shapeID : monster_->monsterStatusData.index; }
    // 0 for a block.
    int ClassNum() const { return block_ ? 0 : monster_->monsterStatusData.classNum; }

    // Changes the record, its statistics and the stored collection, and saves.
    void Grow(int gradeNum, int level, int curExp) const;
    void ShowOn(theme::GradeCard& card) const;

private:
    std::shared_ptr<BlockInventoryData> block_;
    std::shared_ptr<MonsterInventoryData> monster_;
};

// In the language of the moment.
const std::string& MonsterName(const MonsterStatusData& row);

}  // namespace gridhold
