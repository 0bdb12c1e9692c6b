#include "engine/Register.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterEngineClasses(TypeRegistry& types) {
    RegisterAnimationClasses(types);
    RegisterAudioClasses(types);
}

}  // namespace Engine
