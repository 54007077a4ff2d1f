// The show before a hatched monster. The egg drops into its nest and stirs three times, each harder; it splits, and
// rises on beams in the colour of the monster's class; the shell bursts from a silhouette, and all goes white.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
}

struct MonsterStatusData;

class MonsterHatchDirecting : public Component {
public:
    static constexpr float kSeconds = 7.4f;

    // Builds the show under this element, and takes it away after kSeconds.
    Routine StartMonsterHatchCoro(int eggType, MonsterStatusData monster);

private:
    ui::Node Stage(int eggType, const MonsterStatusData& monster);
    void PlayCues(Object& show, int eggType, Color light);
    void Pose(float time) const;
    void PoseEgg(float time) const;

    Object* camera_ = nullptr;
    Object* centre_ = nullptr;  // of the egg, and of the light behind it
    Object* sparks_ = nullptr;  // the same place, in front of the nest
    Object* egg_ = nullptr;
    Object* silhouette_ = nullptr;
    Object* rays_ = nullptr;
    Object* halo_ = nullptr;
    ui::Image* eggGlow_ = nullptr;
    ui::Image* shade_ = nullptr;
    ui::Image* whiteIn_ = nullptr;
    std::vector<Object*> cracks_;
    std::vector<Object*> beams_;
};

}  // namespace gridhold
