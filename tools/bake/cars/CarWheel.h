#pragma once

#include "tools/bake/cars/CarDesign.h"

namespace Bake {

/// A right-hand wheel about its own hub: it spins about x and shows its rim towards +x.
Mesh BuildWheel(const WheelDesign& wheels, const Axle& axle);

}  // namespace Bake
