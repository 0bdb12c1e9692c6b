/*
 * Enters the garage's camera components in the type registry, including the helper that feeds the
 * purchase camera its field of view.
 */
#include "game/driving/garage/Register.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "game/driving/garage/GarageCameraManager.h"
#include "game/driving/garage/QOR_OrbitCamera.h"

namespace QOR::ZEPHON {

void RegisterGarageClasses(Engine::TypeRegistry& types) {
    types.Add<GarageCameraManager, GarageCameraIdle, QOR_OrbitCamera, QorCinematicCameraBehaviour,
              QorCinematicCameraFOV>();
}

}  // namespace QOR::ZEPHON
