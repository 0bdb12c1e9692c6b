#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Layers.h"

#include <vector>

namespace Engine {

/// Gravity and the collision matrix: content/physics/settings.yaml. Without that file every layer meets every other.
class PhysicsSettings : public Asset {
public:
    static constexpr std::string_view Path = "physics/settings";

    /// Narrows down what one layer collides with and triggers.
    struct Rule {
        Layer layer;
        LayerMask meets;

        ENGINE_RECORD(Rule, layer, meets)
    };

    Vec3 gravity{0.f, -9.81f, 0.f};
    std::vector<Rule> collisionMatrix;  ///< Two layers meet unless a rule of either leaves the other out.

    LayerMask LayersMeeting(int layer) const;

    ENGINE_CLASS(PhysicsSettings, Asset, gravity, collisionMatrix)
};

}  // namespace Engine
