/*
 * Adds the camera rig, its configuration, its helpers and its mounts to the type registry. The
 * bases `CarView` and `OnBoardView` are not added themselves.
 */
#include "game/driving/camera/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/driving/camera/CameraMounts.h"
#include "game/driving/camera/CameraTools.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/camera/VCT_CameraConfig.h"
#include "game/driving/car/VCT_CarControllerV3.h"

namespace QOR::ZEPHON {

void RegisterCameraClasses(Engine::TypeRegistry& types) {
    types.Add<VCT_Camera, VCT_CameraConfig, QORCameraCollisionController, QORCameraLayerCullDistances>();
    types.Add<VCT_ThirdPersonCamera, VCT_HoodCamera, VCT_CockpitCamera, VCT_WheelCamera, VCT_FixedCamera,
              VCT_CinematicCamera>();
}

}  // namespace QOR::ZEPHON
