#pragma once

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/World.h"
#include "engine/runtime/Ref.h"

namespace Engine {

class PhysicsComponent;
class WheelCollider;

/// The service that keeps the scene and the simulation in step with each other, and runs the simulation in the
/// frame's fixed steps. Private to this folder, as is everything that includes Bullet.
class PhysicsScene : public Tracked {
public:
    PhysicsScene();

    Simulation::World& World() { return m_world; }
    const PhysicsSettings& Settings() const { return *m_settings; }

    void Enqueue(PhysicsComponent& changed);
    void Dequeue(PhysicsComponent& component);
    /// Carries all noted changes over to the simulation.
    void Synchronize();

    void AddWheel(WheelCollider& wheel) { m_wheels.push_back(&wheel); }
    void RemoveWheel(WheelCollider& wheel) { std::erase(m_wheels, &wheel); }

private:
    void Step();
    void ShowSimulatedPoses();
    void ShowInterpolatedPoses();
    void ShowPoses(float fraction);

    std::shared_ptr<const PhysicsSettings> m_settings;
    Simulation::World m_world;
    std::vector<PhysicsComponent*> m_changed;  ///< Null where one has left since.
    std::vector<WheelCollider*> m_wheels;
};

}  // namespace Engine
