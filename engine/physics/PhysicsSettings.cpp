#include "engine/physics/PhysicsSettings.h"

namespace Engine {

LayerMask PhysicsSettings::LayersMeeting(int layer) const {
    LayerMask layers = LayerMask::All();
    for (const Rule& rule : collisionMatrix) {
        if (rule.layer == layer)
            layers = layers & rule.meets;
        if (!rule.meets.Contains(layer))
            layers = layers & ~LayerMask::Of(rule.layer);
    }
    return layers;
}

}  // namespace Engine
