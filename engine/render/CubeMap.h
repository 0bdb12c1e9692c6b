#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace Engine {

/// The surroundings that glossy things mirror, described rather than photographed: a gradient from the ground to the
/// zenith, and patches on it for clouds, buildings or a showroom's lights.
class CubeMap : public Texture {
public:
    struct Band {
        float elevation = 0.f;  ///< Degrees above the horizon.
        Color color;
        ENGINE_RECORD(Band, elevation, color)
    };

    struct Patch {
        float heading = 0.f;  ///< Degrees to the right of forward.
        float elevation = 0.f;
        Vec2 size{20.f, 10.f};  ///< Degrees of heading and of elevation.
        float softness = 2.f;   ///< Degrees over which the edge fades.
        int copies = 1;         ///< Spread evenly around the horizon.
        Color color;            ///< Its alpha is how much it covers.
        ENGINE_RECORD(Patch, heading, elevation, size, softness, copies, color)
    };

    std::vector<Band> bands;  ///< From the lowest up.
    std::vector<Patch> patches;

    /// What is seen in a direction.
    Color Look(const Vec3& direction) const;

    PixelSize Size() const override { return PixelSize{Side}; }
    void Bind(Gl::Device& device, int unit) override;

    void HandleLoaded() override;

    ENGINE_CLASS(CubeMap, Texture, bands, patches)

private:
    static constexpr int Side = 96;

    Color Gradient(float elevation) const;

    std::vector<Bitmap> m_faces;
    Gl::Handle m_cube;
};

}  // namespace Engine
