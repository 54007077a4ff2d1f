// The music and the sound effects of every scene: one music channel, a fixed number of effect channels, and the two
// volumes that the player sets. Add it to an object of its own; it keeps that object across scenes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace gridhold {

class SoundManager : public Single<SoundManager> {
public:
    // In the order of the attributes whose stages they accompany.
    enum class BgmType { Bgm_Fire, Bgm_Water, Bgm_Forest, Bgm_Lighting, Bgm_Land };

    enum class SfxType {
        Fire_Shoot,
        Fire_Hit,
        Water_Shoot,
        Water_Hit,
        Wind_Shoot,
        Wind_Hit,
        Lightning_Shoot,
        Lightning_Hit,
        Ground_Shoot,
        Ground_Hit,
        SpecialAttack,
        Click,
        GameClear,
        GameOver,
        PlaceBlock,
        BlockDestroy,
    };

    static constexpr std::string_view pathBgm = "Sounds/Bgm/";
    static constexpr std::string_view pathSfx = "Sounds/Sfx/";
    static constexpr auto nameBgm =
        std::to_array<std::string_view>({"Bgm_Fire", "Bgm_Water", "Bgm_Forest", "Bgm_Lighting", "Bgm_Land"});
    static constexpr auto nameSfx = std::to_array<std::string_view>(
        {"Fire_Shoot", "Fire_Hit", "Water_Shoot", "Water_Hit", "Wind_Shoot", "Wind_Hit", "Lightning_Shoot",
         "Lightning_Hit", "Ground_Shoot", "Ground_Hit", "SpecialAttack", "Click", "GameClear", "GameOver", "PlaceBlock",
         "BlockDestroy"});

    // tools/sound/measure.py checks the effects' levels against this many.
    static constexpr int kDefaultChannels = 24;

    explicit SoundManager(int effectChannels = kDefaultChannels) : channels(effectChannels) {}

    // Loops the track from its start. A track that cannot be loaded leaves the music as it was.
    void PlayBgm(BgmType bgmType);
    void StopBgm();
    // The music goes on unheard.
    void BgmMuteControl(bool isMute);

    // Dropped when every channel is busy.
    void PlaySfx(SfxType sfxType);
    void StopSfx();

    // Heard at once, but stored only by SaveVolume.
    void ChangeBgmVolume(float volume);
    void ChangeSfxVolume(float volume);
    void SaveVolume() const;

    // For reading; the operations above change them.
    float bgmVolume = 0;
    float sfxVolume = 0;
    AudioSource* bgmAudioSource = nullptr;
    std::vector<AudioSource*> sfxAudioSources;

private:
    void OnCreate() override;
    const SharedClip& SfxClip(std::string_view name);

    int channels;
    int channelIndex = 0;
    std::optional<std::uint64_t> clickedInFrame_;
    std::map<std::string_view, SharedClip> audioCipDic;
};

using BgmType = SoundManager::BgmType;
using SfxType = SoundManager::SfxType;

constexpr BgmType StageMusic(int att) { return static_cast<BgmType>(att); }
constexpr SfxType ShotSound(int att) { return static_cast<SfxType>(2 * att); }
constexpr SfxType HitSound(int att) { return static_cast<SfxType>(2 * att + 1); }

// Plays an effect if there is a SoundManager: a screen shown on its own has none.
void PlaySound(SfxType sfxType);

}  // namespace gridhold
