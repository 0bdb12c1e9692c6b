/*
 * Works the tailpipe's particles and the backfire sound from the car's throttle, revs, speed and
 * boost. Only the throttle state and the flame's remaining time carry over from frame to frame.
 */
#include "game/driving/car/VCT_Exhaust.h"

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_Settings.h"

namespace QOR::ZEPHON {

using namespace Engine;

void VCT_Exhaust::HandleStarted() {
    m_car = GetComponentInParent<VCT_CarControllerV3>();
}

void VCT_Exhaust::HandleUpdate() {
    const VCT_CarControllerV3& car = *m_car;
    const bool onThrottle = car._gasInput() > 0.25f;
    m_flameLeft -= Time::DeltaTime();
    // The exchange stands first so that the throttle state is stored in every frame, whatever the
    // other tests give. With top revs of 7000, lifting off backfires above 4900.
    if (std::exchange(m_wasOnThrottle, onThrottle) && !onThrottle && car.useExhaustFlame &&
        car.engineRPM > flameRevs * car.maxEngineRPM)
        Backfire();

    const bool shows = car.engineRunning && !VCT_Settings::Instance().dontUseAnyParticleEffects;
    if (smoke) {
        smoke->emitting = shows && car.speed < smokeUpTo;
        smoke->rate = Lerp(idleRate, fullRate, car._gasInput());
    }
    if (flame)
        flame->emitting = shows && m_flameLeft > 0.f;
    if (nitrousFlame)
        nitrousFlame->emitting = shows && car._boostInput() > 1.5f;
}

void VCT_Exhaust::Backfire() {
    // Set before the audio check, so a car without an audio manager still spits fire.
    m_flameLeft = flameTime;
    if (!m_car->audioManager)
        return;
    const QOR_CarAudioManager::Source& source = m_car->audioManager->flameSource;
    QOR_CarAudioManager::ConfigureAudioSource(source, {5.f, 25.f, 0.7f});
    QOR_CarAudioManager::PlayRandomClip(source, VCT_Settings::Instance().exhaustFlameClips);
}

}  // namespace QOR::ZEPHON
