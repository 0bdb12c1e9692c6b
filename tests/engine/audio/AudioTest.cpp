/*
 * Plays a generated tone through the engine's audio and measures what comes out of a loopback
 * device, so that no sound card is needed. The fixture fills a test world with the tone and a
 * mixer; a test calls Ears to open the loopback, adds sources, and calls Listen, which steps the
 * world and renders it frame by frame. Tests that skip Ears check playback state, file errors and
 * parsing without that device, and the last one runs in a process of its own.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Register.h"
#include "tests/support/TestWorld.h"

#include <AL/alc.h>
#include <AL/efx.h>

#include <cstdlib>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// One second of a 441 Hz tone at half of full scale.
std::string ToneFile() {
    constexpr int Rate = 22050;
    std::string file;
    const auto put = [&file](int value, int size) {
        for (int i = 0; i < size; ++i)
            file.push_back(static_cast<char>(value >> (8 * i)));
    };
    file += "RIFF";
    // The RIFF length counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data header, then the samples.
    put(36 + 2 * Rate, 4);
    file += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {Rate, 4}, {2 * Rate, 4}, {2, 2}, {16, 2}})
        put(value, size);
    file += "data";
    put(2 * Rate, 4);
    // A period is 50 samples, and 22050 / 50 = 441. The file holds whole periods, so the tone
    // joins up with itself when it loops.
    for (int i = 0; i < Rate; ++i)
        put(RoundToInt(16384.f * std::sin(2.f * Pi * static_cast<float>(i % 50) / 50.f)), 2);
    return file;
}

class Sound : public testing::Test {
protected:
    struct Heard {
        Vec2 level;  ///< Root mean square, left and right.
        float frequency = 0.f;
    };

    Sound() {
        RegisterAudioClasses(world.Types());
        AddSound("tone.wav", ToneFile());
        world.AddDocument("mixer",
                          "{class: AudioMixer, groups: {Music: {exposed: MusicVolume}, Car: {exposed: CarVolume}}}");
    }

    void AddSound(std::string name, const std::string& file) {
        world.AddFile(std::move(name), {file.begin(), file.end()});
    }

    AudioSource& Source(const std::string& fields, Vec3 position = {}) {
        // The fields are pasted into a flow map after a comma. An empty string leaves a trailing
        // comma, which YAML allows.
        SceneObject& object =
            world.Instantiate("components: {AudioSource: {clip: tone, playOnAwake: true, " + fields + "}}");
        object.GetTransform().SetPosition(position);
        return *object.GetComponent<AudioSource>();
    }

    Transform& Ears() {
        Service<Audio>().OpenLoopback();
        return world.Instantiate("components: {AudioListener: }").GetTransform();
    }

    /// Lets a quarter of a second settle, and measures the next.
    Heard Listen(const std::function<void()>& eachFrame = [] {}) {
        constexpr int Frames = 15;
        std::vector<Vec2> samples;
        // The first 15 frames are rendered but not kept, so a change made just before the call has
        // time to take effect. Each call thus moves playback on by half a second, which the
        // one-shot test counts on.
        for (int frame = 0; frame < 2 * Frames; ++frame) {
            eachFrame();
            world.Step();
            const auto rendered = Service<Audio>().Render(Testing::FrameSeconds);
            if (frame >= Frames)
                samples.insert(samples.end(), rendered.begin(), rendered.end());
        }
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.level += samples[i] * samples[i];
            // Counts upward zero crossings on the left. Over a quarter of a second each one stands
            // for 4 Hz, so 220 of them read as 880.
            heard.frequency += samples[i - 1].x < 0.f && samples[i].x >= 0.f ? 4.f : 0.f;
        }
        heard.level = glm::sqrt(heard.level / static_cast<float>(samples.size()));
        return heard;
    }

    Testing::TestWorld world;
};

TEST_F(Sound, ASoundOnTheRightIsLouderOnTheRight) {
    Transform& ears = Ears();
    Source("loop: true, spatialBlend: 1", {4.f, 0.f, 0.f});
    const Vec2 facingForward = Listen().level;
    EXPECT_GT(facingForward.y, 3.f * facingForward.x);

    ears.SetEulerAngles({0.f, 180.f, 0.f});
    const Vec2 turnedRound = Listen().level;
    EXPECT_GT(turnedRound.x, 3.f * turnedRound.y);
}

TEST_F(Sound, HalvesWithEachDoublingOfDistanceBetweenItsLimits) {
    Ears();
    // Without dopplerLevel 0, the jumps between positions could be heard as speed.
    AudioSource& source =
        Source("loop: true, spatialBlend: 1, minDistance: 5, maxDistance: 20, dopplerLevel: 0", {0.f, 0.f, 1.f});
    const float near = Listen().level.x;
    ASSERT_GT(near, 0.1f);
    // The level goes as 5 / distance, with the distance held between 5 and 20: 10 gives 0.5, while
    // 20 and 300 both give 0.25. The reference, taken at 1, counts as 5.
    for (const auto& [distance, share] : {std::pair{5.f, 1.f}, {10.f, 0.5f}, {20.f, 0.25f}, {300.f, 0.25f}}) {
        source.GetTransform().SetPosition({0.f, 0.f, distance});
        EXPECT_NEAR(Listen().level.x / near, share, 0.01f) << distance;
    }
}

TEST_F(Sound, AMutedGroupIsSilentAndLeavesTheOthersAlone) {
    Ears();
    const AudioSource& source = Source("loop: true, output: 'mixer#Music'");
    const auto mixer = LoadAsset<AudioMixer>("mixer");
    const float full = Listen().level.x;

    // As a plain gain, -100 dB would be 0.00001. The comparison with zero is exact, so the group
    // has to be cut off completely while its source plays on.
    mixer->SetFloat("MusicVolume", -100.f);
    EXPECT_EQ(Listen().level, Vec2{});
    EXPECT_TRUE(source.IsPlaying());

    mixer->SetFloat("MusicVolume", -6.f);
    mixer->SetFloat("CarVolume", -100.f);
    // -6 dB is 10^(-6 / 20), about 0.5.
    EXPECT_NEAR(Listen().level.x / full, 0.5f, 0.01f);
    EXPECT_THROW(mixer->SetFloat("Typo", 0.f), std::invalid_argument);
}

TEST_F(Sound, PitchFollowsTheFieldAndTheSpeedOfApproach) {
    Ears();
    // The source stays within minDistance as it approaches, from 100 to about 83, so only its
    // pitch changes.
    AudioSource& source = Source("loop: true, spatialBlend: 1, minDistance: 100, pitch: 2", {0.f, 0.f, 100.f});
    EXPECT_NEAR(Listen().frequency, 882.f, 5.f);
    // A tenth of the speed of sound.
    const auto approach = [&] { source.GetTransform().Translate({0.f, 0.f, -34.3f / 60.f}); };
    // Approaching at a tenth of the speed of sound divides the frequency by 1 - 0.1, which gives
    // 980 Hz.
    EXPECT_NEAR(Listen(approach).frequency, 882.f / 0.9f, 8.f);
}

// The filter sits on the voice itself, so the mixer is asked for no sends to effect slots, which cost memory.
TEST_F(Sound, TheHighPassFilterTakesOutALowToneOnAMixerWithoutSends) {
    Ears();
    ALCint sends = -1;
    alcGetIntegerv(alcGetContextsDevice(alcGetCurrentContext()), ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    EXPECT_EQ(sends, 0);
    const AudioSource& source = Source("loop: true, pitch: 0.2");
    const float plain = Listen().level.x;
    source.GetSceneObject().AddComponent<AudioHighPassFilter>();
    EXPECT_LT(Listen().level.x, plain / 5.f);
}

TEST_F(Sound, EndsWithItsObjectWhileAOneShotPlaysOut) {
    Ears();
    const AudioSource& source = Source("loop: true");
    ASSERT_GT(Listen().level.x, 0.1f);
    Destroy(source.GetSceneObject());
    EXPECT_EQ(Listen().level, Vec2{});

    Service<Audio>().PlayOneShot(LoadAsset<AudioClip>("tone"));
    // The clip lasts one second. This call uses up its first half, the next measures from 0.75 to
    // 1 s, and the last from 1.25 to 1.5 s, after the end.
    Listen();
    EXPECT_GT(Listen().level.x, 0.1f);
    EXPECT_EQ(Listen().level, Vec2{});
}

TEST_F(Sound, KeepsRealTimeWithoutADevice) {
    // Game time stands still here, yet the clips have to advance.
    Time::SetTimeScale(0.f);
    const AudioSource& plain = Source("");
    const AudioSource& fast = Source("pitch: 2");
    const AudioSource& looping = Source("loop: true");
    AudioSource& paused = Source("");
    world.Run(0.4);
    paused.Pause();
    world.Run(0.5);
    // At 0.9 s the plain clip has a tenth left, the fast one ended at 0.5 s, and the paused one
    // waits at 0.4 s.
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    EXPECT_FALSE(paused.IsPlaying());

    paused.UnPause();
    world.Run(0.5);
    // At 1.4 s the looping clip is 0.4 s into its second pass, and the paused one has gone from
    // 0.4 to 0.9 s.
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.PlaybackTime(), 0.4f, 0.04f);
    EXPECT_NEAR(paused.PlaybackTime(), 0.9f, 0.04f);
}

TEST_F(Sound, AnotherClipEndsTheOldOne) {
    AddSound("other.wav", ToneFile());
    AudioSource& source = Source("loop: true");
    source.clip = LoadAsset<AudioClip>("other");
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string good = ToneFile();
    const auto changed = [&good](std::size_t at, std::string bytes) {
        return std::string{good}.replace(at, bytes.size(), bytes);
    };
    // Offsets into the header of ToneFile: 16 is the format length, 20 the tag, 22 the channels,
    // 24 the rate, 32 the bytes per frame and 40 the data length. Two zero bytes clear a rate of
    // 22050 or a length of 44100, as both fit in 16 bits. The last entry promises 44100 bytes of
    // samples and has 956.
    std::vector<std::string> damaged{changed(0, "JUNK"),  changed(16, "\xff\xff\xff\xff"),
                                     changed(20, "\x55"), changed(22, "\x07"),
                                     changed(24, {0, 0}), changed(32, {0, 0}),
                                     changed(40, {0, 0}), good.substr(0, 1000)};
    for (std::size_t length = 0; length < 48; ++length)
        damaged.push_back(good.substr(0, length));

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string name = "bad" + std::to_string(i) + ".wav";
        AddSound(name, damaged[i]);
        EXPECT_THAT([&] { LoadAsset<AudioClip>(name); }, ThrowsMessage<ContentError>(HasSubstr(name)));
    }
}

TEST(Wave, ReadsItsSamplesInPlaceWhileTheFileIsHeldAndCopiesThemOtherwise) {
    const auto file = std::make_shared<const std::string>(ToneFile());
    const Wave inPlace = Wave::Parse(*file, file);
    EXPECT_GE(inPlace.data.data(), file->data());
    EXPECT_LE(inPlace.data.data() + inPlace.data.size(), file->data() + file->size());
    // The file is gone once this has returned.
    const Wave copied = Wave::Parse(ToneFile());
    EXPECT_EQ(copied.Samples(), inPlace.Samples());
}

TEST(SoundDeathTest, WithoutASoundCardTheGameSaysSoOnceAndGoesOn) {
    // The library reads its choice of drivers once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        Testing::TestWorld world;
        Service<Audio>().OpenDevice();
        Service<Audio>().PlayOneShot(std::make_shared<AudioClip>(Wave::Parse(ToneFile())));
        world.Run(2.);
        // Ends the child without running destructors or exit handlers, so they can add nothing to
        // the output that is matched.
        std::_Exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "^[^\n]*No sound device[^\n]*\n$");
}

}  // namespace
}  // namespace Engine
