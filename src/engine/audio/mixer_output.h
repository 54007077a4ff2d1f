// The output on the real sound device. Long clips stream, one at a time; short ones are decoded once and kept.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace gridhold {

// Sounds are heard for as long as the result lives. With no device it is null, and the game is silent.
std::unique_ptr<AudioOutput> OpenMixerOutput();

}  // namespace gridhold
