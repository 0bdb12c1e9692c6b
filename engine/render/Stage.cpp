/*
 * Advances the running particle systems in the Effects phase of each frame, and drops those whose
 * AdvanceFrame returns false.
 */
#include "engine/render/Stage.h"

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Stage::Stage() {
    Runtime::Current().On(FramePhase::Effects).AddListener(this, &Stage::AdvanceParticles);
}

void Stage::AdvanceParticles() {
    std::erase_if(runningParticles, [](ParticleSystem* system) { return !system->AdvanceFrame(); });
}

}  // namespace Engine
