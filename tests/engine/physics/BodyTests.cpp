/*
 * Exercises rigid bodies, colliders, triggers, collision reports and casts in small scenes. A test
 * creates its TestWorld first, because the helpers that add objects and Simulate work on the
 * current runtime. It then advances fixed steps of 0.02 s and compares positions, speeds or
 * recorded events with values derived by hand. A Witness component turns the callbacks of physics
 * into a list of strings, so that both their order and their number can be checked. The ground's
 * top lies at y = 0, and a default crate is a 1 m cube, so one at rest has its centre at 0.5.
 */
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Without gravity a crate moves just by what the test does to it.
Rigidbody& AddFloatingCrate(const Vec3& position = {}) {
    Rigidbody& body = AddCrate(position);
    body.SetUseGravity(false);
    return body;
}

/// Writes down what physics tells its object.
class Witness : public Component {
public:
    std::vector<std::string> heard;
    Collision collision;
    // Runs after the event has been recorded, on entering a trigger as well as on a collision, so
    // a handler that cares which must look at the collider it gets.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void HandleTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.GetSceneObject().Name());
        onEnter(other);
    }
    void HandleTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetSceneObject().Name()); }
    void HandleCollisionEnter(const Collision& hit) override {
        heard.push_back("hit " + hit.collider->GetSceneObject().Name());
        collision = hit;
        onEnter(*hit.collider);
    }
};

// The zone reaches 1 m from its centre to each side. It is renamed because the recorded events
// carry object names.
Witness& AddZone(const Vec3& center) {
    BoxCollider& box = AddBlock(center, Vec3{2.f});
    box.SetTrigger(true);
    box.GetSceneObject().SetName("Zone");
    return box.GetSceneObject().AddComponent<Witness>();
}

TEST(Rigidbody, ObeysForcesDragAndItsSpinLimit) {
    TestWorld world;
    Rigidbody& body = AddFloatingCrate();
    body.GetTransform().SetEulerAngles({0, 90, 0});
    // Turned by 90 degrees, the crate's own forward is world +x. 500 N during one step of 0.02 s
    // give 10 N s, which moves its 10 kg at 1 m/s. The other 49 steps must add nothing.
    body.AddRelativeForce({0, 0, 500});
    Simulate(1.f);
    EXPECT_NEAR(body.Velocity().x, 1.f, 1e-4f) << "a force lasts for one step";

    // Point and force are in world space: an arm of (-1, 0, 0) crossed with a push along +z gives
    // a torque about +y.
    body.AddForceAtPosition({0, 0, 10}, body.GetTransform().Position() - Axis::Right);
    Simulate(0.02f);
    EXPECT_GT(body.AngularVelocity().y, 0.f) << "pushing the left side forwards turns right";

    body.SetMaxAngularVelocity(2.f);
    body.SetDrag(1.f, 0.f);
    // Asks for 50 rad/s but is held to the limit of 2, and stays there as angular drag is zero.
    // Linear drag of 1 per second leaves e^-1 of the speed after a second.
    body.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
    Simulate(1.f);
    EXPECT_NEAR(body.AngularVelocity().y, 2.f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, std::exp(-1.f), 0.01f);
}

TEST(Rigidbody, IsHeldByConstraintsOrByBeingKinematicAndTeleportsThroughItsTransform) {
    TestWorld world;
    AddGround();
    Rigidbody &frozen = AddCrate({0, 5, 0}), &kinematic = AddCrate({5, 5, 0});
    frozen.SetConstraints(RigidbodyConstraints::FreezeAll());
    // The velocity is set after freezing, so the constraints have to hold against it as well as
    // against gravity.
    frozen.SetVelocity({1, 0, 0});
    kinematic.SetKinematic(true);
    Simulate(3.f);
    EXPECT_EQ(frozen.GetTransform().Position(), (Vec3{0, 5, 0}));
    EXPECT_EQ(kinematic.GetTransform().Position(), (Vec3{5, 5, 0}));

    frozen.SetConstraints(RigidbodyConstraints::None());
    kinematic.SetKinematic(false);
    Simulate(5.f);
    EXPECT_NEAR(frozen.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(kinematic.IsSleeping());

    // The crate is asleep, so the new position must also wake it. It comes down on the other
    // crate, whose top is at 1, and rests at 1.5.
    kinematic.GetTransform().SetPosition({0, 4, 0});
    Simulate(2.f);
    EXPECT_NEAR(kinematic.GetTransform().Position().y, 1.5f, 0.03f);
}

TEST(Rigidbody, InterpolatesEvenlyWhateverTheFrameTimes) {
    TestWorld world;
    Rigidbody& body = AddFloatingCrate();
    body.SetInterpolate(true);
    body.SetVelocity({0, 0, 10});
    Simulate(0.1f);
    // Frames both shorter and longer than a step: 0.007 s must show 0.07 m and 0.05 s must show
    // 0.5 m. Without interpolation the crate would move in jumps of 0.2 m.
    for (const double frame : {0.007, 0.033, 0.016, 0.05, 0.004, 0.004, 0.021}) {
        const float before = body.GetTransform().Position().z;
        Runtime::Current().Step(frame);
        EXPECT_NEAR(body.GetTransform().Position().z - before, 10. * frame, 1e-3);
    }
}

TEST(Collider, SeveralMakeOneBodyAndEachCanBeSwitched) {
    TestWorld world;
    BoxCollider& ground = AddGround();
    Rigidbody& body = AddCrate({0, 3, 0});
    // Keeps the crate upright, since it would otherwise topple off the ball.
    body.SetConstraints({.freezeRotation = {true, true, true}});
    SceneObject& foot = SceneObject::Create("Foot", &body.GetTransform());
    foot.GetTransform().SetLocalPosition({0, -1, 0});
    // Scaling by 2 gives the ball a radius of 1. Centred 1 m below the crate, it reaches 2 m down,
    // which is the height the crate then rests at.
    foot.GetTransform().SetLocalScale(Vec3{2.f});
    auto& ball = foot.AddComponent<SphereCollider>();
    Simulate(4.f);
    EXPECT_NEAR(body.GetTransform().Position().y, 2.f, 0.02f);
    EXPECT_NEAR(ball.WorldBounds().min.y, 0.f, 0.02f);

    ball.SetEnabled(false);
    Simulate(4.f);
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.02f);

    // A sleeping body isn't simulated, so removing its support has to wake it, or it would hang in
    // the air.
    ASSERT_TRUE(body.IsSleeping());
    Destroy(ground.GetSceneObject());
    Simulate(1.f);
    EXPECT_LT(body.GetTransform().Position().y, -2.f) << "it notices that the ground is gone";
}

TEST(Collider, JoinsTheBodyAboveItWhenItIsPutUnderItAndAfterAPoseItRefused) {
    TestWorld world;
    AddGround();
    Rigidbody& body = AddCrate({0, 3, 0});
    body.SetConstraints({.freezeRotation = {true, true, true}});
    Transform& foot = SceneObject::Create("Foot").GetTransform();
    foot.SetPosition({20, 3, 0});
    foot.SetLocalScale(Vec3{2.f});
    foot.GetSceneObject().AddComponent<SphereCollider>();
    // Lets the foot live as a collider without a body for a few steps, so that the parenting below
    // has to move an existing one over.
    Simulate(0.1f);

    // Keeping the local pose carries the scale of 2 along, but also the far-off position, which is
    // therefore replaced on the next line.
    foot.SetParent(&body.GetTransform(), Keep::LocalPose);
    foot.SetLocalPosition({0, -1, 0});
    Simulate(4.f);
    EXPECT_NEAR(body.GetTransform().Position().y, 2.f, 0.02f) << "it stands on the foot";

    foot.SetLocalPosition(Vec3{std::numeric_limits<float>::quiet_NaN()});
    Simulate(0.1f);
    // Exactly one error is expected, though the bad pose stays for several steps.
    EXPECT_THAT(Runtime::Current().TakeErrors(), ElementsAre(HasSubstr("invalid pose")));
    foot.SetLocalPosition({0, -1, 0});
    Simulate(4.f);
    EXPECT_NEAR(body.GetTransform().Position().y, 2.f, 0.02f) << "the foot is its own again";
    // The foot must be attached afresh when the body returns. Lifting the crate to 3 shows it, as
    // it would sink to 0.5 without the foot.
    body.SetEnabled(false);
    body.SetEnabled(true);
    body.GetTransform().SetPosition({0, 3, 0});
    Simulate(4.f);
    EXPECT_NEAR(body.GetTransform().Position().y, 2.f, 0.02f) << "and again after the body was away";
}

TEST(Collider, ItsMaterialSetsHowFarThingsSlideAndHowHighTheyBounce) {
    struct Case {
        const char* name;
        float friction, bounciness;
        float shortestSlide, longestSlide, lowestRebound;
    };
    // A crate at 5 m/s stops after 25 / (2 mu g) metres; one dropped from 2.5 m rises again to 2.5 e^2 m.
    for (const Case& c : {Case{"dry", 0.6f, 0.f, 1.8f, 2.5f, 0.f}, Case{"icy", 0.f, 0.f, 14.f, 15.5f, 0.f},
                          Case{"springy", 0.6f, 0.8f, 1.8f, 2.5f, 1.2f}}) {
        TestWorld world;
        const auto surface = std::make_shared<PhysicsMaterial>();
        surface->friction = c.friction;
        surface->bounciness = c.bounciness;
        AddGround().SetSharedMaterial(surface);  // The crates keep the default material.
        Rigidbody& slider = AddCrate({-50, 0.5f, 0});
        slider.SetVelocity({0, 0, 5});
        Rigidbody& dropped = AddCrate({50, 3, 0});
        // The fall of 2.5 m takes 0.7 s, so measuring from 1 s on leaves the drop itself out of
        // the rebound.
        Simulate(1.f);
        float rebound = 0.f;
        Simulate(2.f, [&] { rebound = std::max(rebound, dropped.GetTransform().Position().y - 0.5f); });

        const float slide = slider.GetTransform().Position().z;
        EXPECT_THAT(slide, testing::AllOf(testing::Gt(c.shortestSlide), testing::Lt(c.longestSlide))) << c.name;
        if (c.lowestRebound > 0.f)
            EXPECT_GT(rebound, c.lowestRebound) << c.name;
        else
            EXPECT_LT(rebound, 0.05f) << c.name;
    }
}

TEST(Collider, MeetsOnlyTheLayersThatTheMatrixAllows) {
    TestWorld world{{.project = "layers: [Default, Ghost]"}};
    // The settings class has to be registered before the document that names it is added.
    world.Types().Add<PhysicsSettings>();
    world.AddDocument("physics/settings",
                      "{class: PhysicsSettings, collisionMatrix: [{layer: Ghost, meets: [Ghost]}]}");
    AddGround();
    Witness& zone = AddZone({5, 0, 0});
    Rigidbody& ghost = AddCrate({5, 2, 0});
    ghost.GetSceneObject().SetLayer(LayerNamed("Ghost"));
    Rigidbody& halfGhost = AddCrate({0, 3, 0});
    SceneObject& foot = SceneObject::Create("Foot", &halfGhost.GetTransform());
    foot.SetLayer(LayerNamed("Ghost"));
    // Layers count per collider, not per body. If this box met the ground, its lower side at -1.5
    // would hold the crate at 1.5 instead of 0.5.
    foot.AddComponent<BoxCollider>().SetCenter({0, -1, 0});
    Simulate(2.f);
    EXPECT_LT(ghost.GetTransform().Position().y, -5.f);
    EXPECT_THAT(zone.heard, IsEmpty());
    EXPECT_NEAR(halfGhost.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST(Trigger, TellsBothSidesOncePerColliderAlsoOfKinematicBodies) {
    TestWorld world;
    AddGround();
    Witness& zone = AddZone({0, 0, 5});
    Rigidbody& body = AddFloatingCrate({0, 1, 0});
    SceneObject& tail = SceneObject::Create("Tail", &body.GetTransform());
    tail.AddComponent<CapsuleCollider>().SetCenter({0, 0.5f, -1});
    auto& visitor = body.GetSceneObject().AddComponent<Witness>();
    body.SetVelocity({0, 0, 5});
    Simulate(2.f);
    EXPECT_THAT(zone.heard, ElementsAre("enter Crate", "enter Tail", "exit Crate", "exit Tail"));
    // The visitor sits on the body's object and also hears for the collider of its child, hence
    // the zone twice.
    EXPECT_THAT(visitor.heard, ElementsAre("enter Zone", "enter Zone", "exit Zone", "exit Zone"));

    zone.heard.clear();
    // Leaves one collider on the body, so the events below can come from the crate alone.
    tail.SetActive(false);
    body.SetKinematic(true);
    body.GetTransform().SetPosition({0, 1, 5});
    Simulate(0.1f);
    zone.GetComponent<BoxCollider>()->SetSize(Vec3{3.f});
    Simulate(0.1f);
    EXPECT_THAT(zone.heard, ElementsAre("enter Crate")) << "resizing is no new entry";
    // This time the zone moves and the crate stays, which must count as an exit just the same.
    zone.GetTransform().SetPosition({9, 0, 0});
    Simulate(0.1f);
    EXPECT_THAT(zone.heard, ElementsAre("enter Crate", "exit Crate"));
}

TEST(Collision, ReportsTheOtherBodyTheApproachAndTheContacts) {
    TestWorld world;
    Rigidbody &moving = AddFloatingCrate(), &struck = AddFloatingCrate({0, 0, 3});
    auto& witness = moving.GetSceneObject().AddComponent<Witness>();
    moving.SetVelocity({0, 0, 4});
    struck.SetVelocity({0, 0, -1});
    Simulate(0.6f);
    ASSERT_THAT(witness.heard, ElementsAre("hit Crate"));
    EXPECT_EQ(witness.collision.rigidbody, &struck);
    // The other body's velocity minus one's own: -1 - 4 = -5. The normal points from the struck
    // crate back to this one.
    EXPECT_NEAR(witness.collision.relativeVelocity.z, -5.f, 0.01f);
    EXPECT_NEAR(witness.collision.contacts.at(0).normal.z, -1.f, 0.01f);
    // The faces start 2 m apart and close at 5 m/s, so they meet after 0.4 s, when the front of
    // the moving crate is at 0.5 + 1.6 = 2.1.
    EXPECT_NEAR(witness.collision.contacts.at(0).point.z, 2.1f, 0.15f);
}

TEST(Collision, AHandlerMayDestroyOrDisableAnything) {
    TestWorld world;
    BoxCollider& ground = AddGround();
    Witness& pickUp = AddZone({0, 3, 0});
    // Both crates reach the zone in the same step. The first entry switches the zone off, so the
    // second must go unreported and its crate falls on.
    pickUp.onEnter = [&](Collider& other) {
        pickUp.GetSceneObject().SetActive(false);
        Destroy(other.GetSceneObject());
    };
    const Ref<Rigidbody> first = AddCrate({-0.6f, 5, 0}), second = AddCrate({0.6f, 5, 0});
    second->GetSceneObject().AddComponent<Witness>().onEnter = [&](Collider& other) {
        // This handler is also offered triggers, so it waits for the ground itself.
        if (&other == &ground) {
            ground.SetEnabled(false);
            second->SetKinematic(true);
            // Destroys the body component and not its object, which is why the collider remains
            // for the ray below. The ground is off by then and can't be what the ray hits.
            Destroy(*second);
        }
    };
    Simulate(2.f);
    EXPECT_THAT(pickUp.heard, ElementsAre("enter Crate"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Physics::Raycast({0.6f, 9, 0}, -Axis::Up, 20.f)) << "the crate's collider stays behind as scenery";
}

TEST(Cast, FindsTheNearestSolidColliderOnTheGivenLayers) {
    TestWorld world;
    AddZone({0, 0, 2});
    BoxCollider& far = AddBlock({0, 0, 10}, Vec3{2.f});
    Rigidbody& near = AddFloatingCrate({0, 0, 5});
    near.GetSceneObject().SetLayer(3);

    // The direction is 7 long, yet the distance comes out in metres: the crate's near face is at 5
    // - 0.5 = 4.5. The zone in front is a trigger and is passed over.
    const auto hit = Physics::Raycast({}, {0, 0, 7}, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->AttachedRigidbody(), &near);
    EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
    EXPECT_EQ(hit->normal, -Axis::Forward);
    EXPECT_EQ(Physics::Linecast({}, {0, 0, 20}, ~LayerMask::Of(3)).value().collider, &far);
    EXPECT_EQ(Physics::Linecast({0, 0, 5}, {0, 0, 20}).value().collider, &far) << "from inside the crate";
    EXPECT_FALSE(Physics::Raycast({}, Axis::Forward, 4.f));

    const auto swept = Physics::CapsuleCast({1, -1, 0}, {1, 1, 0}, 0.7f, Axis::Forward, 20.f, LayerMask::Of(3));
    // The capsule's axis passes 0.5 m beside the crate's edge. With a radius of 0.7 it touches
    // sqrt(0.49 - 0.25) = 0.49 m before the face, at 4.5 - 0.49 = 4.01.
    EXPECT_NEAR(swept.value().distance, 4.01f, 0.06f);
    near.GetTransform().SetPosition({-3, 0, 5});
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward, 20.f).value().collider, &far) << "without a step in between";
}

TEST(Cast, SeesScaledMeshesHullsAndHeightFieldsWhereTheyAre) {
    TestWorld world;
    const auto heightAt = [](float x, float z) {
        return Physics::Raycast({x, 50, z}, -Axis::Up, 99.f).value().point.y;
    };
    MeshCollider& roof = MeshScenery{}.Sheet({0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 1}).Add();
    roof.GetTransform().SetLocalScale({4, 2, 4});
    // Undoing the scale, x = 1 is 0.25 on the sheet, where its height is 1.25. Scaled by 2 that
    // makes 2.5.
    EXPECT_NEAR(heightAt(1, 1), 2.5f, 0.001f);
    roof.SetConvex(true);
    EXPECT_NEAR(heightAt(1, 1), 2.5f, 0.03f);

    SceneObject& terrain = SceneObject::Create("Terrain");
    terrain.GetTransform().SetPosition({100, 10, 0});
    // Two rows of three heights, 10 m apart, with just the far corner of the second tile raised to
    // 8.
    terrain.AddComponent<HeightFieldCollider>().SetHeights({0, 0, 0, 0, 0, 8}, 3, 10.f);
    EXPECT_NEAR(heightAt(112, 2), 10.f, 0.001f);
    // The tile is split along the diagonal that misses the raised corner. At 0.2, 0.2 the ground
    // is still flat, while at 0.75, 0.75 it is 8 * (0.75 + 0.75 - 1) = 4 above the base of 10.
    // Blending all four corners would give 4.5.
    EXPECT_NEAR(heightAt(117.5f, 7.5f), 14.f, 0.001f);
}

TEST(Physics, RefusesWhatIsNotFiniteAndStaysSound) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();
    const std::vector<std::function<void(PlainCar&)>> abuses{
        [](PlainCar& car) { car.body.AddForce({nan, 0, 0}); },
        [](PlainCar& car) { car.body.AddForceAtPosition({1, 0, 0}, {0, infinity, 0}); },
        [](PlainCar& car) { car.body.AddRelativeTorque({0, infinity, 0}, ForceMode::VelocityChange); },
        [](PlainCar& car) { car.body.SetMass(0.f); },
        [](PlainCar& car) { car.body.SetCenterOfMass(Vec3{nan}); },
        [](PlainCar& car) { car.transform.SetPosition({0, nan, 0}); },
        [](PlainCar& car) { car.body.GetComponent<BoxCollider>()->SetSize({1, infinity, 1}); },
        [](PlainCar& car) { car.wheels[0]->motorTorque = nan; },
    };
    // Each misuse gets its own world, so neither errors nor damage carry over to the next one.
    for (const auto& abuse : abuses) {
        TestWorld world;
        AddGround();
        PlainCar car;
        Simulate(1.f);
        abuse(car);
        Simulate(1.f);
        // One message that names the car, however many steps the bad value lasts. The pointer
        // difference is the index of the failing case.
        EXPECT_THAT(Runtime::Current().TakeErrors(), ElementsAre(HasSubstr("Car"))) << &abuse - abuses.data();
        // Also fails if the position has become NaN, because comparisons with NaN are false.
        EXPECT_LT(glm::length(car.Position()), 0.05f) << &abuse - abuses.data();
    }
}

TEST(Physics, TheSameInputsGiveTheSameRun) {
    const auto run = [] {
        TestWorld world;
        AddGround();
        std::vector<Rigidbody*> crates;
        // Integer division builds five rows, two crates high and four wide. Crate 13, for example,
        // stands at x = -0.5, y = 1.5, z = 21.1.
        for (int i = 0; i < 40; ++i)
            crates.push_back(&AddCrate({i % 4 - 1.5f, i / 4 % 2 + 0.5f, 20.f + i / 8 * 1.1f}, Vec3{0.9f}));
        PlainCar car;
        car.SetMotor(900.f);
        Simulate(6.f);
        // Positions are copied out because the crates belong to a world that ends with this call.
        std::vector<Vec3> places{car.Position()};
        for (const Rigidbody* crate : crates)
            places.push_back(crate->GetTransform().Position());
        return places;
    };
    const std::vector<Vec3> first = run();
    // Entry 0 is the car, so entry 2 is a crate that began at z = 20. Having moved more than 2 m,
    // it proves that the car ploughed into the stack and the comparison covers real contacts.
    EXPECT_GT(first[2].z, 22.f);
    // Compared exactly, without a tolerance: a difference in the last bit is already a failure.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace Testing
