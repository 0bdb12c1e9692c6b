#pragma once

#include "engine/render/Renderer.h"
#include "game/driving/traffic/QORInputGetTrafficAILow.h"

namespace QOR::ZEPHON {

/// The paints that each type of traffic car comes in. One for a scene.
class TrafficCarPaintsPool : public Engine::Component {
public:
    using Paints = std::vector<std::shared_ptr<Engine::Material>>;

    Paints berlinaCarMaterials;
    Paints pickupCarMaterials;
    Paints banCarMaterials;
    Paints suvCarMaterials;
    Paints truckCarMaterials;
    Paints busCarMaterials;

    /// Null when the type has none.
    std::shared_ptr<Engine::Material> GetRandomTrafficCarPaint(TrafficCarType type) const;

    ENGINE_CLASS(TrafficCarPaintsPool, Engine::Component, berlinaCarMaterials, pickupCarMaterials, banCarMaterials,
                 suvCarMaterials, truckCarMaterials, busCarMaterials)
};

/// Gives a traffic car another paint each time that it comes onto the road.
class PaintTrafficCar : public Engine::Component {
public:
    Engine::Ref<QORInputGetTrafficAILow> vehicle;
    Engine::Ref<TrafficCarPaintsPool> paintsPool;
    std::vector<Engine::Ref<Engine::Renderer>> carRenderer;
    std::shared_ptr<Engine::Material> selectedMaterial;

    void HandleEnabled() override;

    ENGINE_CLASS(PaintTrafficCar, Engine::Component, vehicle, paintsPool, carRenderer)
};

}  // namespace QOR::ZEPHON
