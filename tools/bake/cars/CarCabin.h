#pragma once

#include "tools/bake/cars/CarBody.h"

namespace Bake {

/// The right half of everything above the shoulders: screens, side windows, pillars and roof.
Mesh BuildCabin(const CabinDesign& cabin, const CarBody& body);

/// The right door mirror.
Mesh BuildMirror(const CabinDesign& cabin, const CarBody& body);

struct Cockpit {
    Mesh interior;       ///< Of a closed car, to be drawn for the view from inside only.
    Mesh steeringWheel;  ///< About its own hub; it turns about z.
    glm::vec3 steeringHub{0.f};
    float steeringTilt = 0.f;  ///< Degrees of pitch.
    glm::vec3 eye{0.f};
};

/// Hollows the body out beneath the cabin and furnishes it.
Cockpit BuildCockpit(const CabinDesign& cabin, CarBody& body);

}  // namespace Bake
