#pragma once

#include "engine/render/CubeMap.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"

/// What lights a scene. Each of these serves the cameras whose culling mask holds its object's layer, so a set-up on
/// a layer of its own has its own light. Of several suns or environments the one switched on last counts.
namespace Engine {

/// Shines along its object's z axis. Lamps, which are the spots and points, only show under per-pixel lighting and on
/// glossy surfaces, and only the four nearest to the camera.
class Light : public OnStage<Light, &Stage::lights> {
public:
    enum class Type { Directional, Spot, Point };

    Type type = Type::Directional;
    Color color;
    float intensity = 1.f;
    float range = 10.f;          ///< Metres at which a lamp has faded out.
    float spotAngle = 60.f;      ///< Degrees across the whole cone.
    float shadowStrength = 1.f;  ///< Of a sun, on quality levels with a shadow. 0 casts none.

    ENGINE_CLASS(Light, Component, type, color, intensity, range, spotAngle, shadowStrength)
};

/// The sky, and the light that comes from all around.
class Environment : public OnStage<Environment, &Stage::environments> {
public:
    Color skyLight{0.62f, 0.68f, 0.8f};      ///< On what faces up.
    Color groundLight{0.52f, 0.48f, 0.45f};  ///< On what faces down.
    std::shared_ptr<Material> sky;
    std::shared_ptr<CubeMap> reflection;  ///< For glossy materials that have no `_ReflectionTex`.
    bool pixelLighting = false;           ///< On every quality level; for a small scene that lives by its lamps.

    ENGINE_CLASS(Environment, Component, skyLight, groundLight, sky, reflection, pixelLighting)
};

/// While it is switched on, its sky is drawn in place of the environment's.
class Clouds : public OnStage<Clouds, &Stage::clouds> {
public:
    std::shared_ptr<Material> sky;

    ENGINE_CLASS(Clouds, Component, sky)
};

}  // namespace Engine
