#pragma once

#include "tools/bake/cars/CarCabin.h"

namespace Bake {

/// The right wheel of an axle.
struct Wheel {
    Mesh mesh;  ///< About its hub.
    glm::vec3 hub{0.f};
    float radius = 0.f;
    float width = 0.f;
};

/// A finished car: its meshes, and the points at which the game mounts things. Of a pair, the right one is given.
struct CarModel {
    Mesh exterior;  ///< Its switched lamps still have a material each.
    Cockpit cockpit;
    Wheel front;
    Wheel rear;
    Bounds hull;  ///< Body and cabin, without mirrors and fittings.
    glm::vec3 hoodView{0.f};
    glm::vec3 wheelView{0.f};  ///< Beside the door, behind the left front wheel.
    glm::vec3 exhaust{0.f};
    bool open = false;  ///< The cockpit can be seen from outside.

    static CarModel Build(const CarDesign& design);

    /// Everything in its place, in one mesh, to be photographed.
    Mesh Assembled(bool fromInside = false) const;
};

/// A soft dark patch on the ground beneath a vehicle.
Mesh BlobShadow(const Bounds& hull);

}  // namespace Bake
