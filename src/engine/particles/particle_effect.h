// Plays an effect of resources/Effects at its object, on game time, following the object's place, turn and scale.
// Hiding the object ends it at once.
//
//     object.Add<ParticleEffect>("hit_wind");
#pragma once

#include <string>

#include "engine/particles/playback.h"
#include "engine/render/visual.h"

namespace gridhold {

namespace render {
struct Effect;
}

class ParticleEffect : public Visual {
public:
    enum class Start { WhenShown, WhenPlayed };

    explicit ParticleEffect(std::string name = "", Start when = Start::WhenShown)
        : effect(std::move(name)), start(when) {}

    // Read by Play. Palette slots may be overridden: "hit_fire:A=ffffff,B=62ccff".
    std::string effect;
    Start start;

    // From the beginning, forgetting where the object has been.
    void Play();
    // Makes no more particles; those alive finish.
    void Stop();
    // Until it is stopped or has run its course.
    bool IsPlaying() const;

    void Paint(render::Canvas3D& canvas, const render::Setting& setting) const override;

private:
    void OnEnable() override;
    void OnDisable() override { playing_ = nullptr; }
    void OnLateUpdate() override;

    const render::Effect* playing_ = nullptr;
    render::Playback playback_;
};

}  // namespace gridhold
