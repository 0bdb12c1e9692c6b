#pragma once

#include "engine/render/CubeMap.h"
#include "engine/render/Material.h"

namespace Engine {

/// How much work goes into the picture.
struct QualityLevel {
    bool pixelLighting = false;  ///< Also lets lamps light matte surfaces.
    int samples = 1;             ///< For each pixel.
    bool smoothEdges = false;    ///< A filter over the finished scene, far cheaper than more samples.
    float shadowDistance = 0.f;  ///< Metres from the camera to which the sun's shadow reaches; 0 for none.
    int shadowMapSize = 2048;
    float detailScale = 1.f;  ///< Multiplies the distances at which meshes get simpler or vanish.
    /// The window shows the world of each frame in the next, under that frame's interface, so that a driver that draws
    /// on the processor draws one frame's world while the game makes the next.
    bool overlapFrames = false;

    ENGINE_RECORD(QualityLevel, pixelLighting, samples, smoothEdges, shadowDistance, shadowMapSize, detailScale,
                  overlapFrames)
};

/// What the renderer itself takes from the content.
class RenderSettings : public Asset {
public:
    static constexpr const char* AssetPath = "render/settings";

    std::vector<QualityLevel> levels;  ///< From the lowest.
    /// Each is drawn once, unseen, in the game's first frames, so that the driver compiles nothing during a drive.
    std::vector<std::shared_ptr<Material>> warmUp;
    std::shared_ptr<CubeMap> reflection;  ///< Where neither the material nor the environment has one.
    std::shared_ptr<Material> shadowCaster;
    std::shared_ptr<Shader> copy, smoothEdges, blur;

    void HandleLoaded() override {
        if (levels.empty() || !reflection || !shadowCaster || !copy || !smoothEdges || !blur)
            throw std::runtime_error("the render settings are incomplete");
    }

    ENGINE_CLASS(RenderSettings, Asset, levels, warmUp, reflection, shadowCaster, copy, smoothEdges, blur)
};

}  // namespace Engine
