/*
 * Swaps a whole prop for a burst of debris and back again. Entering the trigger records the impact
 * speed and aims the particles before Explode uses them; Restore undoes the burst on enabling or,
 * with autoRespawn, on leaving. The Exploded flag keeps both from running twice in a row.
 */
#include "game/driving/props/QOR_BreakableObjectBehaviour.h"

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Log.h"
#include "game/driving/audio/AudioEvents.h"

namespace QOR::ZEPHON::Gameplay::HitableElements {

using namespace Engine;

void QOR_BreakableObjectBehaviour::HandleCreated() {
    if (!myCollider)
        Log::Error("BreakableProp-Explode no tiene collider - RedAlert");
}

void QOR_BreakableObjectBehaviour::HandleTriggerEnter(Collider& other) {
    const Ref<Rigidbody> impactor = other.AttachedRigidbody();
    // A collider without a rigidbody counts as speed 0 and gives the slowest debris.
    speedImpact = impactor ? glm::length(impactor->Velocity()) : 0.f;
    AimParticles(other.GetTransform());
    // Further colliders that enter while it is broken still update the speed and aim, but start no
    // second burst.
    if (!std::exchange(Exploded, true))
        Explode();
}

void QOR_BreakableObjectBehaviour::HandleTriggerExit(Collider&) {
    if (autoRespawn)
        Restore();
}

void QOR_BreakableObjectBehaviour::AimParticles(const Transform& impactor) {
    if (!particleSystemParent)
        return;
    if (reposition_active)
        particleSystemParent->SetPosition(
            {impactor.Position().x, impactor.Position().y, particleSystemParent->Position().z});
    if (reposition_rotation_active)
        particleSystemParent->SetRotation(LookRotation(impactor.Forward()));
}

void QOR_BreakableObjectBehaviour::Explode() {
    if (body)
        body->SetActive(false);
    // With autoRespawn the collider stays on, because the prop is restored by the exit event of
    // that same trigger.
    if (myCollider && !autoRespawn)
        myCollider->SetEnabled(false);

    // With the defaults, an impact at 10 m/s is half of 20 and throws debris at 9.5 m/s.
    const float speed =
        Lerp(minimunMaxParticleVelocity, maximumMaxParticleVelocity, InverseLerp(0.f, maxCollisionSpeed, speedImpact));
    for (const auto& [colour, system] : particles) {
        if (!system)
            continue;
        if (changeParticleColor && system->GetMaterial())
            system->OwnMaterial().SetColor("_Tint", colour);
        system->startSpeed = speed;
        system->looping = false;
        system->Play();
    }
    if (crashableAudio)
        crashableAudio->ReproduceCrashableSoundEffect();
}

void QOR_BreakableObjectBehaviour::Restore() {
    // An unbroken prop is left as it is, so enabling it for the first time changes nothing.
    if (!std::exchange(Exploded, false))
        return;
    if (body)
        body->SetActive(true);
    if (myCollider)
        myCollider->SetEnabled(true);
}

}  // namespace QOR::ZEPHON::Gameplay::HitableElements
