/*
 * Turns the finished site into bitmaps: a soft shadow picture, a map and a view of one zone. The
 * first two read a raster of twice the wanted size and share one halving step, to which they pass
 * their own way of averaging. The map fills its raster first, later fills covering earlier ones,
 * while the zone's view is rendered from a merged mesh. They read what the builders have put into
 * the site, so they come after its meshes and shadows are complete.
 */
#include "tools/bake/world/Pictures.h"

#include "tools/bake/picture/Rasteriser.h"

namespace Bake::World {
namespace {

/// A picture of half the raster's size; `average` is given the raster's column and row of each pixel's corner.
template <class Pixel, class Average>
Engine::Bitmap Halve(const Raster<Pixel>& raster, Engine::PixelFormat format, Average average) {
    const int size = raster.Size() / 2;
    Engine::Bitmap picture{{size, size}, format};
    std::uint8_t* pixel = picture.Bytes().data();
    // Row 0 of the raster is its southern edge, so counting down writes the northern row first and
    // puts north at the top.
    for (int row = size - 1; row >= 0; --row)
        for (int column = 0; column < size; ++column)
            pixel = std::ranges::copy(average(column * 2, row * 2), pixel).out;
    return picture;
}

}  // namespace

Engine::Bitmap PaintSunlight(const Site& site) {
    const Raster<std::uint8_t>& shadows = site.Shadows();
    return Halve(shadows, Engine::PixelFormat::R8, [&shadows](int column, int row) {
        // Weights of 1, 2, 2 and 1 in both directions reach one pixel beyond the pair being
        // merged. At the picture's edges, `At` clamps the columns and rows that fall outside.
        const auto across = [&](int y) {
            return shadows.At(column - 1, y) + 2 * (shadows.At(column, y) + shadows.At(column + 1, y)) +
                   shadows.At(column + 2, y);
        };
        const int shaded = across(row - 1) + 2 * (across(row) + across(row + 1)) + across(row + 2);
        // Shadow pixels hold 0 or 1 and the weights add up to 6 * 6 = 36, so a sum of 18 gives 255
        // - 127 = 128.
        return std::array{static_cast<std::uint8_t>(255 - shaded * 255 / 36)};
    });
}

Engine::Bitmap PaintMinimap(const Site& site, const Mesh& land, const Node& colours) {
    using Pixel = glm::u8vec3;
    const auto colourOf = [&](const std::string& kind) { return Vec3{site.palette.Read(colours.At(kind))} * 255.f; };
    Raster<Pixel> map{site.terrain.Area(), 4096, Pixel{colourOf("water")}};
    const auto paint = [&map](const std::vector<Triangle>& triangles, Vec3 colour) {
        for (const Triangle& triangle : triangles) {
            // Slopes that face north or west come out lighter, those that face south or east
            // darker: a normal with x = -0.5 and z = 0 gives 1.15. The cap at 255 below keeps a
            // bright colour within its byte.
            const float relief = 1.f + 0.3f * (triangle[0].normal.z - triangle[0].normal.x);
            map.Fill(triangle, Pixel{glm::min(colour * relief, 255.f)});
        }
    };

    // Land under the sea is left out, so that the raster's background shows there as water.
    const Mesh dry =
        Select(land, [&site](const Triangle& triangle) { return Centroid(triangle).y > site.terrain.SeaLevel(); });
    // In the order of the colours, so that roads come out on top.
    for (const Node& kind : colours.Entries())
        for (const Mesh* ground : {&dry, &site.paving})
            if (const auto part = ground->parts.find(kind.Key()); part != ground->parts.end())
                paint(part->second, colourOf(kind.Key()));
    // `Select` makes no entry for a material without a match, so the `at` below needs at least one
    // face of a building that points upwards.
    const Mesh roofs = Select(site.structures, [](const Triangle& triangle) { return FaceNormal(triangle).y > 0.3f; });
    paint(roofs.parts.at(BuildingMaterial), colourOf("building"));

    // In the 5, 6 and 5 bits that the game holds it in, each rounded here rather than cut short by the driver.
    const auto held = [](int value, int bits) {
        // With 5 bits there are 31 levels above zero: 100 becomes level 12, which is widened again
        // to 99. Cutting 99 down to 5 bits gives 12 once more, so a later conversion changes
        // nothing.
        const int levels = (1 << bits) - 1, level = (value * levels + 127) / 255;
        return static_cast<std::uint8_t>((level * 255 + levels / 2) / levels);
    };
    return Halve(map, Engine::PixelFormat::Rgb8, [&map, &held](int column, int row) {
        const auto at = [&](int right, int up) { return glm::ivec3{map.At(column + right, row + up)}; };
        const glm::ivec3 mean = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4;
        return std::array{held(mean.r, Engine::Bitmap::Rgb565.r), held(mean.g, Engine::Bitmap::Rgb565.g),
                          held(mean.b, Engine::Bitmap::Rgb565.b)};
    });
}

Engine::Bitmap PaintZone(const Site& site, const Mesh& land, const std::string& zone, const Node& picture) {
    Mesh scene = land;
    scene.Add(site.paving);
    scene.Add(site.markings);
    scene.Add(site.structures);
    if (const auto dressing = site.dressings.find(zone); dressing != site.dressings.end())
        scene.Add(dressing->second.details);
    const Viewpoint viewpoint{picture.At("from").As<Vec3>(), picture.At("to").As<Vec3>(),
                              picture.Get("fieldOfView", 40.f)};
    const glm::ivec2 size{picture.At("size").As<Vec2>()};
    Engine::Bitmap photo = Photograph(scene, viewpoint, size, Colour{1.f});

    // The studio leaves the sky clear: a haze at the horizon, deepening to blue above.
    const Engine::Color haze{0.86f, 0.92f, 0.97f, 1.f}, zenith{0.33f, 0.6f, 0.9f, 1.f};
    for (int y = 0; y < photo.Height(); ++y) {
        const float up = 1.f - float(y) / float(photo.Height());
        // Pure haze lies below 0.19 of the height and pure zenith above 0.81, with an even mix
        // halfway up.
        const Engine::Color sky = Engine::Lerp(haze, zenith, std::clamp(up * 1.6f - 0.3f, 0.f, 1.f));
        for (int x = 0; x < photo.Width(); ++x) {
            const Engine::Color seen = photo.At(x, y);
            // Partly covered pixels along outlines blend with the sky of their own row, and the
            // result is opaque.
            photo.Set(x, y, Engine::Lerp(sky, seen.WithAlpha(1.f), seen.a).WithAlpha(1.f));
        }
    }
    return photo;
}

}  // namespace Bake::World
