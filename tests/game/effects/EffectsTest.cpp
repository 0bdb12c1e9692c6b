/*
 * Runs the visual effects of cars, rewards, challenges, scenery and screens in a test world and
 * reads the resulting state: light values, particle positions and counts, angles, colours. Most
 * tests build a small scene from text, let a measured time pass and compare, so the run times are
 * tied to the durations and lifetimes in that text. The challenge tests need a whole game instead,
 * because their bursts are set off by events of a run's helper.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/effects/CarLightRay.h"
#include "game/driving/effects/Motion.h"
#include "game/driving/effects/RewardFX.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"
#include "tests/fixtures/GameContent.h"
#include "tests/fixtures/TestGame.h"
#include "tests/support/PhysicsKit.h"

namespace QOR::ZEPHON {
namespace {

using namespace Engine;

class Effects : public testing::Test {
protected:
    Testing::TestWorld world{Testing::GameContent()};
};

TEST_F(Effects, ACarEasesIntoTheShadeAndBackIntoTheSunOnceASunIsThere) {
    const Ref<CarLightRay> shading =
        world.Instantiate("components: {CarLightRay: {rayDistance: 100, layerMask: [Default]}}")
            .GetComponent<CarLightRay>();
    // There is no sun in the world yet, so the component has to get through a whole second without
    // a light to point at.
    world.Run(1.);
    EXPECT_FALSE(shading->lightOrigin);
    EXPECT_EQ(shading->lightValue, 0.f) << "no sun, no shading";

    // Low in the east, so that a wall to the east of the car casts it into shade.
    world.Instantiate("rotation: [20, -90, 0]\ncomponents: {QORLightSourceFinder: }");
    SceneObject& flare = world.Instantiate("components: {QORLightFlareFinder: , LensFlare: }");
    Testing::AddBlock({30.f, 0.f, 0.f}, {2.f, 60.f, 60.f});
    // The run gives the component time to find the sun and the flare, which came into the world
    // after it.
    world.Run(2.1);
    ASSERT_TRUE(shading->lightOrigin);
    ASSERT_TRUE(shading->flareSettings);
    EXPECT_EQ(shading->flareSettings->fadeSpeed, shading->minFlareChangeSpeed) << "a car at rest";

    // The easing takes about a second, and 1.1 s covers it with a little to spare.
    world.Run(1.1);
    EXPECT_NEAR(shading->lightValue, shading->onShadowValue, 1e-4f) << "in a second at rest";
    EXPECT_FALSE(shading->darkenCar);

    // The wall stands near z = 0, so at z = 200 the car is out of its shadow.
    shading->GetTransform().SetPosition({0.f, 0.f, 200.f});
    world.Run(0.5);
    // Half a second in, the value must lie strictly between the two ends, which a jump to the
    // light value would fail. After 0.7 s more, 1.2 s in all, it has arrived.
    EXPECT_GT(shading->lightValue, shading->onLightValue);
    EXPECT_LT(shading->lightValue, shading->onShadowValue);
    world.Run(0.7);
    EXPECT_NEAR(shading->lightValue, shading->onLightValue, 1e-4f);
    Destroy(flare);
}

TEST_F(Effects, ASecondPickUpStartsTheFlightAgainAndTheParticlesCloseInOnTheEnd) {
    // Turned, so that particles that move with the system are somewhere else in its own space than in the world's.
    for (const bool worldSpace : {true, false}) {
        SCOPED_TRACE(worldSpace ? "in the world" : "moving with the system");
        // The text goes through fmt::format, so literal braces are doubled; the one plain pair
        // takes worldSpace as true or false.
        SceneObject& root = world.Instantiate(fmt::format(R"(
children:
  Start: {{position: [10, 0, 0]}}
  End: {{position: [10, 0, 50]}}
  Particles:
    rotation: [0, 90, 0]
    components:
      ParticleSystem: {{playOnAwake: false, looping: false, rate: 0, burst: 12, startLifetime: 6, startSpeed: 0,
                        worldSpace: {}}}
components:
  QOR_CarRewardFX_UI: {{ItemFX: ./Particles, StartPosition: ./Start, EndPosition: ./End}}
)",
                                                          worldSpace));
        auto& flight = *root.GetComponent<QOR_CarRewardFX_UI>();
        ParticleSystem& particles = *flight.ItemFX;
        // Gives the distance from End to the closest particle in world space. Particles that move
        // with the system hold positions in its own turned space and are transformed first. With
        // no particles the result stays at 1e9, so the upper limits below also fail if the burst
        // has died out.
        const auto nearest = [&particles] {
            float distance = 1e9f;
            for (const Particle& particle : particles.Particles()) {
                const Vec3 position = particles.worldSpace ? particle.position
                                                           : particles.GetTransform().TransformPoint(particle.position);
                distance = std::min(distance, glm::distance(position, Vec3{10.f, 0.f, 50.f}));
            }
            return distance;
        };

        flight.OnPickUpEventHandler();
        world.Run(0.9);
        ASSERT_EQ(particles.ParticleCount(), 12);
        // Start lies exactly 50 from End. The emitter's own place at the origin would be about 51
        // away, so the value also shows that the particles set out from Start.
        EXPECT_NEAR(nearest(), 50.f, 1e-3f) << "they wait a second";
        world.Run(1.);
        // Taken 1.9 s after the pick-up, which is 0.9 s into the flight, and kept as the measure
        // for the second flight.
        const float afterASecond = nearest();
        EXPECT_LT(afterASecond, 45.f);

        // Comes in mid-flight, so the component has to drop the flight under way and wait its
        // second again.
        flight.OnPickUpEventHandler();
        world.Step();
        EXPECT_NEAR(nearest(), 50.f, 1e-3f) << "the first flight is given up";
        world.Run(2.);
        // This is 2 s after the second pick-up against 1.9 s after the first, hence the wide
        // tolerance of 5.
        EXPECT_NEAR(nearest(), afterASecond, 5.f);
        EXPECT_LT(particles.Particles().front().startSize, 1.f) << "and they shrink on the way";
        // Four seconds after the second pick-up the particles are still alive, as their lifetime
        // is 6.
        world.Run(2.);
        EXPECT_LT(nearest(), 5.f) << "until they are there";
        Destroy(root);
    }
}

TEST_F(Effects, ARewardBurstRestartsOnEachPickUp) {
    auto& fx = *world
                    .Instantiate(R"(
children:
  Burst: {components: {ParticleSystem: {playOnAwake: false, looping: false, rate: 0, burst: 5, startLifetime: 5}}}
components:
  QOR_CarRewardFX: {ItemFX: [./Burst], ChallengeFX: []}
)")
                    .GetComponent<QOR_CarRewardFX>();
    // A lifetime of 5 s far outlasts the few steps taken here, so without clearing, the second
    // pick-up would leave 10 particles instead of 5.
    ParticleSystem& burst = *fx.ItemFX.front();
    fx.OnPickUpEventHandler();
    world.Step(2);
    EXPECT_EQ(burst.ParticleCount(), 5);
    fx.OnPickUpEventHandler();
    world.Step(2);
    EXPECT_EQ(burst.ParticleCount(), 5) << "the old sparkles are cleared";
    // ChallengeFX is empty here, and the call has to cope with that.
    fx.OnChallengeCheckPointCross();
}

// Bursts at a run's checkpoints, on a game with the challenges and their manager.
class ChallengeEffects : public testing::Test {
protected:
    // Declared before fx, which is built from this game's world and refers into it; members are
    // initialised in the order of their declaration.
    Testing::TestGame game{{.addons = {"addons/ui", "addons/challenges"},
                            .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                                       {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
    QOR_CarRewardFX& fx = *game.World()
                               .Instantiate(R"(
children:
  Burst: {components: {ParticleSystem: {playOnAwake: false, looping: false, rate: 0, burst: 5, startLifetime: 0.5}}}
components:
  QOR_CarRewardFX: {ItemFX: [], ChallengeFX: [./Burst]}
)")
                               .GetComponent<QOR_CarRewardFX>();
};

TEST_F(ChallengeEffects, BurstAtTheCheckpointsOfTheRunInProgressOnly) {
    const auto manager = RozuVeviviv::FindAddon<RozuVeviviv::ChallengesBackendAddon>()->ChallengesMgr;
    const auto challenge = manager->Challenges().front();
    ParticleSystem& burst = *fx.ChallengeFX.front();

    ASSERT_TRUE(manager->LoadChallenge(challenge));
    // The helper is read after the challenge has been loaded, since it comes and goes with the
    // run.
    const auto helper = challenge->ChallengeHelper.As<Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper>();
    game.Run(1.);
    // Loading a run alone sets off no burst.
    EXPECT_EQ(burst.ParticleCount(), 0);
    helper->OnActionFXEvent.Raise();
    game.World().Step(2);
    EXPECT_EQ(burst.ParticleCount(), 5);
    // The particles live for 0.5 s, so a second empties the system and the five counted next must
    // come from the finish.
    game.Run(1.);
    helper->OnFinalFXEvent.Raise();
    game.World().Step(2);
    EXPECT_EQ(burst.ParticleCount(), 5) << "the finish bursts as well";

    // The helper goes with the run, so it is heard once more while it is still there.
    game.Run(1.);
    ASSERT_TRUE(manager->UnloadChallenge(challenge));
    // No time passes between unloading and this check, so the helper can still raise its event.
    // Otherwise the zero below would prove nothing about the effect having stopped listening.
    ASSERT_TRUE(helper);
    helper->OnActionFXEvent.Raise();
    game.World().Step(2);
    EXPECT_EQ(burst.ParticleCount(), 0) << "the run is over";
}

// A game that begins after the scene came in brings a manager of its own: its runs burst as well.
TEST_F(ChallengeEffects, BurstAtTheCheckpointsOfAGameThatBeganAfterThem) {
    // Lets the effect run with the first manager before a second one takes its place.
    game.Run(0.1);
    const auto addon = RozuVeviviv::FindAddon<RozuVeviviv::ChallengesBackendAddon>();
    addon->SetUpChallengesManager();
    // Read after the set-up, so that the challenge below is loaded by the new manager and not by
    // the one it replaced.
    const auto manager = addon->ChallengesMgr;
    const auto challenge = manager->Challenges().front();
    ParticleSystem& burst = *fx.ChallengeFX.front();

    // The new manager gets some frames before its first run, so that the effect can notice the
    // change.
    game.Run(0.1);
    ASSERT_TRUE(manager->LoadChallenge(challenge));
    const auto helper = challenge->ChallengeHelper.As<Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper>();
    game.Run(1.);
    helper->OnActionFXEvent.Raise();
    game.World().Step(2);
    EXPECT_EQ(burst.ParticleCount(), 5);
}

TEST_F(Effects, TheBigWheelAndTheWindTurbinesTurnAboutTheirHubs) {
    for (const auto& [scene, rotor, degreesPerSecond] :
         {std::tuple{"scenes/city", "BigWheel/Rotor", 4.f}, {"scenes/offroad", "Turbine3/Rotor", 40.f}}) {
        SCOPED_TRACE(scene);
        const Transform& turning = *world.Instantiate(std::string{"from: "} + scene).GetTransform().Find(rotor);
        const Vec3 hub = turning.Position();
        const Quat before = turning.Rotation();
        world.Run(1.);
        // The rotor's up axis sweeps the full angle in a second, while its forward axis, the axle,
        // must stay where it is.
        EXPECT_NEAR(Angle(before * Axis::Up, turning.Rotation() * Axis::Up), degreesPerSecond, 0.5f);
        EXPECT_NEAR(Angle(before * Axis::Forward, turning.Rotation() * Axis::Forward), 0.f, 0.01f)
            << "about the axle alone";
        EXPECT_EQ(turning.Position(), hub);
        // A rotor that turned about a point on the ground would pass the checks above, so the
        // height of the hub is checked too.
        EXPECT_GT(hub.y, 30.f);
    }
}

TEST_F(Effects, APointOfTheInterfaceIsSeenWhereItIsOnEveryShapeOfScreen) {
    const auto anchor = world
                            .Instantiate(R"(components: {Camera: {fieldOfView: 55}}
children: {Anchor: {components: {CanvasPointAnchor: {camera: .., canvasPoint: [80, 240], depth: 3}}}})")
                            .GetTransform()
                            .Find("Anchor");
    const Camera& camera = *anchor->Parent()->GetComponent<Camera>();
    for (const glm::ivec2& size : {glm::ivec2{1280, 720}, {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(size.x);
        Service<Window>().SetSize(size);
        // The anchor is read after a step at the new size, as its place in the world depends on
        // the shape of the screen.
        world.Step();
        const Vec3 seen = camera.WorldToScreenPoint(anchor->Position());
        // Canvas units become pixels through the scale factor. The canvas point counts its y from
        // the top and the screen point from the bottom, which is why y is subtracted from the
        // height below.
        const Vec2 expected = Vec2{80.f, 240.f} * Canvas::ScaleFactor();
        EXPECT_NEAR(seen.x, expected.x, 1.f);
        EXPECT_NEAR(static_cast<float>(size.y) - seen.y, expected.y, 1.f);
        // For a screen point, z is the distance in front of the camera, here the anchor's depth of
        // 3.
        EXPECT_NEAR(seen.z, 3.f, 1e-3f);
    }
}

TEST_F(Effects, TheTitlesPromptFadesOutAndInAsItsPanelSwells) {
    SceneObject& title = world.Instantiate("from: screens/title");
    const Text& prompt = *title.GetTransform().Find("Tap/Label")->GetComponent<Text>();
    const Color colour = prompt.color;
    std::vector<float> alphas;
    // Eight samples 0.2 s apart cover one pulse of 1.6 s: the alpha falls to about 0.55 on the way
    // and is back at 1 with the last.
    for (int step = 0; step < 8; ++step) {
        world.Run(0.2);
        alphas.push_back(prompt.color.a);
        EXPECT_EQ(Vec3(prompt.color.r, prompt.color.g, prompt.color.b), Vec3(colour.r, colour.g, colour.b))
            << "only its alpha changes";
    }
    EXPECT_NEAR(std::ranges::min(alphas), 0.55f, 0.05f);
    EXPECT_NEAR(alphas.back(), 1.f, 0.05f) << "a whole pulse is 1.6 s";
}

TEST_F(Effects, AChestsFlaresTurnAndFaceTheViewOnlyWhileItIsSeen) {
    SceneObject& chest = world.Instantiate(R"(
position: [0, 0, 20]
children:
  Flares:
    components:
      MeshRenderer: {mesh: meshes/cube}
      RotatingObjectBasic: {rotationVelocity: [0, 0, 10], updateTime: 0.05}
      Qor_LookAtBasic:
components:
  ChestBoxMovements: {flaresRotation: ./Flares, flaresLookAt: ./Flares, isVisibleCheck: ./Flares}
)");
    const Transform& flares = *chest.GetTransform().Find("Flares");
    world.Run(0.5);
    // An exact zero: without a camera in the world the rotation has not begun at all.
    EXPECT_EQ(flares.LocalEulerAngles().z, 0.f) << "nobody sees it";
    // Turned by ten degrees, the camera at the origin still has the chest, 20 ahead, in its view.
    world.Instantiate("rotation: [0, 10, 0]\ncomponents: {Camera: }");
    world.Run(0.5);
    EXPECT_GT(flares.LocalEulerAngles().z, 0.f);
}

}  // namespace
}  // namespace QOR::ZEPHON
