#pragma once

#include "engine/render/Mesh.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Service.h"

namespace Engine {

class Camera;
class Clouds;
class Environment;
class Light;
class ParticleSystem;
class Renderer;

/// Everything that is switched on and takes part in the picture; reached as `Service<Stage>()`. The components enter
/// and leave by themselves.
class Stage : public Tracked {
public:
    Stage();

    /// In no order.
    std::vector<Renderer*> renderers;
    /// In the order in which they were switched on.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<Clouds*> clouds;
    /// Those that are playing or have particles left.
    std::vector<ParticleSystem*> runningParticles;

    /// What particles, flares and the sky are drawn on.
    const std::shared_ptr<Mesh> quad = Mesh::MakeQuad();

private:
    void AdvanceParticles();
};

/// A component that is in one of the stage's short lists for as long as it is switched on.
template <class Self, std::vector<Self*> Stage::* List>
class OnStage : public Component {
public:
    void HandleEnabled() override { (Service<Stage>().*List).push_back(static_cast<Self*>(this)); }
    void HandleDisabled() override { std::erase(Service<Stage>().*List, static_cast<Self*>(this)); }
};

}  // namespace Engine
