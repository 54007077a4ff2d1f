/*
 * Each started sound is kept as a voice, through which the output is told of changes, and an end
 * time, which alone decides whether it still plays. Start makes such a pair for the main clip and
 * for one-shots alike, and SendVolume passes a new volume to them all. Stopping clears the pair
 * whether or not there is an output.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace gridhold {

bool AudioSource::Playing::IsOver() const { return Time::Real() >= endsAt; }

void AudioSource::Playing::SetVolume(float volume) const {
    if (voice != Voice::None && AudioOutput::Exists()) AudioOutput::Get().SetVolume(voice, volume);
}

void AudioSource::Playing::Stop() {
    if (voice != Voice::None && AudioOutput::Exists()) AudioOutput::Get().Stop(voice);
    *this = {};
}

void AudioSource::SetClip(SharedClip clip) {
    main_.Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SendVolume();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    SendVolume();
}

void AudioSource::Play() {
    main_.Stop();
    main_ = Start(clip_, loop);
}

void AudioSource::PlayOneShot(const SharedClip& clip) {
    // Ended shots are swept out only here and in Stop, so the list stays short.
    std::erase_if(oneShots_, [](const Playing& shot) { return shot.IsOver(); });
    oneShots_.push_back(Start(clip, false));
}

void AudioSource::Stop() {
    main_.Stop();
    for (Playing& shot : oneShots_) shot.Stop();
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return !main_.IsOver() || !std::ranges::all_of(oneShots_, &Playing::IsOver); }

AudioSource::Playing AudioSource::Start(const SharedClip& clip, bool looping) const {
    if (!clip || !IsLive()) return {};
    // A loop ends at infinity, so it plays until stopped.
    return {AudioOutput::Exists() ? AudioOutput::Get().Play(clip, HeardVolume(), looping) : Voice::None,
            looping ? std::numeric_limits<double>::infinity() : Time::Real() + clip->length};
}

void AudioSource::SendVolume() const {
    main_.SetVolume(HeardVolume());
    for (const Playing& shot : oneShots_) shot.SetVolume(HeardVolume());
}

}  // namespace gridhold
