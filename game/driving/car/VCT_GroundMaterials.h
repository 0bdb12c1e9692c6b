#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/runtime/Component.h"

#include <vector>

namespace Engine {
class Template;
}

namespace QOR::ZEPHON {

/// How a tyre rolls, sounds and smokes on one surface.
struct GroundMaterialFrictions {
    std::shared_ptr<Engine::PhysicsMaterial> groundMaterial;
    float slipForSmoke = 0.25f;
    float slipForSkid = 0.25f;
    float damp = 1.f;  ///< The wheel's damping rate: soft ground holds a car back.
    std::shared_ptr<Engine::Template> groundParticles;
    std::shared_ptr<Engine::AudioClip> groundSound;   ///< For a light slide.
    std::shared_ptr<Engine::AudioClip> groundSound2;  ///< For a heavy one.

    ENGINE_RECORD(GroundMaterialFrictions, groundMaterial, slipForSmoke, slipForSkid, damp, groundParticles,
                  groundSound, groundSound2)
};

/// The surfaces that the player's car tells apart.
class VCT_GroundMaterials : public Engine::Asset {
public:
    /// Loaded on first use, and kept for the run.
    static VCT_GroundMaterials& Instance();

    std::vector<GroundMaterialFrictions> frictions;  ///< The first also serves in the air and on unlisted ground.

    ENGINE_CLASS(VCT_GroundMaterials, Engine::Asset, frictions)
};

/// The shares of its grip that a tyre loses on one surface.
struct SurfaceFrictionData {
    float forwardStiffnessDelta = 0.f;
    float sidewaysStiffnessDelta = 0.f;

    ENGINE_RECORD(SurfaceFrictionData, forwardStiffnessDelta, sidewaysStiffnessDelta)
};

/// What kind of tyre the wheel on this object wears.
class VCT_QOR_WheelFrictionSurfaceData : public Engine::Component {
public:
    /// In the order of the ground materials. A surface beyond its end takes no grip away.
    std::vector<SurfaceFrictionData> surfaceFrictionData;

    ENGINE_CLASS(VCT_QOR_WheelFrictionSurfaceData, Engine::Component, surfaceFrictionData)
};

}  // namespace QOR::ZEPHON
