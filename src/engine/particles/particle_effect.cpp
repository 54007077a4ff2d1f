/*
 * Keeps the age of one playing effect and hands it to the canvas. Play picks the effect and a
 * fresh seed, OnLateUpdate ages it and records the trail, and a null playing_ means that nothing
 * is drawn.
 */
#include "engine/particles/particle_effect.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw/canvas3d.h"
#include "engine/scene/object.h"

namespace gridhold {

void ParticleEffect::OnEnable() {
    if (start == Start::WhenShown) Play();
}

void ParticleEffect::Play() {
    playing_ = effect.empty() ? nullptr : &render::Effects().Get(effect);
    playback_.Restart(Random::Looks().Next());
}

// A second Stop keeps the earlier age, so the ending does not begin anew.
void ParticleEffect::Stop() { playback_.stopAge = std::min(playback_.stopAge, playback_.age); }

bool ParticleEffect::IsPlaying() const { return playing_ != nullptr && playback_.age < playback_.stopAge; }

void ParticleEffect::OnLateUpdate() {
    if (playing_ == nullptr) return;
    playback_.age += Time::Delta();
    // An endless effect stopped at age 2 with a lingering of 0.5 ends at 2.5.
    if (playback_.age >= std::min(playing_->length, playback_.stopAge + playing_->lingering)) {
        playing_ = nullptr;
    } else if (playing_->leavesTrail && playback_.trail.IsDue(playback_.age)) {
        playback_.trail.Record(playback_.age, Owner().Position());
    }
}

void ParticleEffect::Paint(render::Canvas3D& canvas, const render::Setting& setting) const {
    if (playing_ == nullptr) return;
    if (setting.closeUp) {
        // The trail is that of the window sliding over the screen, which is no movement within it.
        canvas.AddEffect(*playing_, {playback_.seed, playback_.age, playback_.stopAge}, setting.world);
    } else {
        canvas.AddEffect(*playing_, playback_, setting.world);
    }
}

}  // namespace gridhold
