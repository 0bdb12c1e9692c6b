#pragma once

#include "engine/runtime/Layers.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {
class LensFlare;
}

namespace QOR::ZEPHON {

class CarStatus;
class QORLightFlareFinder;
class QORLightSourceFinder;

/// Shades the player's car by the scene's sun: a ray towards the sun tells whether something stands in the way, and
/// the car's shadow intensity eases there, the quicker the faster the car goes. It also makes the sun's flare fade
/// faster at speed. It waits, looking again every 2 s, for a scene that has a sun.
class CarLightRay : public Engine::Component {
public:
    enum class CarLightState { light, shadow };

    float onShadowValue = 0.6f;                ///< The car's shadow intensity in the shade...
    float onLightValue = 0.f;                  ///< ...and in the sun.
    Engine::Ref<Engine::Transform> rayOrigin;  ///< Its own transform when not set.
    float rayDistance = 300.f;                 ///< Metres.
    Engine::LayerMask layerMask;               ///< What casts shade.
    Engine::Ref<QORLightSourceFinder> lightOrigin;
    Engine::Ref<QORLightFlareFinder> lightFlareOrigin;
    float minFlareChangeSpeed = 12.f, maxFlareChangeSpeed = 20.f;  ///< Fades per second at rest and at `MaxSpeedMS`.
    Engine::Ref<CarStatus> carstatus;
    bool darkenCar = false, lightCar = false;  ///< A move towards the shade or the sun is under way.
    float interpolationParam = 0.f;
    float lightValue = 0.f;
    float speedInterpolationMin = 1.f, speedInterpolationMax = 10.f;  ///< Rates of the move, nearly still and fast.
    /// Compared with the car component's speed value, which is the square of the speed in m/s.
    float MaxSpeedMS = 33.3333f;
    bool underLampLight = false;
    Engine::Ref<Engine::LensFlare> flareSettings;
    float speedMS = 0.f;

    void LaunchRay();
    void DarkenCar(float speed);
    void LightCar(float speed);
    void CalculateFlareFadeSpeed();

    void HandleStarted() override;
    void HandleUpdate() override;

    ENGINE_CLASS(CarLightRay, Engine::Component, onShadowValue, onLightValue, rayOrigin, rayDistance, layerMask,
                 minFlareChangeSpeed, maxFlareChangeSpeed, speedInterpolationMin, speedInterpolationMax, MaxSpeedMS)

private:
    Engine::Task LookForLight();
    float TransitionRate() const;
    void MoveTowards(float rate, bool reached);
};

}  // namespace QOR::ZEPHON
