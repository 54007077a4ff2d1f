/*
 * Checks how effects are shared out over a fixed number of channels, what music does through a
 * mute, a scene change and a missing clip, and how volumes come back in a later launch. The effect
 * tests read the channels through one helper, so a place in an expected list is a channel index.
 * The volume test makes two hosts of its own over one data folder, where the fixture tests use the
 * host they are given.
 */
#include "foundation/services/sound_manager.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;

SoundManager& AddSoundManager(int channels = 3) { return SceneRoot().AddChild("Sound").Add<SoundManager>(channels); }

// What each effect channel is playing.
std::vector<std::string> Heard(const SoundManager& sound) {
    std::vector<std::string> names;
    // An idle channel gives an empty string and keeps its place, so the list is as long as the
    // number of channels.
    for (const AudioSource* source : sound.sfxAudioSources) {
        names.push_back(source->IsPlaying() ? source->Clip()->name.substr(SoundManager::pathSfx.size()) : "");
    }
    return names;
}

using SoundManagerTest = EngineTest;

TEST(SoundFilesTest, EverySoundHasAFileOfItsOwnAndOfSaneLength) {
    std::set<std::string> files;
    const auto check = [&](std::string_view folder, std::string_view name, double shortest, double longest) {
        const SharedClip clip = AudioClip::Load(std::string(folder).append(name));
        // The assertion leaves only the lambda, so a clip that fails to load is reported and the
        // names after it are still checked.
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->length, shortest) << name;
        EXPECT_LE(clip->length, longest) << name;
        EXPECT_TRUE(files.insert(clip->file).second) << name << " is a copy of another sound";
    };
    for (const std::string_view name : SoundManager::nameBgm) check(SoundManager::pathBgm, name, 45, 180);
    for (const std::string_view name : SoundManager::nameSfx) {
        // A long effect would hold its channel while the fight asks for more.
        check(SoundManager::pathSfx, name, 0.05, name.starts_with("Game") ? 5 : 1);
    }
    // Each clip that passed added one entry, so equal counts mean that no listed sound lacks a
    // name in the two tables.
    EXPECT_EQ(Resources::List("Sounds").size(), files.size());
}

TEST_F(SoundManagerTest, EffectsSearchFromTheChannelUsedLastAndNeverInterrupt) {
    SoundManager& sound = AddSoundManager();
    sound.PlaySfx(SfxType::Click);
    // One second outlasts the click, so channel 0 is free again and the search starts there. The
    // four effects then get channels 0, 1 and 2, and the last click finds none free and is
    // dropped.
    host.RunFor(1);
    for (const SfxType type : {ShotSound(1), HitSound(4), SfxType::BlockDestroy, SfxType::Click}) sound.PlaySfx(type);
    EXPECT_THAT(Heard(sound), ElementsAre("Water_Shoot", "Ground_Hit", "BlockDestroy"));

    sound.StopSfx();
    host.RunFrame();
    // Channel 2 was used last, so GameOver goes there. The hit sounds for -1 and 8 take no
    // channel, and the click wraps round to 0, which leaves 1 empty.
    for (const SfxType type : {SfxType::GameOver, HitSound(-1), HitSound(8), SfxType::Click}) sound.PlaySfx(type);
    EXPECT_THAT(Heard(sound), ElementsAre("Click", "", "GameOver"));
}

TEST_F(SoundManagerTest, MusicLoopsThroughAMuteAndASceneChangeUntilStopped) {
    SoundManager& sound = AddSoundManager();
    sound.PlayBgm(StageMusic(3));
    sound.BgmMuteControl(true);
    Scenes::Add({"Next", [](Object& root) { root.AddChild("Sound").Add<SoundManager>(); }, {}});
    Scenes::Load("Next");
    host.RunFrame(600);
    // An assertion, because the lines below read through a reference to the first manager, which
    // has to outlive its scene.
    ASSERT_EQ(SoundManager::Instance(), &sound);
    EXPECT_TRUE(sound.bgmAudioSource->IsMuted());
    EXPECT_TRUE(sound.bgmAudioSource->IsPlaying());
    EXPECT_EQ(sound.bgmAudioSource->Clip()->name, "Sounds/Bgm/Bgm_Lighting");

    sound.StopBgm();
    EXPECT_FALSE(sound.bgmAudioSource->IsPlaying());
}

TEST_F(SoundManagerTest, MissingClipsLeaveTheMusicAloneAndTheChannelsIdle) {
    SoundManager& sound = AddSoundManager();
    sound.PlayBgm(BgmType::Bgm_Land);

    std::vector<std::string> errors;
    const std::filesystem::path shipped = Resources::Root().native();
    Resources::SetRoot(folder.Path());
    Log::SetListener([&](Log::Level, std::string_view line) { errors.emplace_back(line); });
    sound.PlayBgm(BgmType::Bgm_Fire);
    sound.PlayBgm(StageMusic(5));
    sound.PlaySfx(SfxType::Click);
    sound.PlaySfx(SfxType::Click);
    // The listener writes into a local vector and the root is global, so both are put back before
    // the test can end.
    Log::SetListener({});
    Resources::SetRoot(shipped);

    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("Bgm_Fire.ogg"), testing::HasSubstr("Click.ogg")));
    EXPECT_TRUE(sound.bgmAudioSource->IsPlaying());
    EXPECT_EQ(sound.bgmAudioSource->Clip()->name, "Sounds/Bgm/Bgm_Land");
    EXPECT_THAT(Heard(sound), ElementsAre("", "", ""));
}

TEST(SoundVolumeTest, StartsAtHalfAndComesBackAsSaved) {
    const TemporaryFolder folder;
    {
        // The inner scope ends this host before the next one opens the same folder. The later
        // launch finds 0.8 and not 0.1, since 0.1 was set after SaveVolume, and a saved 0 is not
        // mistaken for a missing value.
        const HeadlessHost host{Device{.dataFolder = folder.Path()}};
        SoundManager& sound = AddSoundManager();
        EXPECT_EQ(Prefs::GetFloat("bgmVolume"), 0.5f);
        EXPECT_EQ(sound.sfxVolume, 0.5f);
        sound.ChangeBgmVolume(0);
        sound.ChangeSfxVolume(0.8f);
        sound.SaveVolume();
        sound.ChangeSfxVolume(0.1f);
    }
    const HeadlessHost host{Device{.dataFolder = folder.Path()}};
    const SoundManager& sound = AddSoundManager();
    EXPECT_EQ(sound.bgmAudioSource->Volume(), 0);
    EXPECT_EQ(sound.sfxAudioSources.back()->Volume(), 0.8f);
}

}  // namespace
}  // namespace gridhold
