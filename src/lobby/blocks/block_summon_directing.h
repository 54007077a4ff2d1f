// The show before a summon's cards. Eight blocks whirl round the orb and lock into a frame about it; its light climbs
// through the grades to the best one drawn; everything falls inward, and bursts into white.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
}

class BlockSummonDirecting : public Component {
public:
    static constexpr float kSeconds = 4;

    // Builds the show under this element, and takes it away after kSeconds.
    void StartBlockSummonDirecting(int type, int bestGrade);

private:
    ui::Node Stage(int type);
    void AddBlocks(int trimGrade);
    void PlayCues(Object& show, int type, int bestGrade);
    void Pose(float time) const;
    void PoseBlock(int index, float time) const;
    void ShowGrade(int gradeNum) const;
    Routine ShowCoro(int type, int bestGrade);

    Object* camera_ = nullptr;
    Object* centre_ = nullptr;
    Object* orb_ = nullptr;
    Object* rune_ = nullptr;
    Object* whirl_ = nullptr;
    Object* flare_ = nullptr;
    ui::Image* rays_ = nullptr;
    ui::Image* halo_ = nullptr;
    ui::Image* shade_ = nullptr;
    ui::Image* whiteOut_ = nullptr;
    std::vector<Object*> blocks_;
    std::vector<ui::Image*> streaks_;
};

}  // namespace gridhold
