// The spider never attacks. It lets itself down onto its web, and fights through its missions alone.
#include "battle/bosses/boss_body.h"
#include "battle/bosses/kinds/kinds.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"

namespace gridhold {
namespace {

constexpr float kDescentHeight = 9;

class SpiderBoss : public BossEnemy {
    // It stays where it was placed; only its view comes to where the other bosses stand.
    void OnStart() override {
        Object& view = mon->Owner();
        view.SetLocalPosition({0, kDescentHeight, kWalkInDistance});
        tween::LocalMoveY(view, 0, kWalkInTime).SetEase(Ease::OutBack);
        Owner().AddChild("Web").SetLocalPosition(kForward * kWalkInDistance).Add<ParticleEffect>("spider_web");
    }
};

}  // namespace

void BuildSpiderBoss(Object& root, int monIndex) { BuildBoss<SpiderBoss>(root, monIndex); }

}  // namespace gridhold
