#include "tools/bake/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

constexpr float Far = 1e12f;

/// Felzenszwalb and Huttenlocher's transform of one row or column: the lower envelope of a parabola per sample.
void TransformLine(float* samples, int count, int stride) {
    struct Parabola {
        float centre, height, lowestFrom;
    };
    std::vector<Parabola> envelope;
    for (int i = 0; i < count; ++i) {
        Parabola next{float(i), samples[i * stride], -Far};
        if (next.height >= Far)
            continue;
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            next.lowestFrom =
                ((next.height - last.height) / (next.centre - last.centre) + next.centre + last.centre) / 2.f;
            if (next.lowestFrom > last.lowestFrom)
                break;
            envelope.pop_back();
        }
        envelope.push_back(next);
    }
    auto lowest = envelope.begin();
    for (int i = 0; i < count && !envelope.empty(); ++i) {
        while (lowest + 1 != envelope.end() && lowest[1].lowestFrom < float(i))
            ++lowest;
        const float along = float(i) - lowest->centre;
        samples[i * stride] = along * along + lowest->height;
    }
}

std::vector<float> SquaredDistancesTo(bool inside, std::span<const std::uint8_t> coverage, int width) {
    std::vector<float> squares(coverage.size());
    std::ranges::transform(coverage, squares.begin(), [=](int value) { return (value >= 128) == inside ? 0.f : Far; });
    const int height = int(coverage.size()) / width;
    for (int x = 0; x < width; ++x)
        TransformLine(&squares[x], height, width);
    for (int y = 0; y < height; ++y)
        TransformLine(&squares[y * width], width, 1);
    return squares;
}

}  // namespace

std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width) {
    std::vector<float> distances = SquaredDistancesTo(false, coverage, width);
    const std::vector<float> toInside = SquaredDistancesTo(true, coverage, width);
    // The edge runs half a pixel short of the nearest pixel on its other side.
    for (std::size_t i = 0; i < distances.size(); ++i)
        distances[i] = distances[i] > 0.f ? std::sqrt(distances[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
    return distances;
}

}  // namespace Bake
