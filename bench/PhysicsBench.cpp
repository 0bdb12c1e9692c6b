/*
 * Builds the same town twice, once from engine objects and once from Bullet's own classes, and
 * compares what a step costs in each. The place functions give both towns one layout, and both
 * Step methods take the same step number, so the gliders move alike. PhysicsStep runs the towns in
 * turn and reports microseconds per step and their ratio.
 */
#include "engine/runtime/Runtime.h"
#include "tests/support/PhysicsKit.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <deque>

// One fixed step of a busy town, through the engine and on bare Bullet, side by side.
namespace {

using namespace Engine;

constexpr int BlockCount = 5000, PropCount = 300, CarCount = 10, GliderCount = 40;
// Centred at -1 and 2 high, the ground has its top face at height 0.
const Vec3 GroundCenter{0.f, -1.f, 0.f}, GroundSize{4000.f, 2.f, 4000.f};
const Vec3 BlockSize{8.f, 10.f, 8.f}, CarSize{1.8f, 1.09f, 4.4f};
constexpr float CarTorque = 60.f, CarSteering = 12.f;  // Round and round in a car park.

// Rows of 70, 20 apart. Block 75 stands at x 100 and z 20. The centre height of 5 is half a
// block's height, so it rests on the ground.
Vec3 BlockPlace(int i) {
    return {i % 70 * 20, 5, i / 70 * 20};
}
// The 10 added to x puts the crates midway between two blocks: crate 25 is at x 110, z 20.
Vec3 PropPlace(int i) {
    return {i % 20 * 20 + 10, 0.5f, i / 20 * 20};
}
// All cars are at z -100, clear of the blocks, whose first row is at z 0.
Vec3 CarPlace(int i) {
    return {i * 60, 0, -100};
}
// Each glider has a lane between the crates and the next column of blocks. It moves 0.25 a step,
// or 12.5 a second at steps of 0.02 s, and jumps back to 0 after 4000 steps.
Vec3 GliderPlace(int i, int step) {
    return {i * 20 + 14, 0.8f, static_cast<float>(step % 4000) * 0.25f};
}

class EngineTown {
public:
    EngineTown() {
        Testing::AddBlock(GroundCenter, GroundSize);
        for (int i = 0; i < BlockCount; ++i)
            Testing::AddBlock(BlockPlace(i), BlockSize);
        for (int i = 0; i < PropCount; ++i)
            Testing::AddCrate(PropPlace(i));
        for (int i = 0; i < CarCount; ++i) {
            Testing::PlainCar car{CarPlace(i)};
            car.SetMotor(CarTorque);
            car.SetSteering(CarSteering);
        }
        for (int i = 0; i < GliderCount; ++i)
            m_gliders.emplace_back(&Testing::AddCrate(GliderPlace(i, 0), CarSize))->SetKinematic(true);
    }

    void Step(int step) {
        for (int i = 0; i < GliderCount; ++i)
            m_gliders[i]->GetTransform().SetPosition(GliderPlace(i, step));
        // Slightly over the 0.02 s of the Bullet town, so that rounding in a running sum does not
        // leave a step out. Over the 2250 steps of a benchmark the excess comes to 0.00225 s, too
        // little for an extra one.
        m_runtime.Step(0.020001);
    }

private:
    Runtime m_runtime{Clock::Virtual(), 1};
    std::vector<Rigidbody*> m_gliders;
};

class BulletTown {
public:
    BulletTown() {
        m_world.setGravity({0.f, -9.81f, 0.f});
        // Bullet then refreshes the bounds of active bodies only and passes over the static blocks
        // at each step.
        m_world.setForceUpdateAllAabbs(false);
        AddBox(GroundCenter, GroundSize, 0.f);
        for (int i = 0; i < BlockCount; ++i)
            AddBox(BlockPlace(i), BlockSize, 0.f);
        for (int i = 0; i < PropCount; ++i)
            AddBox(PropPlace(i), Vec3{1.f}, 10.f);
        for (int i = 0; i < CarCount; ++i)
            AddCar(CarPlace(i));
        for (int i = 0; i < GliderCount; ++i) {
            btRigidBody& glider = *m_gliders.emplace_back(&AddBox(GliderPlace(i, 0), CarSize, 0.f));
            glider.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            // A body of mass 0 is put to sleep when it is added to the world. Unless it is kept
            // awake, its bounds would not follow it, as the forced refresh is off.
            glider.forceActivationState(DISABLE_DEACTIVATION);
        }
    }

    void Step(int step) {
        for (int i = 0; i < GliderCount; ++i)
            m_gliders[i]->getWorldTransform().setOrigin(Convert(GliderPlace(i, step)));
        // With 0 substeps Bullet makes one step of exactly the time given, with no time carried
        // over to the next call.
        m_world.stepSimulation(0.02f, 0);
    }

private:
    static btVector3 Convert(const Vec3& v) { return {v.x, v.y, v.z}; }

    btRigidBody& AddBox(const Vec3& center, const Vec3& size, float mass) {
        // A btBoxShape takes half extents, while the sizes here are full ones.
        btBoxShape& shape = m_shapes.emplace_back(Convert(size * 0.5f));
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = m_bodies.emplace_back(mass, nullptr, &shape, inertia);
        // Has to come before addRigidBody, which computes the bounds: those of a static body are
        // not refreshed later and would stay around the origin.
        body.getWorldTransform().setOrigin(Convert(center));
        m_world.addRigidBody(&body);
        return body;
    }

    void AddCar(const Vec3& place) {
        btRigidBody& chassis = AddBox(place + Vec3{0.f, 0.8f, 0.f}, CarSize, 1400.f);
        // Engine force does not wake a sleeping body, so a chassis that fell asleep would stop for
        // good.
        chassis.forceActivationState(DISABLE_DEACTIVATION);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 28.f;
        btRaycastVehicle& car = m_cars.emplace_back(tuning, &chassis, &m_rays);
        car.setCoordinateSystem(0, 1, 2);
        for (int wheel = 0; wheel < 4; ++wheel) {
            const bool isFront = wheel < 2;
            // Wheels 0 and 1 are in front and even ones at x -0.8, so wheel 3 is at 0.8 and -1.4.
            // The mounting point starts 0.8 - 0.35 = 0.45 above the ground, within reach of the
            // ray of 0.2 + 0.34 = 0.54.
            car.addWheel({wheel % 2 == 0 ? -0.8f : 0.8f, -0.35f, isFront ? 1.3f : -1.4f}, {0, -1, 0}, {-1, 0, 0}, 0.2f,
                         0.34f, tuning, isFront);
            if (isFront)
                car.setSteeringValue(CarSteering * DegToRad, wheel);
            else
                car.applyEngineForce(CarTorque, wheel);
        }
        m_world.addAction(&car);
    }

    // Deques, because the world and the cars keep pointers to these elements, and a growing vector
    // would move them. They stand before the world so that they outlive it: its destructor still
    // visits the bodies.
    std::deque<btBoxShape> m_shapes;
    std::deque<btRigidBody> m_bodies;
    std::deque<btRaycastVehicle> m_cars;
    std::vector<btRigidBody*> m_gliders;
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    btDefaultVehicleRaycaster m_rays{&m_world};
};

/// The two take turns in runs of a second each, so that both meet the same load on the machine, with warm caches.
void PhysicsStep(benchmark::State& state) {
    constexpr int stepsPerTurn = 50, settlingTurns = 5;
    EngineTown engine;
    BulletTown bullet;
    int turn = 0;
    // Holds turn by reference and leaves it alone, so both towns get the same step numbers before
    // the caller raises it. Step 3 of turn 5 is 253.
    const auto microsecondsPerStep = [&turn](auto& town) {
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < stepsPerTurn; ++step)
            town.Step(turn * stepsPerTurn + step);
        return std::chrono::duration<double, std::micro>{std::chrono::steady_clock::now() - start}.count() /
               stepsPerTurn;
    };
    for (; turn < settlingTurns; ++turn) {
        microsecondsPerStep(engine);
        microsecondsPerStep(bullet);
    }

    double engineTime = 0., bulletTime = 0.;
    // One iteration is a turn of both towns, 100 steps together, so the benchmark's own time
    // covers the two. The counters tell them apart.
    for ([[maybe_unused]] auto iteration : state) {
        engineTime += microsecondsPerStep(engine);
        bulletTime += microsecondsPerStep(bullet);
        ++turn;
    }
    state.counters["engine_us"] = {engineTime, benchmark::Counter::kAvgIterations};
    state.counters["bullet_us"] = {bulletTime, benchmark::Counter::kAvgIterations};
    // Above 1 the engine is the slower of the two.
    state.counters["ratio"] = engineTime / bulletTime;
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
