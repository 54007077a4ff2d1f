// The two popups that show the odds of a draw.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class GachaGradeInformation;

// Layout must have run before the popup is opened, because it sets the pointers below.
class BlockGachaInformation : public Component {
public:
    // None comes first, so a real state less one is an index into tables of two.
    enum class BlockGachaInfoState { None, Normal, Rare };
    static constexpr const char* kName = "Pop_BlockProbabilityInfo";

    void OpenBlockGachaInfoPopUp(BlockGachaInfoState state);

    static ui::Node Layout(BlockGachaInformation& popup);

private:
    // By state less one: 900 for Normal, 1100 for Rare.
    static constexpr float windowHeight[] = {900, 1100};

    // What the widgets show now. None means that they have not been filled yet.
    BlockGachaInfoState infoState = BlockGachaInfoState::None;
    GachaGradeInformation* gachaGradeInfoSpace = nullptr;
    ui::Image* emblem = nullptr;
};

class MonsterGachaInformation : public Component {
public:
    enum class MonsterGachaInfoState { None, Normal, Rare };
    static constexpr const char* kName = "Pop_MonsterProbabilityInfo";

    void OpenMonsterGachaInfoPopUp(MonsterGachaInfoState state);

    static ui::Node Layout(MonsterGachaInformation& popup);

private:
    static constexpr float windowHeight[] = {950, 1100};

    MonsterGachaInfoState infoState = MonsterGachaInfoState::None;
    GachaGradeInformation* gachaGradeInfoSpace = nullptr;
    // Both lists hold one entry per class, in class order, and are read with the same index.
    std::vector<ui::Text*> classProbabilityTMP;
    std::vector<Object*> infoSlot;
};

}  // namespace gridhold
