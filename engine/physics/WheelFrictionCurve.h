#pragma once

#include "engine/runtime/Object.h"

namespace Engine {

/// A tyre's grip over its slip: linear up to the extremum, easing down to the asymptote, flat beyond.
struct WheelFrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1.f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1.f;  ///< Scales the whole curve; 0 is no grip at all.

    /// The friction coefficient at a slip of 0 or more.
    float Evaluate(float slip) const {
        if (slip <= extremumSlip)
            return stiffness * extremumValue * slip / extremumSlip;
        const float t = slip >= asymptoteSlip ? 1.f : (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
        return stiffness * (extremumValue + (asymptoteValue - extremumValue) * t * t * (3.f - 2.f * t));
    }

    ENGINE_RECORD(WheelFrictionCurve, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness)
};

}  // namespace Engine
