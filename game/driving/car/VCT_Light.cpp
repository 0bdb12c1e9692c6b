/*
 * Each lamp works out a wanted intensity from the car's state, eases its own towards it, and shows
 * the result on its light, lens and glow. Indicators also share the car's timer and sound as they
 * light. BrakeLightsEffect stands apart and sizes its glows straight from the brake input.
 */
#include "game/driving/car/VCT_Light.h"

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_Settings.h"

namespace QOR::ZEPHON {

using namespace Engine;

void VCT_Light::HandleStarted() {
    carController = GetComponentInParent<VCT_CarControllerV3>();
    if (lightType == LightType::Indicator && carController->audioManager) {
        indicatorSound = carController->audioManager->indicatorSound;
        QOR_CarAudioManager::ConfigureAudioSource(indicatorSound,
                                                  {1.f, 10.f, 0.5f, VCT_Settings::Instance().indicatorClip});
    }
}

void VCT_Light::HandleUpdate() {
    // At 60 frames per second and an inertia of 1, each frame closes a third of the gap.
    m_intensity = Lerp(m_intensity, WantedIntensity(), Time::DeltaTime() * inertia * 20.f);
    if (_light) {
        _light->intensity = m_intensity;
        // Easing only nears zero, so a lamp counts as out from 0.01 down.
        _light->SetEnabled(m_intensity > 0.01f);
    }
    if (lens)
        lens->tint = Lerp(darkLens, Colors::White, m_intensity);
    if (fakeLight)
        GetTransform().SetLocalScale(lightScale * m_intensity);
}

float VCT_Light::WantedIntensity() {
    const VCT_CarControllerV3& car = *carController;
    switch (lightType) {
    case LightType::HeadLight:
        return AimHeadLight();
    case LightType::BrakeLight:
        return car._brakeInput() >= 0.1f ? 1.f : car.lowBeamHeadLightsOn ? 0.3f : 0.f;
    case LightType::ReverseLight:
        return car.direction == -1 ? 1.f : 0.f;
    case LightType::Indicator:
        return Blink();
    }
    return 0.f;
}

float VCT_Light::AimHeadLight() const {
    const bool high = carController->highBeamHeadLightsOn;
    if (!high && !carController->lowBeamHeadLightsOn)
        return 0.f;
    if (_light) {
        _light->range = high ? 200.f : 50.f;
        _light->spotAngle = high ? 45.f : 90.f;
        _light->GetTransform().SetLocalEulerAngles({high ? 0.f : 10.f, 0.f, 0.f});
    }
    return high ? 1.f : 0.6f;
}

// The timer belongs to the car, so its indicators blink in step: lit below 0.5, dark from there to
// 1, then set back by whichever lamp gets here first.
float VCT_Light::Blink() {
    VCT_CarControllerV3& car = *carController;
    if (car.indicatorTimer >= 1.f)
        car.indicatorTimer = 0.f;
    const bool lit = (car.indicatorsOn == side || car.indicatorsOn == IndicatorsOn::All) && car.indicatorTimer < 0.5f;
    // Plays only as the lamp goes from dark to lit, not in every lit frame.
    if (!std::exchange(m_blinkLit, lit) && lit && indicatorSound)
        indicatorSound->Play();
    return lit ? 1.f : 0.f;
}

void BrakeLightsEffect::HandleUpdate() {
    // Blended from zero, not from the last size, so no growth carries over between frames.
    particleSize = Lerp(0.f, vctController->brakeInput * brakeParticleSize, brakeLightSpeed * Time::DeltaTime());
    for (const auto& glow : brakeLights)
        glow->startSize = particleSize;
}

}  // namespace QOR::ZEPHON
