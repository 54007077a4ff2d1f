// Where sounds go to be heard. A host with a sound device keeps one alive; without one the game runs just the same,
// in silence, because nothing that the game can see is ever read back from here.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/service.h"

namespace gridhold {

// One playing of a clip. Never reused, so it is harmless to name one that has ended.
enum class Voice : std::uint64_t { None };

class AudioOutput : public Service<AudioOutput> {
public:
    virtual ~AudioOutput() = default;

    // Volumes run from 0 to 1.
    virtual Voice Play(const SharedClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace gridhold
