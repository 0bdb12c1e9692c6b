#include "engine/audio/Audio.h"
#include "tests/game/driving/car/TestDrive.h"

namespace Testing {
namespace {

using namespace Engine;

struct Heard {
    float level = 0.f;  ///< Root mean square.
    float peak = 0.f;
    float frequency = 0.f;  ///< The mean of the low notes, in hertz.
};

/// What the chase camera hears while the car is held at one speed.
Heard Listen(TestDrive& drive, float kmh, Held buttons) {
    std::vector<Vec2> samples;
    const auto record = [&] {
        drive.car->rigid->SetVelocity({0.f, 0.f, kmh / 3.6f});
        std::ranges::copy(Service<Audio>().Render(FrameSeconds), std::back_inserter(samples));
        return false;
    };
    drive.Hold(buttons, 1.f, record);
    samples.clear();
    drive.Hold(buttons, 1.f, record);

    // A wave's slope grows with its frequency. Two smoothing stages keep the hiss out of that measure.
    Heard heard;
    float smooth = 0.f, smoother = 0.f, power = 0.f, lowPower = 0.f, slopePower = 0.f;
    for (const Vec2& sample : samples) {
        smooth += 0.2f * (sample.x - smooth);
        const float slope = 0.2f * (smooth - smoother);
        smoother += slope;
        power += sample.x * sample.x;
        lowPower += smoother * smoother;
        slopePower += slope * slope;
        heard.peak = std::max(heard.peak, std::abs(sample.x));
    }
    heard.level = std::sqrt(power / static_cast<float>(samples.size()));
    heard.frequency = std::sqrt(slopePower / lowPower) * Audio::LoopbackRate / (2.f * Pi);
    return heard;
}

TEST(CarSound, TheEngineRisesInPitchWithTheRevsAndFallsSilentWhenKilled) {
    for (const char* name : {"pipit", "rumbler", "ionara"}) {
        SCOPED_TRACE(name);
        TestDrive drive{name};
        Service<Audio>().OpenLoopback();
        drive.world.Instantiate("{position: [0, 2, -6], components: {AudioListener: }}", &drive.car->GetTransform());
        const Heard idling = Listen(drive, 0.f, {});

        // Both ends of second gear.
        const float low = 0.85f * drive.car->targetSpeedForGear[0], high = 0.95f * drive.car->targetSpeedForGear[1];
        drive.Launch(high);
        const Heard highRevs = Listen(drive, high, {.gas = true});
        const Heard lowRevs = Listen(drive, low, {.gas = true});
        ASSERT_EQ(drive.car->currentGear, 1);
        EXPECT_GT(highRevs.frequency, 1.2f * lowRevs.frequency);
        EXPECT_GT(idling.level, 0.005f);
        EXPECT_GT(highRevs.level, idling.level);
        EXPECT_LT(highRevs.peak, 0.95f);

        drive.car->KillEngine();
        drive.Launch(0.f);
        EXPECT_LT(Listen(drive, 0.f, {.handbrake = true}).level, 0.001f);
    }
}

}  // namespace
}  // namespace Testing
