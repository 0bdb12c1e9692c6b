#pragma once

#include "tools/bake/cars/CarModel.h"

namespace Bake {

struct TrafficBodyDesign {
    Outline side;  ///< In (z, y).
    float halfWidth = 0.9f;
    float belt = 1.f;  ///< Height above which the sides lean in,
    float lean = 0.f;  ///< by so many metres for each metre of height.

    ENGINE_RECORD(TrafficBodyDesign, side, halfWidth, belt, lean)
};

struct TrafficDesign {
    WheelDesign wheels;  ///< Only their measures count.
    TrafficBodyDesign body;
    Markings marks;    ///< Seen from near and far.
    Markings details;  ///< Seen only from near.
    Solids load;       ///< Seen from near and far.
    Solids fittings;   ///< Seen only from near.

    ENGINE_RECORD(TrafficDesign, wheels, body, marks, details, load, fittings)
};

/// A vehicle of the traffic. Dozens are in sight at once, so it is a side view given width, with its windows and lamps
/// laid on, in a tenth of the triangles of a player's car.
struct TrafficModel {
    Mesh near;  ///< Without its wheels.
    Mesh far;   ///< With its wheels, and only the markings that tell from a distance.
    Mesh rightIndicators;
    Wheel front;
    Wheel rear;
    Bounds hull;

    static TrafficModel Build(const TrafficDesign& design);
};

}  // namespace Bake
