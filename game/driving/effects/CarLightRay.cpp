/*
 * Eases the car's light value between a shade value and a sun value. Once the task started at the
 * beginning has found the sun, each frame casts a ray that requests one of the two moves, and
 * DarkenCar or LightCar takes a step of it through MoveTowards. The move's flags and
 * interpolationParam persist between frames until the goal is reached. The flare's fade speed
 * follows the car's speed separately.
 */
#include "game/driving/effects/CarLightRay.h"

#include "engine/physics/Physics.h"
#include "engine/render/LensFlare.h"
#include "engine/runtime/Time.h"
#include "game/driving/effects/SunMarkers.h"
#include "game/progression/cars/CarStatus.h"

namespace QOR::ZEPHON {

using namespace Engine;

void CarLightRay::HandleStarted() {
    carstatus = GetComponent<CarStatus>();
    if (!rayOrigin)
        rayOrigin = &GetTransform();
    StartTask(LookForLight());
}

Task CarLightRay::LookForLight() {
    while (!lightOrigin || !lightFlareOrigin || !flareSettings) {
        if (!lightOrigin)
            lightOrigin = FindFirst<QORLightSourceFinder>();
        if (!lightFlareOrigin)
            lightFlareOrigin = FindFirst<QORLightFlareFinder>();
        // Inactive children count too, so a flare that is switched off at this moment is still
        // found.
        if (lightFlareOrigin && !flareSettings)
            flareSettings = lightFlareOrigin->GetComponentInChildren<LensFlare>(Inactive::Include);
        // The wait is skipped once all three are found, which ends the loop at once.
        if (!lightOrigin || !lightFlareOrigin || !flareSettings)
            co_await WaitSeconds{2.};
    }
}

void CarLightRay::HandleUpdate() {
    speedMS = carstatus ? carstatus->GetCurrentVelocity() : 0.f;
    if (lightOrigin) {
        LaunchRay();
        const float rate = TransitionRate();
        if (darkenCar)
            DarkenCar(rate);
        if (lightCar)
            LightCar(rate);
    }
    if (flareSettings)
        CalculateFlareFadeSpeed();
}

void CarLightRay::LaunchRay() {
    // The light shines along its forward axis, so the opposite direction leads to the sun.
    const Vec3 towardsSun = -lightOrigin->GetTransform().Forward();
    if (Physics::Raycast(rayOrigin->Position(), towardsSun, rayDistance, layerMask))
        darkenCar = true;
    else
        lightCar = true;
}

float CarLightRay::TransitionRate() const {
    if (speedMS < 0.5f)
        return speedInterpolationMin;
    if (speedMS > 0.5f && speedMS < MaxSpeedMS)
        return speedInterpolationMax * std::abs(speedMS / MaxSpeedMS);
    return speedInterpolationMax;
}

void CarLightRay::DarkenCar(float speed) {
    lightValue = Lerp(lightValue, onShadowValue, interpolationParam);
    // The test counts on the shade value not being below the sun value, as LightCar's does in
    // reverse.
    MoveTowards(speed, lightValue >= onShadowValue);
}

void CarLightRay::LightCar(float speed) {
    lightValue = Lerp(lightValue, onLightValue, interpolationParam);
    MoveTowards(speed, lightValue <= onLightValue);
}

void CarLightRay::MoveTowards(float rate, bool reached) {
    if (carstatus)
        carstatus->SetLightAtributte(lightValue);
    // Raised after the blend, so a move's first step, at 0, changes nothing. At 1 the blend yields
    // the goal itself, which satisfies the caller's test at the latest.
    interpolationParam += rate * Time::DeltaTime();
    if (reached) {
        // The next move has to ease in from 0 again rather than jump.
        interpolationParam = 0.f;
        darkenCar = lightCar = underLampLight = false;
    }
}

void CarLightRay::CalculateFlareFadeSpeed() {
    // Half of MaxSpeedMS gives 16 with the default ends 12 and 20.
    flareSettings->fadeSpeed = Lerp(minFlareChangeSpeed, maxFlareChangeSpeed, Clamp01(std::abs(speedMS / MaxSpeedMS)));
}

}  // namespace QOR::ZEPHON
