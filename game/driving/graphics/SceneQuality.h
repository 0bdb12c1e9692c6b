#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/SceneObject.h"

namespace Engine {
class Camera;
}

/// The components through which a scene follows the chosen quality tier. Without one they leave it as it is.
namespace QOR::ZEPHON {

class KVTrafficSpawner;
class QORLightFlareFinder;

/// Hands the scene's fog to the shaders when it starts.
class FogSettings : public Engine::Component {
public:
    Engine::Color fogColor;
    float distanceView = 100.f;    ///< Metres at which the fog is thickest.
    float minDistanceView = 20.f;  ///< Metres at which it begins.
    float alphaFog = 1.f;          ///< How much it covers at its thickest.

    void HandleStarted() override;

    ENGINE_CLASS(FogSettings, Engine::Component, fogColor, distanceView, minDistanceView, alphaFog)
};

/// Distances for devices with little and with enough memory.
struct RecomendedSpecs {
    int minimumRam = 1500;  ///< Megabytes.
    int lowCloseCameraFarClip = 300;
    int lowFarCameraNearClip = 250;
    int lowFogDistance = 300;
    int highCloseCameraFarClip = 300;
    int highFarCameraNearClip = 250;
    int highFogDistance = 300;

    ENGINE_RECORD(RecomendedSpecs, minimumRam, lowCloseCameraFarClip, lowFarCameraNearClip, lowFogDistance,
                  highCloseCameraFarClip, highFarCameraNearClip, highFogDistance)
};

/// Gives a free-roam scene the tier's distances, sky and traffic. It has to start before the fog and the spawner.
class AdaptCamerasToPerformance : public Engine::Component {
public:
    Engine::Ref<QORLightFlareFinder> sunFlare;
    Engine::Ref<Engine::SceneObject> cloudySkyEffect;
    std::vector<Engine::Ref<Engine::Camera>> closeCamerasReference;
    std::vector<Engine::Ref<Engine::Camera>> farCamerasReference;  ///< Paired with the close ones by index.
    Engine::Ref<FogSettings> fogSettginsReference;
    RecomendedSpecs recomendedSpecs;
    Engine::Ref<KVTrafficSpawner> trafficSpawner;

    /// Adapts by system memory alone, from `recomendedSpecs`.
    void thing();

    void HandleStarted() override;

    ENGINE_CLASS(AdaptCamerasToPerformance, Engine::Component, sunFlare, cloudySkyEffect, closeCamerasReference,
                 farCamerasReference, fogSettginsReference, recomendedSpecs, trafficSpawner, thing)

private:
    void SetDistances(int closeFarClip, int farNearClip, int fogStart);
    void ShowSkyEffects(bool flare, bool clouds);
};

/// Switches off what the lowest tier does without.
class DisableObjectsByQualitySetting : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> deactivateObjects;

    void hideObjects();

    void HandleStarted() override;

    ENGINE_CLASS(DisableObjectsByQualitySetting, Engine::Component, deactivateObjects, hideObjects)
};

}  // namespace QOR::ZEPHON
