/*
 * Puts cars on a test ground through `TestDrive`, drives them with scripted pedals, and checks
 * what the car, its parts and its dashboard do. A test launches the car at a chosen speed and
 * place, holds controls for some seconds, and reads the state left behind. A callback given to
 * `Hold` runs as the time passes and ends the hold early by returning true; one that returns false
 * only watches. Since the checks read the car as the last hold left it, the order and length of
 * the holds are part of what is tested.
 */
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Text.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/car/VCT_Dashboard.h"
#include "game/driving/car/VCT_Light.h"
#include "game/driving/car/VCT_Skidmarks.h"
#include "game/driving/car/VCT_WheelCollider.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/progression/GameEnums.h"
#include "tests/game/driving/car/TestDrive.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace QOR::ZEPHON;
using testing::ElementsAre;

// The test ground's obstacles.
constexpr float SlopeX = -1000.f, KerbX = -1050.f, WallX = -1100.f, RampX = -1150.f, GrassX = -1300.f;

// Looks the part up by its path below the car, such as "Chassis/Body". The result is dereferenced
// at once, so both the object and a component of type `T` on it must exist.
template <class T>
T& PartOf(const TestDrive& drive, std::string_view path) {
    return *drive.car->GetTransform().Find(path)->GetComponent<T>();
}

// The three drives share one car: parked on the slope, then launched at the kerb, then at the
// ramp. `Launch` gives a fresh start, so one part does not depend on where the last one ended.
TEST(Car, HoldsOnASlopeAndTakesAKerbAndARamp) {
    for (const char* name : {"solenne", "pipit", "tuskar"}) {
        SCOPED_TRACE(name);
        TestDrive drive{name};
        drive.NewCar({}, {SlopeX, 10.6f, 0.f}, Euler(-15.f, 0.f, 0.f));
        // Two seconds let the suspension settle, so that the creep measured over the next five is
        // not the car sinking onto its springs.
        drive.Hold({.handbrake = true}, 2.f);
        const Vec3 parked = drive.Position();
        drive.Hold({.handbrake = true}, 5.f);
        EXPECT_LT(glm::distance(drive.Position(), parked), 0.002f);
        drive.Hold({.gas = true}, 2.f);
        EXPECT_GT(drive.Position().y, parked.y + 0.5f) << "it pulls away uphill";

        // 60 km/h is 16.7 m/s, so the 10 m to the kerb take about 0.6 s and the rest of the 2 s
        // lets the car settle on it. A car at rest on flat ground has a height near 0, so 0.15 is
        // the kerb's own height.
        drive.Launch(60.f, {KerbX, 0.f, -10.f});
        drive.Hold({}, 2.f);
        EXPECT_NEAR(drive.Position().y, 0.15f, 0.02f);
        EXPECT_GT(drive.Kmh(), 50.f);

        drive.Launch(120.f, {RampX, 0.f, -15.f});
        // Ends as soon as the car is above 4 m, so the next check sees it in the air. Should it
        // never get that high, the hold runs out after 2 s and the wheel check is made wherever
        // the car is by then.
        drive.Hold({.gas = true}, 2.f, [&] { return drive.Position().y > 4.f; });
        EXPECT_EQ(drive.car->groundedWheels, 0);
        drive.Hold({.gas = true}, 3.f);
        EXPECT_EQ(drive.car->groundedWheels, 4);
        EXPECT_GT(drive.Kmh(), 110.f);
    }
}

TEST(Car, DrivesWithOneGearAndCorrectsNone) {
    for (const int gears : {1, 0}) {
        TestDrive drive{"wisp"};
        // Both cases must end at one gear: a count of 1 is kept, and 0 is raised to 1 while the
        // car runs.
        drive.car->totalGears = gears;
        drive.Hold({.gas = true}, 6.f);
        EXPECT_EQ(drive.car->totalGears, 1);
        EXPECT_GT(drive.Kmh(), 100.f);
    }
}

TEST(Car, GoesNowhereWithoutItsEngineOrOutOfControl) {
    TestDrive drive{"pipit"};
    drive.car->KillOrStartEngine();
    drive.Hold({.gas = true}, 2.f);
    // The same call that stopped the engine starts it again. Starting takes time: the throttle
    // held for 0.9 s must still move nothing, while 2 s more must bring over 20 km/h. The check in
    // between covers the stopped engine too, as any speed gained then would still show.
    drive.car->KillOrStartEngine();
    drive.Hold({.gas = true}, 0.9f);
    EXPECT_LT(drive.Kmh(), 0.1f);
    drive.Hold({.gas = true}, 2.f);
    EXPECT_GT(drive.Kmh(), 20.f);

    // The car is moving at over 20 km/h here, so the last check shows that a car without control
    // is brought to a stop, not merely that it fails to start.
    drive.car->canControl = false;
    drive.world.Run(6.);
    EXPECT_LT(drive.Kmh(), 0.1f);
}

TEST(Car, NitrousPushesRunsOutAndComesBackAfterAPause) {
    TestDrive drive{"pipit"};
    // Both runs start from 80 km/h and last 2 s under throttle, so the difference between their
    // gains is the nitrous alone.
    const auto gain = [&](bool nitrous) {
        drive.Launch(80.f);
        drive.Hold({.gas = true, .nitrous = nitrous}, 2.f);
        return drive.Kmh() - 80.f;
    };
    const float plain = gain(false);
    EXPECT_GT(gain(true), 1.7f * plain);

    // `Hold` returns the seconds it lasted. Less than 6 means that the callback ended it, so the
    // nitrous did run down to 5 or below.
    EXPECT_LT(drive.Hold({.gas = true, .nitrous = true}, 6.f, [&] { return drive.car->NoS <= 5.f; }), 6.f);
    // Just short of 3 s without nitrous, nothing may have come back yet. The 8 s after that must
    // fill it to exactly 100, which also shows that refilling stops there.
    drive.Hold({}, 2.9f);
    EXPECT_LE(drive.car->NoS, 5.f);
    drive.Hold({}, 8.f);
    EXPECT_EQ(drive.car->NoS, 100.f);
}

TEST(Car, IsDentedByACrashAndRepairedOnRequest) {
    TestDrive drive{"marlowe"};
    const MeshRenderer& body = PartOf<MeshRenderer>(drive, "Chassis/Body");
    // Holds on to the mesh that the body starts with. The crash must leave this one as it is, and
    // the repair must bring the body back to it.
    const std::shared_ptr<Mesh> shared = body.mesh;
    const Bounds intact = shared->GetBounds();
    int impacts = 0;
    drive.car->OnImpactEvent.AddListener(drive.car.Get(), [&] { ++impacts; });

    drive.car->repairNow = true;  // With nothing to repair, this must not wait for the crash.
    drive.Launch(90.f, {WallX, 0.f, -10.f});
    // Stops at the first impact, so that the sparks and the sound are checked while they are still
    // fresh.
    drive.Hold({}, 1.f, [&] { return impacts > 0; });
    EXPECT_TRUE(drive.car->contactSparkeList.at(0)->IsPlaying());
    EXPECT_TRUE(drive.car->audioManager->crashSound.at(0)->IsPlaying());
    drive.Hold({}, 2.f);
    EXPECT_FALSE(drive.car->repaired);
    // The nose must be pushed in by at least 2 cm, but by no more than `maximumDamage`.
    EXPECT_LT(body.mesh->GetBounds().max.z, intact.max.z - 0.02f);
    EXPECT_GE(body.mesh->GetBounds().max.z, intact.max.z - drive.car->maximumDamage);
    EXPECT_EQ(body.mesh->GetBounds().min.z, intact.min.z) << "the tail is untouched";
    EXPECT_EQ(shared->GetBounds().max, intact.max) << "so are other cars of the model";

    // The repair is a request that the car works off over the following frames and then clears
    // itself, hence the wait before both flags are checked.
    drive.car->repairNow = true;
    drive.Hold({}, 2.f);
    EXPECT_TRUE(drive.car->repaired && !drive.car->repairNow);
    // Compares the pointers, not the shapes: the repaired body uses the shared mesh again, not a
    // copy bent back into form.
    EXPECT_EQ(body.mesh, shared);
}

// The harder the crash, the louder and lower it sounds, the more and faster sparks it throws, and the longer the engine
// ducks under it. A touch is a quiet knock with a few sparks.
TEST(Car, CrashesAsHardAsItHits) {
    // What one crash sounds and looks like. `engine` is the engine's volume after the blow as a
    // share of that before it, so 0.6 means ducked to 60 percent.
    struct Heard {
        float volume, pitch, engine;
        int sparks;
    };
    const auto crash = [](float kmh) {
        TestDrive drive{"stingfly"};
        int impacts = 0;
        drive.car->OnImpactEvent.AddListener(drive.car.Get(), [&] { ++impacts; });
        // From 6 m away, 25 km/h (6.9 m/s) reaches the wall in under 0.9 s and 120 km/h in about
        // 0.2 s, both well within the 2 s limit below.
        drive.Launch(kmh, {WallX, 0.f, -6.f});
        // Read after the launch and before the impact, as the measure for the ducking.
        const float engineBefore = drive.car->audioManager->engineSoundOn->volume;
        drive.Hold({.gas = true}, 2.f, [&] { return impacts > 0; });
        // Gives the ducking a moment to take hold before the volumes are read.
        drive.Hold({.gas = true}, 0.1f);
        const AudioSource& sound = *drive.car->audioManager->crashSound.at(0);
        EXPECT_TRUE(sound.IsPlaying()) << kmh << " km/h";
        return Heard{sound.volume, sound.pitch, drive.car->audioManager->engineSoundOn->volume / engineBefore,
                     drive.car->contactSparkeList.at(0)->burst};
    };
    const Heard touch = crash(25.f), blow = crash(120.f);
    EXPECT_GT(blow.volume, 2.f * touch.volume);
    EXPECT_LT(blow.pitch, touch.pitch);
    EXPECT_GT(blow.sparks, 3 * touch.sparks);
    EXPECT_LT(blow.engine, 0.6f) << "the engine ducks under a hard crash";
    EXPECT_GT(touch.engine, 0.8f);
}

TEST(Wheels, GripSmokeAndSoundFollowTheSurface) {
    TestDrive drive{"stingfly"};
    const VCT_WheelCollider& wheel = *drive.car->RearLeftWheelCollider;
    const AudioSource& tyre = *drive.car->audioManager->wheelAudioSource_RL;
    // One flag per surface's emitter, in list order. The checks below expect the first for asphalt
    // and the third for the surface that follows it.
    const auto emitting = [&] {
        std::vector<bool> flags;
        for (const auto& emitter : wheel.allWheelParticles)
            flags.push_back(emitter->emitting);
        return flags;
    };
    // 80 km/h is 22 m/s, so the 0.45 s of handbrake below cover less than 10 m and end on the
    // asphalt; the 0.5 s after them carry the slide onto the next surface. Changing the speed, the
    // start or either time can move the checks to the wrong surface.
    drive.Launch(80.f, {GrassX, 0.f, -412.f});
    EXPECT_THAT(emitting(), ElementsAre(false, false, false, false, false));
    // Counted before the slide, so that only the marks it adds are judged.
    const int marks = FindFirst<VCT_Skidmarks>()->SegmentCount();

    drive.Hold({.handbrake = true}, 0.45f);
    const float asphaltGrip = wheel.wheelCollider->forwardFriction.stiffness;
    const auto asphaltSound = tyre.clip;
    EXPECT_THAT(emitting(), ElementsAre(true, false, false, false, false));
    EXPECT_TRUE(tyre.IsPlaying());
    EXPECT_GT(FindFirst<VCT_Skidmarks>()->SegmentCount(), marks + 8);

    drive.Hold({.handbrake = true}, 0.5f);
    EXPECT_THAT(emitting(), ElementsAre(false, false, true, false, false)) << "the asphalt's smoke has stopped";
    EXPECT_LT(wheel.wheelCollider->forwardFriction.stiffness, 0.7f * asphaltGrip);
    EXPECT_NE(tyre.clip, asphaltSound);

    // Cuts the friction list to one entry, which leaves the surface now under the wheel without
    // its own. The grip must go back to exactly the asphalt's value.
    wheel.GetComponent<VCT_QOR_WheelFrictionSurfaceData>()->surfaceFrictionData.resize(1);
    drive.Hold({}, 0.1f);
    EXPECT_EQ(wheel.wheelCollider->forwardFriction.stiffness, asphaltGrip) << "an unlisted surface takes nothing";
}

TEST(CarLights, FollowThePedalsTheGearAndTheSwitches) {
    TestDrive drive{"pipit"};
    const auto level = [&](const std::string& lamps) {
        return PartOf<VCT_Light>(drive, "Chassis/" + lamps).Intensity();
    };
    drive.car->lowBeamHeadLightsOn = true;
    drive.Launch(100.f);
    drive.Hold({.brake = true}, 0.5f);
    EXPECT_NEAR(level("BrakeLamps"), 1.f, 0.01f);
    EXPECT_NEAR(level("HeadLamps"), 0.6f, 0.01f);
    EXPECT_NEAR(level("ReverseLamps"), 0.f, 0.01f);
    // Long enough to stop from 100 km/h and then back away on the same pedal. The brake lamps drop
    // to 0.3 rather than going out, and the reverse lamps come on.
    drive.Hold({.brake = true}, 4.f);
    EXPECT_NEAR(level("BrakeLamps"), 0.3f, 0.01f) << "in reverse the brake pedal drives";
    EXPECT_NEAR(level("ReverseLamps"), 1.f, 0.01f);

    drive.car->indicatorsOn = VCT_CarControllerV3::IndicatorsOn::Left;
    int litFrames = 0;
    // Counts the frames in which the left side is lit. At 60 frames a second, 4 s are 240 frames,
    // and blinking half the time gives about 120. A right indicator that lights at all ends the
    // hold early, which leaves the count short.
    drive.Hold({}, 4.f, [&] {
        litFrames += level("LeftIndicators") > 0.5f;
        return level("RightIndicators") > 0.f;
    });
    EXPECT_NEAR(litFrames, 120, 10);
}

TEST(Dashboard, ShowsSpeedAndGearOfACarThatCameBeforeOrAfterIt) {
    TestDrive drive{"pipit"};
    // The display is made when the car already exists, which is the case of a car that came before
    // it. The paths in the scene text tie its fields to its own children.
    const auto display = drive.world
                             .Instantiate(R"(
components:
  VCT_DashboardInputs: {turboGauge: ./Turbo}
  VCT_UIDashboardDisplay: {KMHLabel: ./Speed, UnitsLabel: ./Units, GearLabel: ./Gear}
children:
  Speed: {components: {Text: }}
  Units: {components: {Text: }}
  Gear: {components: {Text: }}
  Turbo:
)")
                             .GetComponent<VCT_UIDashboardDisplay>();
    drive.Launch(80.f);
    // The three labels run together: speed "80", units "KM/H" and gear "3".
    EXPECT_EQ(display->KMHLabel->text + display->UnitsLabel->text + display->GearLabel->text, "80KM/H3");
    EXPECT_FALSE(display->GetComponent<VCT_DashboardInputs>()->turboGauge->IsActiveSelf());

    // Now the car is newer than the display, which must follow the new one. Braking from a
    // standstill puts it in reverse.
    drive.NewCar();
    drive.Hold({.brake = true}, 1.f);
    EXPECT_EQ(display->GearLabel->text, "R");
}

TEST(Car, PutOnAPoseStandsStillOnAllItsWheels) {
    // Poses on the flat and on the slope, a little above or below where the car rests.
    const std::pair<Vec3, Quat> poses[]{
        {{0.f, 0.5f, -40.f}, {}}, {{0.f, -0.1f, -80.f}, {}}, {{SlopeX, 11.f, 0.f}, Euler(-15.f, 0.f, 0.f)}};
    for (const char* name : {"solenne", "pipit", "tuskar"}) {
        TestDrive drive{name};
        for (const auto& [position, rotation] : poses) {
            SCOPED_TRACE(testing::Message() << name << " at " << position.x << ", " << position.y);
            drive.Hold({.handbrake = true}, 0.5f);
            drive.car->GetComponent<VornRepositionCarBehaviour>()->ForceRepositionCar(position, rotation,
                                                                                      ZoneType::CITY);
            // One frame only: the wheels must be on the ground straight away, without a drop onto
            // them.
            drive.Hold({.handbrake = true}, 1.f / 60.f);
            EXPECT_EQ(drive.car->groundedWheels, 4);
            float fastest = 0.f;
            // The comma expression notes the highest speed and then yields false, so the whole
            // second is watched and a brief jerk counts too.
            drive.Hold({.handbrake = true}, 1.f, [&] { return (fastest = std::max(fastest, drive.Kmh())), false; });
            EXPECT_LT(fastest, 0.5f);
        }
    }
}

TEST(Car, EveryRespawnLeavesItStandingStillWithItsWheelsStopped) {
    using Respawn = void (*)(VornRepositionCarBehaviour&);
    // Captureless lambdas convert to plain function pointers, so the three ways to respawn share
    // one table and one course of checks.
    const std::pair<const char*, Respawn> respawns[]{
        {"simple", [](VornRepositionCarBehaviour& tool) { tool.ZEPH1_ReSpawn(); }},
        {"to a safe pose",
         [](VornRepositionCarBehaviour& tool) {
             // `ASSERT_TRUE` returns from the function it stands in, so it works only where that
             // function returns void, and a failure here skips the respawn.
             ASSERT_TRUE(tool.reSpawnEnabled);
             tool.ReSpawn();
         }},
        {"to a challenge's start",
         [](VornRepositionCarBehaviour& tool) { tool.ForceRepositionCar({0.f, 0.f, 100.f}, {}, ZoneType::CITY); }},
    };
    for (const auto& [name, respawn] : respawns) {
        SCOPED_TRACE(name);
        TestDrive drive{"pipit"};
        // The fastest of the four wheels in either direction, so that one wheel left spinning is
        // enough to fail.
        const auto spin = [&] {
            float fastest = 0.f;
            for (const char* wheel : {"FL", "FR", "RL", "RR"})
                fastest = std::max(
                    fastest, std::abs(PartOf<WheelCollider>(drive, std::string("WheelColliders/") + wheel).Rpm()));
            return fastest;
        };
        drive.Hold({.gas = true}, 3.f);
        // Stuck on its belly with its wheels in the air, where the throttle spins them, and then let go.
        const Vec3 stuck = drive.Position() + Vec3{0.f, 1.f, 0.f};
        // Puts the car back in the air and takes its speed away whenever the hold calls it, so it
        // cannot fall or drive off while its wheels turn freely.
        const auto hang = [&] {
            drive.car->GetTransform().SetPositionAndRotation(stuck, {});
            drive.car->rigid->SetVelocity({});
            drive.car->rigid->SetAngularVelocity({});
            return false;
        };
        drive.Hold({.gas = true}, 2.f, hang);
        drive.Hold({}, 0.5f, hang);
        // Without wheels still spinning at this point, the checks after the respawn would prove
        // nothing.
        ASSERT_GT(spin(), 100.f);

        respawn(*drive.car->GetComponent<VornRepositionCarBehaviour>());
        float fastest = 0.f;
        drive.Hold({}, 3.f, [&] { return (fastest = std::max(fastest, drive.Kmh())), false; });
        EXPECT_LT(fastest, 0.5f);
        EXPECT_LT(spin(), 5.f);
    }
}

TEST(Car, TheSimpleRespawnPressedAgainWhereItDidNotHelpTakesTheCarToItsSpawnPoint) {
    TestDrive drive{"pipit"};
    auto& tool = *drive.car->GetComponent<VornRepositionCarBehaviour>();
    // Overturned out on the road, and upright again where it lay.
    drive.Launch(40.f, {0.f, 0.f, -100.f});
    drive.Hold({.brake = true}, 3.f, [&] { return drive.Kmh() < 1.f; });
    drive.car->GetTransform().SetPositionAndRotation(drive.Position() + Vec3{0.f, 1.5f, 0.f}, Euler(0.f, 0.f, 180.f));
    drive.Hold({}, 2.f);
    const Vec3 lay = drive.Position();
    tool.ZEPH1_ReSpawn();
    drive.Hold({}, 1.f);
    EXPECT_LT(drive.Tilt(), 5.f);
    EXPECT_LT(glm::distance(drive.Position(), lay), 3.f) << "where it lay";

    // Driven off, and pressed again far from there: upright where it is once more.
    drive.Hold({.gas = true}, 3.f);
    const Vec3 away = drive.Position();
    // The next press must come well away from the last one, or it would count as a second press in
    // the same place.
    ASSERT_GT(glm::distance(away, lay), 10.f);
    tool.ZEPH1_ReSpawn();
    drive.Hold({}, 1.f);
    EXPECT_LT(glm::distance(drive.Position(), away), 3.f);

    // Wedged against the wall, where standing it up again leaves it: a second press takes it to its spawn point.
    drive.Launch(30.f, {WallX, 0.f, -20.f});
    // At 30 km/h, 8.3 m/s, the 20 m to the wall take 2.4 s, and less under throttle, so the car is
    // pressed against it when the hold ends.
    drive.Hold({.gas = true}, 3.f);
    const Vec3 wedged = drive.Position();
    tool.ZEPH1_ReSpawn();
    // The throttle keeps it at the wall after the first press, so the second comes within 3 m of
    // where that was made.
    drive.Hold({.gas = true}, 3.f);
    ASSERT_LT(glm::distance(drive.Position(), wedged), 3.f) << "still against the wall";
    tool.ZEPH1_ReSpawn();
    drive.Hold({}, 1.f);
    // The car was created without a position of its own, so its spawn point is the origin.
    EXPECT_LT(glm::distance(drive.Position(), Vec3{}), 0.5f) << "at the spawn point";
}

TEST(Car, OverturnedComesBackUprightOnTheButtonAndFallenComesBackByItself) {
    TestDrive drive{"pipit"};
    auto& reposition = *drive.car->GetComponent<VornRepositionCarBehaviour>();
    drive.Hold({.gas = true}, 4.f);
    drive.Hold({.brake = true}, 3.f, [&] { return drive.Kmh() < 1.f; });
    const Vec3 driven = drive.Position();

    drive.car->GetTransform().SetPositionAndRotation(driven + Vec3{0.f, 2.f, 0.f}, Euler(0.f, 0.f, 180.f));
    drive.Hold({}, 3.f);
    // Makes sure that the car did not roll back onto its wheels by itself, which would leave the
    // respawn nothing to do.
    ASSERT_GT(drive.Tilt(), 120.f) << "it lies on its roof";
    EXPECT_TRUE(reposition.reSpawnEnabled);
    reposition.ReSpawn();
    drive.Hold({}, 2.f);
    EXPECT_LT(drive.Tilt(), 5.f);
    EXPECT_NEAR(drive.Position().y, 0.f, 0.1f);
    EXPECT_LT(glm::distance(drive.Position(), driven), 30.f) << "back on the road it came along";

    drive.Hold({.gas = true}, 3.f);
    // Drops the car 60 m below the road. Nothing calls a respawn after this, so its return within
    // 3 s is the component's own doing.
    drive.car->GetTransform().SetPosition(drive.Position() + Vec3{0.f, -60.f, 0.f});
    drive.Hold({}, 3.f);
    EXPECT_GT(drive.Position().y, -1.f) << "it is back above the ground";
    EXPECT_LT(drive.Tilt(), 5.f);
}

}  // namespace
}  // namespace Testing
