/*
 * Paints a cube map from its description and uploads it when it is first bound. `HandleLoaded`
 * asks `Look` for the colour of every pixel, which lays the patches in order over the gradient.
 * The faces must be painted before the first `Bind`, which creates the texture from them; later
 * calls only bind it.
 */
#include "engine/render/CubeMap.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int FaceCount = 6;

/// Through a point of a face, in GL's order and orientation of the faces; `s` and `t` are in -1..1.
Vec3 DirectionOf(int face, float s, float t) {
    const Vec3 directions[FaceCount] = {{1.f, -t, -s}, {-1.f, -t, s}, {s, 1.f, t},
                                        {s, -1.f, -t}, {s, -t, 1.f},  {-s, -t, -1.f}};
    return directions[face];
}

}  // namespace

Color CubeMap::Gradient(float elevation) const {
    if (bands.empty())
        return Colors::Black;
    // The bands must be sorted. A band at exactly `elevation` counts as below, so the two differ
    // in height and the interpolation has a span to divide by. Beyond either end the outermost
    // colour holds.
    const auto above = std::ranges::find_if(bands, [&](const Band& band) { return band.elevation > elevation; });
    if (above == bands.begin())
        return above->color;
    const Band& below = above[-1];
    if (above == bands.end())
        return below.color;
    return Lerp(below.color, above->color, InverseLerp(below.elevation, above->elevation, elevation));
}

Color CubeMap::Look(const Vec3& direction) const {
    const float heading = std::atan2(direction.x, direction.z) * RadToDeg;
    const float elevation = std::atan2(direction.y, std::hypot(direction.x, direction.z)) * RadToDeg;
    Color color = Gradient(elevation);
    for (const Patch& patch : patches) {
        const float spacing = 360.f / float(std::max(patch.copies, 1));
        // The remainder measures to the nearest copy: with 4 copies spaced by 90 degrees, a
        // heading 100 past the first is 10 past the second.
        const Vec2 offset{std::remainder(heading - patch.heading, spacing), elevation - patch.elevation};
        // The distance in degrees to the patch's rectangle, 0 anywhere within it.
        const float outside = glm::length(glm::max(glm::abs(offset) - patch.size * 0.5f, 0.f));
        const float cover = SmoothStep(patch.color.a, 0.f, outside / std::max(patch.softness, 0.01f));
        color = Lerp(color, patch.color, cover);
    }
    return color.WithAlpha(1.f);
}

void CubeMap::HandleLoaded() {
    // Takes the middle of a pixel: 0 gives about -0.99 and 95 about 0.99.
    const auto across = [](int pixel) { return (float(pixel) + 0.5f) / Side * 2.f - 1.f; };
    m_faces.assign(FaceCount, Bitmap{Size(), PixelFormat::Rgba8});
    for (int face = 0; face < FaceCount; ++face)
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                m_faces[face].Set(x, y, Look(DirectionOf(face, across(x), across(y))));
}

void CubeMap::Bind(Gl::Device& device, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (m_cube)
        return glBindTexture(GL_TEXTURE_CUBE_MAP, m_cube.Id());

    m_cube = Gl::Handle{device, Gl::Kind::Texture};
    glBindTexture(GL_TEXTURE_CUBE_MAP, m_cube.Id());
    // GL's default filter expects smaller levels, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // GL numbers the six targets consecutively, in the order that `DirectionOf` uses.
    for (GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X; const Bitmap& face : m_faces)
        glTexImage2D(target++, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, face.Bytes().data());
}

}  // namespace Engine
