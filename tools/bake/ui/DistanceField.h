#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Bake {

/// For each pixel of a picture, the exact distance in pixels to the edge of the shape that `coverage` shows:
/// positive inside, negative outside.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width);

}  // namespace Bake
