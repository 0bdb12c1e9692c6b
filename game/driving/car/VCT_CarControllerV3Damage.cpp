#include "engine/content/Template.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_Settings.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

/// A flat blow is reported at its corners only, so its middle is added.
std::vector<Vec3> StruckPoints(const Collision& collision) {
    std::vector<Vec3> points;
    Vec3 middle;
    for (const ContactPoint& contact : collision.contacts) {
        points.push_back(contact.point);
        middle += contact.point / static_cast<float>(collision.contacts.size());
    }
    points.push_back(middle);
    return points;
}

}  // namespace

void VCT_CarControllerV3::DamageInitialize() {
    Transform& allContactParticles = SceneObject::Create("All Contact Particles", &GetTransform()).GetTransform();
    if (!useDamage)
        return;
    for (const auto& renderer : deformableMeshes)
        if (renderer)
            m_dents.emplace_back(*renderer);

    // All are made now, so that they can be given the car's colour before the first crash.
    const VCT_Settings& settings = VCT_Settings::Instance();
    if (settings.contactParticles && !settings.dontUseAnyParticleEffects)
        for (int i = 0; i < maximumContactSparkle; ++i)
            contactSparkeList.push_back(
                settings.contactParticles->Instantiate(&allContactParticles).GetComponent<ParticleSystem>());
}

void VCT_CarControllerV3::HandleCollisionEnter(const Collision& collision) {
    const float speed = glm::length(collision.relativeVelocity);
    if (collision.contacts.empty() || speed < minimumCollisionForce)
        return;
    const float violence = InverseLerp(minimumCollisionForce, HardestImpact, speed);
    PlayCrashSound(violence);

    if (useDamage) {
        const ContactPoint& first = collision.contacts.front();
        ShowSparks(first.point, violence);
        // A glancing blow throws sparks, but only what goes into the surface bends metal.
        if (const float impact = std::abs(glm::dot(collision.relativeVelocity, first.normal));
            impact >= minimumCollisionForce) {
            const std::vector<Vec3> points = StruckPoints(collision);
            for (CarDents& dents : m_dents)
                dents.Dent({points, first.normal * (impact * damageMultiplier / 50.f), damageRadius, randomizeVertices,
                            maximumDamage});
            repaired = false;
        }
    }
    OnImpactEvent.Raise(collision);
}

// A touch throws a few slow sparks, a blow at speed a shower of fast and bigger ones.
void VCT_CarControllerV3::ShowSparks(const Vec3& point, float violence) {
    const auto idle = std::ranges::find_if(contactSparkeList, [](const auto& sparks) { return !sparks->IsPlaying(); });
    if (idle == contactSparkeList.end())
        return;
    ParticleSystem& sparks = **idle;
    sparks.burst = RoundToInt(Lerp(6.f, 40.f, violence));
    sparks.startSpeed = Lerp(4.f, 13.f, violence);
    sparks.startSize = Lerp(0.05f, 0.11f, violence);
    sparks.GetTransform().SetPosition(point);
    sparks.Play();
}

void VCT_CarControllerV3::Repair() {
    constexpr float rate = 5.f;  // Per second: about a second for the deepest dent.
    if (!repairNow)
        return;
    repaired = true;
    for (CarDents& dents : m_dents)
        repaired &= dents.Repair(rate * Time::DeltaTime(), minimumVertDistanceForDamagedMesh);
    // Also when there was nothing to repair: a request left standing would undo the next crash.
    repairNow = !repaired;
}

}  // namespace QOR::ZEPHON
