/*
 * Follows sound from a clip's stored length, through the playing state of an AudioSource, to the
 * samples that leave the mixer. Playing state is checked against time that the host advances,
 * while loudness is measured by letting SDL write to a file in real time. The limiter is tested by
 * itself on plain sample buffers.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/mixer_output.h"
#include "engine/audio/ogg.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace gridhold {
namespace {

constexpr std::string_view kTrack = "Sounds/Bgm/Bgm_Water";
constexpr std::string_view kEffect = "Sounds/Sfx/SpecialAttack";

class AudioTest : public EngineTest {
protected:
    // The environment belongs to the whole process, so a driver chosen here would otherwise carry
    // over into later tests.
    ~AudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // The loudest sample that the real mixer puts out in a third of a second after `play`.
    float PeakAfter(const std::function<void()>& play) {
        // Stereo floats at 44100 to the second: 14700 frames, or 117600 bytes.
        constexpr std::size_t kBytes = 44100 / 3 * 2 * sizeof(float);
        const std::filesystem::path recording = folder.Path() / "recording.raw";
        // Both variables must be set before the output is opened, because SDL reads them when it
        // picks and opens its device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        std::unique_ptr<AudioOutput> output = OpenMixerOutput();
        play();
        // Counted from the size after `play`, so that what was written earlier does not shorten
        // the wait.
        const std::size_t enough = std::filesystem::file_size(recording) + kBytes;
        while (std::filesystem::file_size(recording) < enough)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Closes the device, and with it the recording, before the file is read.
        output.reset();

        const std::string bytes = *ReadFile(recording);
        // Looks at the last two thirds of the stretch, 19600 samples, as its beginning may still
        // hold sound mixed before `play` took effect. The window ends at `enough`, not at the end
        // of the file, which may have grown further.
        std::vector<float> samples(kBytes / sizeof(float) * 2 / 3);
        const std::size_t size = samples.size() * sizeof(float);
        std::memcpy(samples.data(), bytes.data() + enough - size, size);
        return std::ranges::max(samples);
    }

    AudioSource& source = SceneRoot().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, LengthComesFromTheHeadersAndADamagedFileHasNone) {
    const SharedClip clip = AudioClip::Load(kTrack);
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length, 64);  // 32 bars at 120 to the minute

    const std::string_view file = clip->file;
    // The cuts run from an empty file to one that lacks a single byte, so a length is given for a
    // complete file or not at all.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{27}, std::size_t{58}, file.size() / 2, file.size() - 1}) {
        EXPECT_FALSE(OggLength(file.substr(0, size))) << size;
    }
    EXPECT_FALSE(OggLength(file.substr(1)));
}

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthInRealTimeEvenPausedAndMuted) {
    const SharedClip clip = AudioClip::Load(kEffect);
    Time::SetScale(0);
    source.SetMuted(true);
    source.SetClip(clip);
    source.Play();
    host.RunFor(clip->length - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    host.RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(clip);
    EXPECT_TRUE(source.IsPlaying());
    // One frame longer than the clip has to end it just as many short ones do.
    host.RunFrame(clip->length + 0.05);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    host.RunFrame(3600);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, NoDeviceMeansNoOutput) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(OpenMixerOutput());
    EXPECT_FALSE(AudioOutput::Exists());
}

TEST_F(AudioTest, TheMixerSoundsStreamsAndEffectsUntilMutedOrStopped) {
    // Looping lets a short effect sound through the whole measured stretch.
    source.loop = true;
    for (const std::string_view name : {kTrack, kEffect}) {
        SCOPED_TRACE(name);
        source.SetClip(AudioClip::Load(name));
        // Undoes the mute that the previous round ended with.
        source.SetMuted(false);
        EXPECT_GT(PeakAfter([&] { source.Play(); }), 0.02f);
        EXPECT_EQ(PeakAfter([&] { source.Play(), source.Stop(); }), 0);
        EXPECT_EQ(PeakAfter([&] { source.Play(), source.SetMuted(true); }), 0);
    }
}

TEST(LimiterTest, HoldsALoudMixUnderFullScaleAndThenLetsGo) {
    Limiter limiter;
    std::vector<float> loud(2000);
    for (std::size_t i = 0; i < loud.size(); ++i) loud[i] = 3 * std::sin(static_cast<float>(i) / 20);
    limiter.Process(loud);
    EXPECT_THAT(loud, testing::Each(testing::FloatNear(0, 1)));
    // Guards against a limiter that passes the check above by merely making everything very quiet.
    EXPECT_GT(std::ranges::max(loud), 0.9f);

    // The same limiter goes on from the gain it had reached. The last sample must be exactly 0.5,
    // so the gain has to return fully to 1.
    std::vector<float> quiet(2 * 44100, 0.5f);
    limiter.Process(quiet);
    EXPECT_EQ(quiet.back(), 0.5f);
}

}  // namespace
}  // namespace gridhold
