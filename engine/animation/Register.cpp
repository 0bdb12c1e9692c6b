/*
 * Enters the animator, its controller and the clip in the registry it is given.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterAnimationClasses(TypeRegistry& types) {
    types.Add<Animator, AnimatorController, AnimationClip>();
}

}  // namespace Engine
