/*
 * Draws a random paint for the car's type and sets it on the renderers. A vehicle or pool that
 * isn't set is looked up on enabling and then kept.
 */
#include "game/driving/traffic/PaintTrafficCar.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/driving/traffic/TrafficRandom.h"

namespace QOR::ZEPHON {

std::shared_ptr<Engine::Material> TrafficCarPaintsPool::GetRandomTrafficCarPaint(TrafficCarType type) const {
    const std::array byType{&berlinaCarMaterials, &pickupCarMaterials, &banCarMaterials,
                            &suvCarMaterials,     &truckCarMaterials,  &busCarMaterials};
    const auto index = static_cast<std::size_t>(type);
    // The enumerator is the index, so byType must keep the order of TrafficCarType: suv is 3 and
    // gets suvCarMaterials.
    return index < byType.size() && !byType[index]->empty() ? TrafficRandom().Pick(*byType[index]) : nullptr;
}

void PaintTrafficCar::HandleEnabled() {
    if (!vehicle)
        vehicle = GetComponent<QORInputGetTrafficAILow>();
    if (!paintsPool)
        paintsPool = Engine::FindFirst<TrafficCarPaintsPool>();
    if (!vehicle || !paintsPool)
        return;
    selectedMaterial = paintsPool->GetRandomTrafficCarPaint(vehicle->typeOfVehicle);
    for (const Engine::Ref<Engine::Renderer>& renderer : carRenderer)
        if (renderer && selectedMaterial)
            renderer->SetMaterial(selectedMaterial);
}

}  // namespace QOR::ZEPHON
