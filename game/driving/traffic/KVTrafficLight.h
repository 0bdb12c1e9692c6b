#pragma once

#include "game/driving/traffic/KVMainManager.h"

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

namespace QOR::ZEPHON {

/// One phase of a traffic light, and how it is shown.
struct KVLight {
    enum class LightType { Green, Red, Yellow, NoLights };

    LightType lightType = LightType::Green;
    float lightTime = 20.f;  ///< Seconds. A phase without any is left out.
    Engine::Ref<Engine::SceneObject> lightObject;
    Engine::Ref<Engine::Renderer> lightMeshRenderer;
    bool enableDisableRenderer = false;  ///< The renderer is switched, rather than given `lightTexture`.
    std::shared_ptr<Engine::Texture> lightTexture;
    std::string shaderTexturePropertyName = "_MainTex";

    ENGINE_RECORD(KVLight, lightType, lightTime, lightObject, lightMeshRenderer, enableDisableRenderer, lightTexture,
                  shaderTexturePropertyName)
};

/// Goes round its phases, closing and opening the points behind its stop lines.
class KVTrafficLight : public Engine::Component {
public:
    std::vector<KVLight> lights;
    std::vector<KVPointReference> pointsNormalLight;
    Engine::Ref<KVMainManager> manager;
    bool enableLight = true;
    bool yellowLightsStopTraffic = true;
    int lightToPlay = 0;  ///< The present phase.

    /// Closes one point in this light's name, or opens it.
    void ChangeReservation(const KVPointReference& point, bool closed);

    void HandleStarted() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(KVTrafficLight, Engine::Component, lights, pointsNormalLight, manager, enableLight,
                 yellowLightsStopTraffic, lightToPlay)

private:
    Engine::Task Cycle();
    void Apply(KVLight::LightType type);

    int trafficLightID = 0;
    Engine::TaskHandle m_cycle;
};

/// A designer's note of the timing that a group of lights shares. Each light's own phases are what counts.
class KVTrafficLightGroupManager : public Engine::Component {
public:
    float greenLightTime = 25.f;
    float yellowLightTime = 5.f;

    ENGINE_CLASS(KVTrafficLightGroupManager, Engine::Component, greenLightTime, yellowLightTime)
};

/// Closes points of the road for as long as it is enabled.
class KVRoadBlock : public Engine::Component {
public:
    /// None closes the points of the lanes (not of the junctions) that lie within `range` of the block, as the road
    /// network is made when the content is baked and a scene cannot name its points.
    std::vector<KVPointReference> blockingPoints;
    Engine::Ref<KVMainManager> manager;
    float roadBlockAheadDistance = 40.f;  ///< Metres before the block on which no car is placed.
    float range = 10.f;                   ///< Metres, on the ground.

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(KVRoadBlock, Engine::Component, blockingPoints, manager, roadBlockAheadDistance, range)

private:
    void CountAhead(KVPointReference point, int change);

    int myID = 0;
};

}  // namespace QOR::ZEPHON
