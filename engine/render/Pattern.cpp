/*
 * Paints procedural pictures pixel by pixel. Pattern::Paint builds a Spot for each pixel, and the
 * Spot works out its colour from the pattern's settings and its own coordinates alone. Randomness
 * comes from hashing cells with the seed, with no state carried between pixels, so rows can be
 * painted in any order and by any number of threads with the same result.
 */
#include "engine/render/Pattern.h"

#include "engine/math/RandomSource.h"

#include <fmt/format.h>

#include <thread>

namespace Engine {
namespace {

/// Raise this with any change to the painting, so that pictures cached on disk are painted again.
constexpr int PainterVersion = 1;

/// In 0..1.
float Chance(glm::ivec2 cell, int seed) {
    const auto bits = [](int value) { return std::uint64_t{std::uint32_t(value)}; };
    // The generator is made afresh from the cell and the seed, so the same input gives the same
    // value. The cast to 32 unsigned bits keeps a negative number from filling the upper bits with
    // ones.
    return RandomSource{(bits(cell.x) << 40) ^ (bits(cell.y) << 20) ^ bits(seed)}.Value();
}

/// Gradient noise in about -0.7..0.7, with `cells` features along each side of the unit square, and tiling.
float TilingNoise(Vec2 uv, int cells, int seed) {
    const Vec2 at = glm::fract(uv) * float(cells);
    const glm::ivec2 cell{at};
    const Vec2 inside = at - Vec2{cell};
    const auto from = [&](int x, int y) {
        // The remainder makes the picture tile: with 4 cells, the corner to the right of cell 3 is
        // 4 % 4 = 0, so both edges share their slopes.
        const glm::ivec2 corner = (cell + glm::ivec2{x, y}) % cells;
        const Vec2 slope = Vec2{Chance(corner, seed), Chance(corner, seed + 7919)} * 2.f - 1.f;
        return glm::dot(slope, inside - Vec2{x, y});
    };
    return SmoothStep(SmoothStep(from(0, 0), from(1, 0), inside.x), SmoothStep(from(0, 1), from(1, 1), inside.x),
                      inside.y);
}

/// In about 0..1.
float LayeredNoise(Vec2 uv, int cells, int seed, int octaves, float roughness) {
    float sum = 0.5f;
    // Each octave doubles the cells, which keeps it tiling, and weighs less: from 4 cells at a
    // roughness of 0.65 come 4, 8 and 16 cells with weights of 1, 0.65 and 0.4225.
    float weight = 1.f;
    for (int octave = 0; octave < octaves; ++octave, weight *= roughness)
        sum += weight * TilingNoise(uv, cells << octave, seed + octave);
    return sum;
}

Color Shaded(Color color, float factor) {
    return Color::FromVec4({color.Rgb() * factor, color.a});
}

/// One pixel of a pattern, and the cell that it lies in.
struct Spot {
    Spot(const Pattern& pattern, glm::ivec2 pixel)
        : pattern(pattern), pixel(pixel), uv((Vec2{pixel} + 0.5f) / float(pattern.size)),
          cell(uv * float(pattern.cells)), inCell(glm::fract(uv * float(pattern.cells)) - 0.5f) {}

    /// How much of the pixel a rectangle in the middle of the cell covers, given its share of the cell.
    float Inside(Vec2 share) const {
        // The distance to the nearest edge in pixels, negative outside; the half added below
        // softens the edge over one pixel. With 32 pixels to a cell and a share of 0.5, an inCell
        // of 0.25 lies on the edge and gives 0.5.
        const Vec2 pixelsInside = (share * 0.5f - glm::abs(inCell)) * float(pattern.size) / float(pattern.cells);
        return Clamp01(std::min(pixelsInside.x, pixelsInside.y) + 0.5f);
    }

    Color Grain() const {
        const Color blotch = Lerp(pattern.dark, pattern.light, LayeredNoise(uv, pattern.cells, pattern.seed, 5, 0.65f));
        return Shaded(blotch, 1.f + pattern.speckle * (Chance(pixel, pattern.seed) * 2.f - 1.f));
    }

    Color Slabs() const {
        const float stone = Lerp(0.96f, 1.04f, Chance(cell, pattern.seed));
        return Shaded(Grain(), Lerp(0.8f, stone, Inside(pattern.fill)));
    }

    Color Windows() const {
        // Glass mirrors more of the sky towards its top, under the shadow of the lintel.
        const float down = inCell.y / pattern.fill.y + 0.5f;
        const float brightness = 0.55f * Chance(cell, pattern.seed) + 0.45f * (1.f - down);
        Color glass = Shaded(Lerp(pattern.dark, pattern.light, brightness), down < 0.1f ? 0.65f : 1.f);
        glass = Shaded(glass, Lerp(1.f, 0.7f, Inside({0.02f, 1.f}))).WithAlpha(1.f);

        const float frame = Inside(pattern.fill + 0.09f);
        // A share of 2 puts the side edges out of reach, so only the height counts: the line takes
        // the outer 2% at the top and bottom of the cell.
        const float storeyLine = 1.f - Inside({2.f, 0.96f});
        const float wall = 0.5f + 0.09f * frame - 0.05f * storeyLine;
        return Lerp(Color{wall, wall, wall, 0.f}, glass, Inside(pattern.fill));
    }

    Color Clouds() const {
        const auto density = [this](Vec2 at, int octaves) {
            // A larger fill lowers the threshold and so leaves more cloud: 0 subtracts 0.85, 0.5
            // subtracts 0.5, and 1 subtracts 0.15.
            return LayeredNoise(at, pattern.cells, pattern.seed, octaves, 0.48f) - Lerp(0.85f, 0.15f, pattern.fill.x);
        };
        const float here = density(uv, 6);
        // Compares with a point slightly further along both axes, so that slopes falling that way
        // come out brighter. The threshold cancels out in the difference.
        const float flank = density(uv, 3) - density(uv + 0.06f / float(pattern.cells), 3);
        const float sunlit = Clamp01(1.f + 4.f * flank - 2.4f * here);
        return {sunlit, sunlit, sunlit, SmoothStep(0.f, 1.f, here * 8.f)};
    }

    Color Paint() const {
        switch (pattern.kind) {
        case Pattern::Kind::Grain:
            return Grain();
        case Pattern::Kind::Slabs:
            return Slabs();
        case Pattern::Kind::Windows:
            return Windows();
        case Pattern::Kind::Clouds:
            return Clouds();
        }
        return {};
    }

    const Pattern& pattern;
    glm::ivec2 pixel;
    Vec2 uv;
    glm::ivec2 cell;
    Vec2 inCell;  ///< From the cell's middle, -0.5..0.5.
};

}  // namespace

Bitmap Pattern::Paint(int threads) const {
    Bitmap bitmap{PixelSize{size}, PixelFormat::Rgba8};
    const auto paintRows = [&](int first) {
        // With 4 threads, helper 1 paints rows 1, 5, 9 and so on, and no row has two painters. The
        // lower limit of 1 keeps a count of 0 from looping forever.
        for (int y = first; y < size; y += std::max(threads, 1))
            for (int x = 0; x < size; ++x)
                bitmap.Set(x, y, Spot{*this, {x, y}}.Paint());
    };
    std::vector<std::jthread> helpers;
    for (int first = 1; first < threads; ++first)
        helpers.emplace_back(paintRows, first);
    paintRows(0);
    // Destroying a jthread joins it, so the rows are finished before the bitmap, which the helpers
    // write to by reference, is returned.
    helpers.clear();
    return bitmap;
}

std::uint64_t Pattern::Fingerprint() const {
    const auto text = [](Color c) { return fmt::format("{} {} {} {}", c.r, c.g, c.b, c.a); };
    // Settings that change the pixels belong in this text. The number of threads is left out
    // because it does not affect them.
    return std::hash<std::string>{}(fmt::format("{} {} {} {} {} {} {} {} {} {}", PainterVersion, int(kind), size, seed,
                                                cells, text(dark), text(light), speckle, fill.x, fill.y));
}

}  // namespace Engine
