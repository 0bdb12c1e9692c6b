/*
 * Generates sounds from short YAML texts and judges the samples by pitch, peak, size and likeness,
 * and checks that mistakes are reported with their file. Scores are tested one step earlier, as
 * the list of notes that an arrangement yields. The last test goes through the sounds in the
 * game's default pack instead, so it needs a baked pack.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Pack.h"
#include "tests/support/TestWorld.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/SoundGenerator.h"

namespace Bake {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Wave Generate(const std::string& yaml) {
    // The folder has to outlive the job, which reads its source from there. The result is taken
    // from the job's outputs under the source's name with the extension changed.
    const Testing::TemporaryFolder folder;
    folder.Write("beep.yaml", "generator: sound\n" + yaml);
    Job job{folder.Path(), "beep.yaml"};
    GenerateSound(job);
    return Wave::Parse(AsText(job.Outputs().files.at("beep.wav")));
}

std::vector<Vec2> Hear(Wave wave) {
    Testing::TestWorld world;
    // The loopback is opened before anything plays, so that Render can fetch the mix as samples.
    Service<Audio>().OpenLoopback();
    Service<Audio>().PlayOneShot(std::make_shared<AudioClip>(std::move(wave)));
    world.Step();
    return Service<Audio>().Render(0.5f);
}

TEST(Synthesiser, ANoteSoundsAtItsPitchAndPeak) {
    const auto samples = Generate("peak: -6\nlayers: [{notes: C#5, hold: 2, release: 0.1}]").Samples();
    int cycles = 0;
    // Counts upward crossings of zero, one for each cycle. C#5 is 554.37 Hz, so 554 of them mean
    // one second of sound.
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 554, 1);
    // A peak of -6 dB is 10^(-6/20) = 0.501 of full scale, and 0.501 * 32767 is about 16420.
    EXPECT_NEAR(std::ranges::max(samples), 16400, 400);
}

TEST(Synthesiser, APatternFollowsTheChordsOfItsSection) {
    const Synth::Song song{.tempo = 120, .sections = {{"verse", {"A2 A4 E5", "A1 A3 E4"}}}, .form = {"verse", "verse"}};
    std::string played;
    // The play list ". a" rests through the first verse. At tempo 120 a beat lasts 0.5 s and the
    // verse takes two bars of four beats, so the second verse starts at 4 s.
    for (const Synth::Note& note : song.Arrange({{"a", "0' - . c"}}, ". a", 4))
        played += fmt::format("{:.0f} Hz at {} for {:.2f}, ", note.frequency, note.time, note.hold);
    // In the first bar "0'" is the chord's lowest note, A2, raised an octave to 220 Hz, and "-"
    // holds it for a second beat: 2 * 0.5 - 0.05 = 0.95. After the rest, "c" plays the other two
    // notes on the fourth beat, at 4 + 3 * 0.5 = 5.5.
    EXPECT_EQ(played, "220 Hz at 4 for 0.95, 440 Hz at 5.5 for 0.45, 659 Hz at 5.5 for 0.45, "
                      "110 Hz at 6 for 0.95, 220 Hz at 7.5 for 0.45, 330 Hz at 7.5 for 0.45, ");
}

TEST(Synthesiser, ACompressedSoundPlaysLikeThePlainOne) {
    const std::string sound =
        "stereo: true\nlayers: [{notes: A3, decay: 0.4, pan: -0.8}, {notes: E5, decay: 0.2, pan: 0.8}]\n";
    const Wave plain = Generate(sound), compressed = Generate(sound + "compress: true");
    EXPECT_EQ(compressed.frames, plain.frames);
    EXPECT_LT(compressed.data.size() * 3, plain.data.size());

    const auto expected = Hear(plain), heard = Hear(compressed);
    float signal = 0.f, error = 0.f;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        signal += SqrMagnitude(expected[i]);
        error += SqrMagnitude(expected[i] - heard[i]);
    }
    // The energy of the difference must stay below a 3000th of the signal's, about 35 dB down.
    // Silence on both sides fails too, as 0 is not less than 0.
    EXPECT_LT(error * 3000.f, signal);
}

TEST(Synthesiser, AMistakeIsReportedWithItsFile) {
    // Misspelt keys must be refused rather than ignored, and so must values that only clash with
    // others: note '3' of a chord of two, or three steps in a bar that needs more.
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [{notes: H4}]", "H4"},
        {"layers: [{play: tuba}]", "tuba"},
        {"layers: [{decy: 1}]", "decy"},
        {"lenght: 2\nlayers: []", "lenght"},
        {"layers: []", "silent"},
        {"layers: [{notes: '3', chord: C3 E3}]", "no note 3"},
        {"sections: {a: [C3]}\nform: [a]\nlayers: [{plays: p, patterns: {p: x . x}}]", "do not fill"},
        {"loop: true\ncompress: true\nlayers: [{pitch: 100}]", "cannot loop"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { Generate(yaml); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("beep.yaml"), HasSubstr(message))));
}

TEST(GameSounds, NoneClipsAndEachJoinsItsOwnStartWithoutAClick) {
    const Pack pack{Pack::DefaultPath()};
    int checked = 0;
    for (const auto& [name, bytes] : pack.GetEntries()) {
        if (!name.ends_with(".wav"))
            continue;
        const Wave wave = Wave::Parse(AsText(bytes));
        const auto samples = wave.Samples();
        // The index wraps round, so a triple that starts at one of the last two samples runs on
        // into the beginning, as a looping sound does.
        const auto at = [&samples](std::size_t i) { return int{samples[i % samples.size()]}; };
        // A click is a kink: the wave bends more sharply at the joint than anywhere else.
        const auto bend = [&at](std::size_t i) { return std::abs(at(i) - 2 * at(i + 1) + at(i + 2)); };
        int sharpest = 0, loudest = 0;
        for (std::size_t i = 0; i + 2 < samples.size(); ++i) {
            sharpest = std::max(sharpest, bend(i));
            loudest = std::max(loudest, std::abs(at(i)));
        }
        EXPECT_LT(loudest, 30000) << name;
        // Just two triples span the joint, those that start at the last sample but one and at the
        // last. The limit is the sound's own sharpest bend, so a harsh sound may join harshly.
        EXPECT_LE(std::max(bend(samples.size() - 2), bend(samples.size() - 1)), sharpest) << name;
        ++checked;
    }
    // Guards against a pack without sounds, with which the loop would check nothing.
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace Bake
