#pragma once

#include "engine/physics/Collision.h"
#include "engine/runtime/Transform.h"

namespace Engine {
class AudioClip;
}

namespace QOR::ZEPHON::Gameplay::HitableElements {

/// The colliders that a pushable prop only needs once it has been knocked over.
///
/// None of the game's pushable props (cone, barrel, barrier) has such a collider: each is one box, which must be there
/// before the hit for the car to meet it, and which is all it needs while it tumbles. So no content places this; a
/// prop with parts that only matter once it lies on the ground would carry one and name it in its
/// `QOR_RepositionItemBehaviour`.
class QOR_ActivateCollidersOnHit : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Collider>> collidersToActivate;

    void ActivateColliders(bool active);

    ENGINE_CLASS(QOR_ActivateCollidersOnHit, Engine::Component, collidersToActivate, ActivateColliders)
};

/// A cone or a barrel. It costs the physics nothing until a car enters its trigger, can then be knocked about, and
/// goes back to its place once the player is far away.
class QOR_RepositionItemBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> carReference;  ///< The player's car, which is looked for when missing.
    float minimunDistanceToRespawn = 100.f;
    float secondsToRefresh = 3.f;
    Engine::Ref<QOR_ActivateCollidersOnHit> activateColliersOnHit;
    Engine::Ref<Engine::Transform> COM;
    bool conditionFlag_goodAsNew = true;

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleTriggerEnter(Engine::Collider& other) override;
    void HandleCollisionEnter(const Engine::Collision& collision) override;

    ENGINE_CLASS(QOR_RepositionItemBehaviour, Engine::Component, carReference, minimunDistanceToRespawn,
                 secondsToRefresh, activateColliersOnHit, COM)

private:
    Engine::Task ReturnHome();
    bool IsPlayerFar();
    void Settle();

    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Vec3 originalGlobalPosition;
    Engine::Quat originalGlobalRotation;
};

struct BreakablePropSoundConfiguration {
    std::shared_ptr<Engine::AudioClip> clip;
    Engine::Vec2 MinMaxVolume;
    Engine::Vec2 MinMaxPitch;
    float maxSpeed = 60.f;

    ENGINE_RECORD(BreakablePropSoundConfiguration, clip, MinMaxVolume, MinMaxPitch, maxSpeed)
};

/// Tells whether a prop still has its sound to make: the first body that enters uses it up. It plays nothing itself.
///
/// No content places it: the breakable props sound through their `Crashables_AudioEvent`, once each time they burst,
/// which is what this latch would guard, and a component that plays nothing would give a player nothing to hear.
class QOR_SoundBreakableObject : public Engine::Component {
public:
    BreakablePropSoundConfiguration soundConfiguration;
    bool noSound = true;

    void Reset() { noSound = false; }
    void HandleEnabled() override { Reset(); }
    void HandleTriggerEnter(Engine::Collider& other) override { noSound = noSound || other.AttachedRigidbody(); }

    ENGINE_CLASS(QOR_SoundBreakableObject, Engine::Component, soundConfiguration, Reset)
};

}  // namespace QOR::ZEPHON::Gameplay::HitableElements
