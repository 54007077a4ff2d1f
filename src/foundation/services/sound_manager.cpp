/*
 * Plays music on one looping source and effects on a fixed set of channels. OnCreate builds the
 * sources and applies the saved volumes, so it has to run before the other methods. Volume changes
 * take effect at once but reach the preferences only through SaveVolume. Effect clips are cached
 * by name, while music is requested anew on each PlayBgm.
 */
#include "foundation/services/sound_manager.h"

#include <fmt/format.h>

#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace gridhold {
namespace {

constexpr const char* kBgmVolumeKey = "bgmVolume";
constexpr const char* kSfxVolumeKey = "sfxVolume";
constexpr float kDefaultVolume = 0.5f;

float LoadVolume(const char* key) {
    if (!Prefs::HasKey(key)) Prefs::SetFloat(key, kDefaultVolume);
    return Prefs::GetFloat(key, kDefaultVolume);
}

}  // namespace

void SoundManager::OnCreate() {
    KeepAcrossScenes(Owner());
    bgmAudioSource = &Owner().Add<AudioSource>();
    bgmAudioSource->loop = true;
    Object& sfxPlayer = Owner().AddChild("SfxPlayer");
    for (int i = 0; i < channels; ++i) sfxAudioSources.push_back(&sfxPlayer.Add<AudioSource>());
    ChangeBgmVolume(LoadVolume(kBgmVolumeKey));
    ChangeSfxVolume(LoadVolume(kSfxVolumeKey));
}

void SoundManager::PlayBgm(BgmType bgmType) {
    const auto index = static_cast<std::size_t>(bgmType);
    if (index >= nameBgm.size()) return;
    // If the clip cannot be loaded, the music that is playing goes on.
    if (SharedClip clip = AudioClip::Load(fmt::format("{}{}", pathBgm, nameBgm[index]))) {
        bgmAudioSource->SetClip(std::move(clip));
        bgmAudioSource->Play();
    }
}

void SoundManager::StopBgm() { bgmAudioSource->SetClip(nullptr); }

void SoundManager::BgmMuteControl(bool isMute) { bgmAudioSource->SetMuted(isMute); }

void SoundManager::PlaySfx(SfxType sfxType) {
    const auto index = static_cast<std::size_t>(sfxType);
    if (index >= nameSfx.size()) return;
    // A button and each handler that it runs may all ask for the click; one press is one sound.
    if (sfxType == SfxType::Click && std::exchange(clickedInFrame_, Time::Frame()) == Time::Frame()) return;
    // The search starts at the channel used last and wraps round: with 4 channels and channelIndex
    // 3, it tries 3, 0, 1, 2. When all are busy, the sound is dropped.
    for (int i = 0; i < channels; ++i) {
        const int candidate = (channelIndex + i) % channels;
        AudioSource& source = *sfxAudioSources[candidate];
        if (source.IsPlaying()) continue;
        channelIndex = candidate;
        source.SetClip(SfxClip(nameSfx[index]));
        source.Play();
        return;
    }
}

void SoundManager::StopSfx() {
    for (AudioSource* source : sfxAudioSources) source->Stop();
}

void SoundManager::ChangeBgmVolume(float volume) {
    bgmVolume = volume;
    bgmAudioSource->SetVolume(volume);
}

void SoundManager::ChangeSfxVolume(float volume) {
    sfxVolume = volume;
    for (AudioSource* source : sfxAudioSources) source->SetVolume(volume);
}

void SoundManager::SaveVolume() const {
    Prefs::SetFloat(kBgmVolumeKey, bgmVolume);
    Prefs::SetFloat(kSfxVolumeKey, sfxVolume);
    Prefs::Save();
}

const SharedClip& SoundManager::SfxClip(std::string_view name) {
    const auto [entry, isNew] = audioCipDic.try_emplace(name);
    if (isNew) entry->second = AudioClip::Load(fmt::format("{}{}", pathSfx, name));
    return entry->second;
}

void PlaySound(SfxType sfxType) {
    // Without a SoundManager the request is ignored, so callers need not check for one.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(sfxType);
}

}  // namespace gridhold
