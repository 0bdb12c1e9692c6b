/*
 * Fills the caller's registry by handing it to the animation, audio, render, physics and canvas
 * modules in turn, adding no class directly itself.
 */
#include "engine/Register.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/canvas/Register.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"

namespace Engine {

void RegisterEngineClasses(TypeRegistry& types) {
    RegisterAnimationClasses(types);
    RegisterAudioClasses(types);
    RegisterRenderClasses(types);
    RegisterPhysicsClasses(types);
    RegisterCanvasClasses(types);
}

}  // namespace Engine
