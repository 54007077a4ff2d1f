/*
 * Plays clips through SDL_mixer by one of two routes, chosen by length: a single music stream, or
 * one of a fixed set of channels fed with decoded chunks. Both routes hand out numbers from the
 * same counter, and SetVolume and Stop look a voice up in the stream and in the channel records.
 * The finished mix passes through the limiter on the device's thread. OpenMixerOutput must have
 * opened the device before a MixerOutput is made, and the destructor closes it again.
 */
#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace gridhold {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr double kStreamedFromSeconds = 10;
// Copies of a clip that start closer together than this are heard as one sound, only much too loud.
constexpr Uint64 kUnisonMilliseconds = 30;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// The reader points at the clip's own bytes without copying them, so the clip must outlive
// whatever reads from it.
SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.file.data(), static_cast<int>(clip.file.size()));
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        Mix_AllocateChannels(kChannels);
        // The mixer keeps this address, so the object must stay where it was built until the
        // destructor unhooks it.
        Mix_SetPostMix(Limit, &limiter_);
    }

    ~MixerOutput() override {
        // The order matters. The hook goes first, so that the device's thread no longer uses the
        // limiter; then music and chunks are freed while the mixer is still open. Left to the
        // members' own destructors, they would be freed after it had closed.
        Mix_SetPostMix(nullptr, nullptr);
        stream_.music.reset();
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const SharedClip& clip, float volume, bool loop) override {
        const int repeats = loop ? kForever : 0;
        return clip->length >= kStreamedFromSeconds ? PlayStream(clip, volume, repeats)
                                                    : PlayChunk(*clip, volume, repeats);
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == stream_.voice) Mix_VolumeMusic(MixerVolume(volume));
        // The record of a sound that has ended stays until its channel is used again. Until then
        // this changes only an idle channel, and PlayChunk sets the volume afresh.
        if (const int channel = ChannelOf(voice); channel < kChannels) Mix_Volume(channel, MixerVolume(volume));
    }

    void Stop(Voice voice) override {
        // Freeing the music also halts it.
        if (voice == stream_.voice) stream_.music.reset();
        if (const int channel = ChannelOf(voice); channel < kChannels) Mix_HaltChannel(channel);
    }

private:
    struct Stream {
        Voice voice = Voice::None;
        SharedClip clip;  // The mixer reads from its bytes for as long as the music lives.
        Music music;
    };

    struct Channel {
        Voice voice = Voice::None;
        const Mix_Chunk* chunk = nullptr;
        Uint64 startedAt = 0;
    };

    // Runs on the device's thread, which alone touches the limiter.
    static void Limit(void* limiter, Uint8* bytes, int size) {
        // `size` counts bytes: 1024 stereo frames arrive as 8192 bytes, or 2048 floats. The cast
        // relies on the device having been opened as AUDIO_F32SYS with no changes allowed.
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    Voice PlayStream(const SharedClip& clip, float volume, int repeats) {
        // The old music must go before the assignment below, which replaces `clip` before `music`
        // and could release bytes that the old music still reads.
        stream_.music.reset();
        stream_ = {NextVoice(), clip, Music(Mix_LoadMUSType_RW(Reader(*clip), MUS_OGG, SDL_TRUE))};
        Mix_VolumeMusic(MixerVolume(volume));
        if (!stream_.music || Mix_PlayMusic(stream_.music.get(), repeats) != 0) {
            Log::Error("{}: {}", clip->name, Mix_GetError());
        }
        return stream_.voice;
    }

    Voice PlayChunk(const AudioClip& clip, float volume, int repeats) {
        Mix_Chunk* chunk = Decoded(clip);
        const int channel = Mix_GroupAvailable(-1);
        // With all channels busy the sound is dropped. A loop is exempt from the unison test,
        // because a dropped one would stay silent for good, not just for one short sound.
        if (!chunk || channel < 0 || (repeats == 0 && HasJustStarted(chunk))) return Voice::None;
        // Set before playing, or the sound could begin at the volume of the channel's previous
        // one.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk, repeats);
        channels_[channel] = {NextVoice(), chunk, SDL_GetTicks64()};
        return channels_[channel].voice;
    }

    Mix_Chunk* Decoded(const AudioClip& clip) {
        // A clip that fails to decode leaves a null entry, so it is tried and logged only once.
        // The name is the key: clips of the same name share one chunk.
        const auto [entry, isNew] = chunks_.try_emplace(clip.name);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV_RW(Reader(clip), SDL_TRUE));
            if (!entry->second) Log::Error("{}: {}", clip.name, Mix_GetError());
        }
        return entry->second.get();
    }

    bool HasJustStarted(const Mix_Chunk* chunk) const {
        const Uint64 now = SDL_GetTicks64();
        for (int i = 0; i < kChannels; ++i) {
            const Channel& channel = channels_[i];
            // If a copy started at 100 ms, another at 120 is refused and one at 130 plays. A copy
            // that has been halted no longer counts.
            if (channel.chunk == chunk && now - channel.startedAt < kUnisonMilliseconds && Mix_Playing(i)) return true;
        }
        return false;
    }

    // kChannels when the voice is on none.
    int ChannelOf(Voice voice) const {
        return static_cast<int>(std::ranges::find(channels_, voice, &Channel::voice) - channels_.begin());
    }

    // Counts before use, so the first voice is 1 and 0 remains Voice::None.
    Voice NextVoice() { return Voice{++voicesStarted_}; }

    Limiter limiter_;
    Stream stream_;
    std::map<std::string, Chunk> chunks_;
    std::array<Channel, kChannels> channels_;
    std::uint64_t voicesStarted_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenMixerOutput() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no sound card the driver lists no device, and opening its default one anyway only fills the terminal
    // with the sound library's complaints.
    if (hasDriver && SDL_GetNumAudioDevices(0) == 0) {
        Log::Info("No sound: {} lists no output device", SDL_GetCurrentAudioDriver());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Mixed in floats whatever the device takes, so that a sum over full scale reaches the limiter undamaged.
    if (hasDriver && Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        // From here the destructor shuts the audio subsystem down; the other ways out do it
        // themselves.
        return std::make_unique<MixerOutput>();
    }
    Log::Info("No sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace gridhold
