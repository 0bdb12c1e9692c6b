#pragma once

namespace Engine {

/// Smooth gradient noise in 0..1 with features about one unit wide; 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace Engine
