/*
 * Checks decorative motion and the car's blob shadow by running a small world for set times and
 * comparing transforms and material values with expected numbers. The decoration tests build their
 * objects from inline text, while the shadow tests share a fixture whose car has settled on flat
 * ground. Each test's steps build on the state left by the previous ones, so their order and run
 * times matter.
 */
#include "game/driving/effects/Motion.h"
#include "game/driving/effects/QORShadowBehaviour.h"

#include "engine/render/Renderer.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "tests/fixtures/GameContent.h"

using namespace Engine;
using namespace QOR::ZEPHON;
using namespace Testing;

namespace {

TEST(Decoration, RestsOutOfViewExceptForARewardsTurn) {
    TestWorld world{GameContent()};
    Transform& camera = world.Instantiate("{rotation: [0, 180, 0], components: {Camera: }}").GetTransform();
    const auto place = [&](std::string_view component) -> Transform& {
        return world
            .Instantiate(fmt::format("{{position: [0, 0, 9], rotation: [20, 0, 0], components: "
                                     "{{MeshRenderer: {{mesh: meshes/cube}}, {}}}}}",
                                     component))
            .GetTransform();
    };
    const Transform& rotator =
        place("RotatingObject: {rotationVelocity: [0, 5, 0], rotationPerTick: 2, updateTime: 0.21}");
    const Transform& reward = place("RewardRotation: ");
    Transform& facing = place("Qor_LookAt: ");
    facing.GetComponent<Qor_LookAt>()->target = camera;
    // The angle from the starting tilt equals the turn made, whichever axis it was about.
    const auto turned = [](const Transform& object) { return Angle(object.Rotation(), Euler(20.f, 0.f, 0.f)); };

    world.Run(0.95);
    EXPECT_NEAR(turned(rotator), 0.f, 0.1f);
    EXPECT_NEAR(turned(facing), 0.f, 0.1f);
    EXPECT_NEAR(turned(reward), 5.f, 0.1f);

    // The camera now looks 15 degrees off +z, which brings the cubes at z = 9 into view. In 0.5 s
    // two ticks of 0.21 s fit, each turning 5 * 2 = 10 degrees, hence 20.
    camera.SetEulerAngles({0.f, 15.f, 0.f});
    world.Run(0.5);
    EXPECT_NEAR(turned(rotator), 20.f, 0.1f);
    // The object takes the camera's yaw of 15 and keeps its own pitch of 20; it does not aim at
    // the camera's position.
    EXPECT_NEAR(Angle(facing.Rotation(), Euler(20.f, 15.f, 0.f)), 0.f, 0.1f);
}

TEST(Decoration, AShakeStaysWithinItsIntensityAndEndsWhereItBegan) {
    TestWorld world{GameContent()};
    auto& shake =
        *world.Instantiate("{position: [1, 2, 3], components: {QORObjectShake: }}").GetComponent<QORObjectShake>();
    shake.ActivateShake(0.5f, 0.25f);
    float furthest = 0.f;
    for (int frame = 0; frame < 20; ++frame) {
        world.Step();
        shake.ShakeEffect();
        furthest = std::max(furthest, glm::distance(shake.GetTransform().Position(), Vec3(1, 2, 3)));
    }
    // Offsets of up to 0.5 on two axes reach sqrt(0.5) = 0.707 at most. The lower bound proves
    // that it moved at all.
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.71f)));
    EXPECT_EQ(shake.GetTransform().Position(), Vec3(1, 2, 3));
}

/// The starter car on flat ground at height 0.
class CarOnGround : public testing::Test {
protected:
    CarOnGround() {
        world.Instantiate("{position: [0, -1, 0], scale: [100, 2, 100], components: {BoxCollider: }}");
        car = LoadAsset<Template>("cars/pipit/driving")->Instantiate();
        world.Run(2.);
    }

    void HoldAt(const Vec3& position) {
        // Without gravity the car hangs at the given height; only a height of exactly 0 turns
        // gravity on.
        car->GetComponent<Rigidbody>()->SetUseGravity(position.y == 0.f);
        car->GetTransform().SetPosition(position);
    }

    TestWorld world{GameContent()};
    Ref<SceneObject> car;
};

TEST_F(CarOnGround, ItsShadowStaysBelowAndShrinksAndFadesInAJump) {
    const auto blob = car->GetComponent<QORShadowBehaviour>();
    const auto alpha = [&] { return blob->shadow->GetMaterial()->GetColor("_TintColor").a; };
    EXPECT_EQ(alpha(), 1.f);

    HoldAt({0.f, 2.f, 0.f});
    world.Run(0.5);
    EXPECT_NEAR(alpha(), 0.5f, 0.07f);
    EXPECT_NEAR(blob->shadowTransform->Position().y, 0.f, 0.01f);
    EXPECT_NEAR(blob->shadowTransform->LocalScale().x, 0.75f, 0.02f);

    HoldAt({0.f, 30.f, 0.f});
    world.Run(1.);
    EXPECT_FALSE(blob->shadow->IsActiveAndEnabled());

    HoldAt({});
    // Short enough to catch the shadow halfway through fading back in; a longer run would miss the
    // half alpha.
    world.Run(0.26);
    EXPECT_TRUE(blob->shadow->IsActiveAndEnabled());
    EXPECT_NEAR(alpha(), 0.5f, 0.12f);
}

TEST_F(CarOnGround, ItsShadowClimbsAKerbUnderOneSide) {
    // Kinematic, so the kerb box cannot push the car up. The box spans x from 0.5 to 2.5 and its
    // top is at 0.3 / 2 = 0.15, so the ground under the car's middle is still at 0.
    car->GetComponent<Rigidbody>()->SetKinematic(true);
    world.Instantiate("{position: [1.5, 0, 0], scale: [2, 0.3, 9], components: {BoxCollider: }}");
    world.Run(0.1);
    EXPECT_NEAR(car->GetComponent<QORShadowBehaviour>()->shadowTransform->Position().y, 0.15f, 0.01f);
}

}  // namespace
