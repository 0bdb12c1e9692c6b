#pragma once

#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

/// The traffic's own draws: which cars, where they appear, their lanes, margins, speeds, turns and paint. Nothing else
/// draws from it, so an effect or a prop that comes and goes leaves the traffic of a seed as it was.
inline Engine::RandomSource& TrafficRandom() {
    return Engine::Random("traffic");
}

}  // namespace QOR::ZEPHON
