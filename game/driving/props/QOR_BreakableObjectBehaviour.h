#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/SceneObject.h"

namespace QOR::ZEPHON {
class Crashables_AudioEvent;
}

namespace QOR::ZEPHON::Gameplay::HitableElements {

struct ParticleVisualsSetting {
    Engine::Color particleColor;
    Engine::Ref<Engine::ParticleSystem> particleSystem;

    ENGINE_RECORD(ParticleVisualsSetting, particleColor, particleSystem)
};

/// Street furniture that bursts into debris when a car drives through its trigger. It is whole again when it is next
/// enabled, which for a streamed prop is when the player comes back.
class QOR_BreakableObjectBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Collider> myCollider;
    Engine::Ref<Engine::SceneObject> body;  ///< What is seen while it is whole.
    Engine::Ref<Crashables_AudioEvent> crashableAudio;
    bool autoRespawn = false;  ///< It is whole again as soon as the car has left.

    std::vector<ParticleVisualsSetting> particles;
    bool changeParticleColor = true;
    float maxCollisionSpeed = 20.f;           ///< m/s of the impact that throws the debris fastest.
    float minimunMaxParticleVelocity = 4.f;   ///< m/s of the debris after the gentlest touch.
    float maximumMaxParticleVelocity = 15.f;  ///< m/s of the debris after such an impact.
    Engine::Ref<Engine::Transform> particleSystemParent;
    bool reposition_active = false;           ///< The debris starts at the car's x and y.
    bool reposition_rotation_active = false;  ///< The debris flies the way that the car faces.

    bool Exploded = false;
    float speedImpact = 0.f;

    void HandleCreated() override;
    void HandleEnabled() override { Restore(); }
    void HandleTriggerEnter(Engine::Collider& other) override;
    void HandleTriggerExit(Engine::Collider& other) override;

    ENGINE_CLASS(QOR_BreakableObjectBehaviour, Engine::Component, myCollider, body, crashableAudio, autoRespawn,
                 particles, changeParticleColor, maxCollisionSpeed, minimunMaxParticleVelocity,
                 maximumMaxParticleVelocity, particleSystemParent, reposition_active, reposition_rotation_active)

private:
    void AimParticles(const Engine::Transform& impactor);
    void Explode();
    void Restore();
};

}  // namespace QOR::ZEPHON::Gameplay::HitableElements
