// Plays clips. Whether it is playing follows from the clips' lengths and real time, so it goes on through a pause and
// answers the same with or without a sound device. It never starts by itself, and stops when it is disabled.
#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace gridhold {

class AudioSource : public Component {
public:
    // Read by the next Play.
    bool loop = false;

    const SharedClip& Clip() const { return clip_; }
    // Stops the clip that it replaces.
    void SetClip(SharedClip clip);

    float Volume() const { return volume_; }
    // Clamps between 0 and 1.
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    // A muted source plays on unheard.
    void SetMuted(bool muted);

    // From the start, even when already playing. With no clip nothing plays.
    void Play();
    // Once, on top of whatever is playing.
    void PlayOneShot(const SharedClip& clip);
    void Stop();
    bool IsPlaying() const;

private:
    struct Playing {
        Voice voice = Voice::None;
        double endsAt = 0;

        bool IsOver() const;
        void SetVolume(float volume) const;
        void Stop();
    };

    void OnDisable() override { Stop(); }

    Playing Start(const SharedClip& clip, bool looping) const;
    float HeardVolume() const { return muted_ ? 0 : volume_; }
    void SendVolume() const;

    SharedClip clip_;
    float volume_ = 1;
    bool muted_ = false;
    Playing main_;
    std::vector<Playing> oneShots_;
};

}  // namespace gridhold
