/*
 * Turns the wheel's slip into smoke, tyre marks and squeal. `CreateEffects` gathers what the
 * effects need: the skidmarks object, a sound source picked by the wheel's corner, and the
 * emitters. `Smoke`, `SkidMarks` and `Audio` then compare the slip with their limits, so the slip
 * values and `m_surface` must be up to date before they run.
 */
#include "engine/content/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_Settings.h"
#include "game/driving/car/VCT_Skidmarks.h"
#include "game/driving/car/VCT_WheelCollider.h"

namespace QOR::ZEPHON {

using namespace Engine;

// Reads `carController`, `wheelCollider` and the current surface, so all three must be set first.
// An existing skidmarks object is reused before a new one is made.
void VCT_WheelCollider::CreateEffects() {
    const VCT_Settings& settings = VCT_Settings::Instance();
    if (!settings.dontUseSkidmarks) {
        skidmarks = FindFirst<VCT_Skidmarks>();
        if (!skidmarks && settings.skidmarksManager)
            skidmarks = settings.skidmarksManager->Instantiate().GetComponent<VCT_Skidmarks>();
    }

    if (const auto audio = carController->GetComponentInChildren<QOR_CarAudioManager>()) {
        if (IsFront())
            audioSource = IsLeft() ? audio->wheelAudioSource_FL : audio->wheelAudioSource_FR;
        else if (!IsExtra())
            audioSource = IsLeft() ? audio->wheelAudioSource_RL : audio->wheelAudioSource_RR;
        QOR_CarAudioManager::ConfigureAudioSource(audioSource, {5.f, 50.f, 0.f, Surface().groundSound, true});
    } else {
        Log::Error("ERROR - AUDIOSOURCE NOT FOUND - DRAG IT FROM THE CAR AUDIO MANAGER");
    }

    if (settings.dontUseAnyParticleEffects)
        return;
    for (const GroundMaterialFrictions& surface : VCT_GroundMaterials::Instance().frictions) {
        // The entry is added even when the surface has no particles, so that an index here stays
        // equal to `m_surface`.
        Ref<ParticleSystem>& emitter = allWheelParticles.emplace_back();
        if (!surface.groundParticles)
            continue;
        emitter = surface.groundParticles->Instantiate(&GetTransform()).GetComponent<ParticleSystem>();
        emitter->GetTransform().SetLocalPosition({0.f, -wheelCollider->radius, 0.f});
        emitter->emitting = false;
    }
}

void VCT_WheelCollider::Smoke() {
    const float tempSlipLimitForSmoke = Surface().slipForSmoke * (1.f + slipPercentageForSmoke);
    const bool slides = std::max(wheelSlipAmountSideways, wheelSlipAmountForward) > tempSlipLimitForSmoke;
    // Goes through all the emitters, so that the one for a surface just left is switched off too.
    for (std::size_t surface = 0; surface < allWheelParticles.size(); ++surface)
        if (allWheelParticles[surface])
            allWheelParticles[surface]->emitting = slides && surface == m_surface;
}

void VCT_WheelCollider::SkidMarks(const WheelHit& hit) {
    const float tempSlipLimitForSkidMark = Surface().slipForSkid * (1.f + slipPercentageForSkidMark);
    // Forward slip counts half. With 0.3 sideways, 0.8 forward and a limit of 0.25, the excess is
    // 0.4 - 0.25 = 0.15, and the mark's strength is 0.3 + 0.7 * 0.6 = 0.72.
    const float excess = std::max(wheelSlipAmountSideways, 0.5f * wheelSlipAmountForward) - tempSlipLimitForSkidMark;
    // The returned index links the next point to this one; resetting it keeps a later skid from
    // being joined to this mark.
    if (skidmarks && excess > 0.f)
        lastSkidmark =
            skidmarks->AddPoint(hit.point, hit.normal, skidmarkWidth, Lerp(0.3f, 1.f, 4.f * excess), lastSkidmark);
    else
        lastSkidmark = StripRenderer::NoPoint;
}

void VCT_WheelCollider::Audio() {
    constexpr float step = Time::FixedDeltaTime;
    if (!audioSource)
        return;
    AudioSource& tyre = *audioSource;
    if (totalSlip <= startSlipValue) {
        tyre.volume = Lerp(tyre.volume, 0.f, step * 5.f);
        // Each step takes off only a fraction of the volume, so it would near zero without a clear
        // end; this cut-off stops the sound.
        if (tyre.volume <= 0.05f)
            tyre.Stop();
        return;
    }

    // With the default settings the high sound starts above 0.25 * (1 + 1) = 0.5, and only on a
    // surface that has one.
    const bool isHigh = totalSlip > startSlipValue * (1.f + slipPercentageForSkidSoundHigh) && Surface().groundSound2;
    tyre.clip = isHigh ? Surface().groundSound2 : Surface().groundSound;
    QOR_CarAudioManager::SetPlaying(tyre, true);
    // A tyre can slip while the car hardly moves; the squeal then fades four times as fast as it
    // otherwise rises.
    if (glm::length(carController->rigid->Velocity()) <= 1.f) {
        tyre.volume = Lerp(tyre.volume, 0.f, step * 20.f);
    } else {
        tyre.volume = Lerp(tyre.volume, 1.f, step * 5.f);
        tyre.pitch = Lerp(1.f, 0.8f, tyre.volume);
    }
}

}  // namespace QOR::ZEPHON
