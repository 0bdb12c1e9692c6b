/*
 * Enters the car's classes in the type registry that the caller passes in, and keeps no state of
 * its own. The registry learns of a class by its being named as a template argument in one of the
 * `Add` calls, so a new car class has to be put in a list here by hand. The split into several
 * calls groups related classes.
 */
#include "game/driving/car/Register.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/driving/car/QORVehicleUpgrader.h"
#include "game/driving/car/QorCarTricks.h"
#include "game/driving/car/VCT_Chassis.h"
#include "game/driving/car/VCT_Dashboard.h"
#include "game/driving/car/VCT_Exhaust.h"
#include "game/driving/car/VCT_Light.h"
#include "game/driving/car/VCT_Settings.h"
#include "game/driving/car/VCT_Skidmarks.h"
#include "game/driving/car/VCT_WheelCollider.h"
#include "game/driving/car/VornRepositionButtonBehaviour.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/driving/controls/VCT_UIController.h"

namespace QOR::ZEPHON {

void RegisterCarClasses(Engine::TypeRegistry& types) {
    // Both are also loaded as shared assets, by their own `Instance` methods.
    types.Add<VCT_Settings, VCT_GroundMaterials>();
    types.Add<VCT_CarControllerV3, VCT_WheelCollider, VCT_QOR_WheelFrictionSurfaceData, QORVehicleUpgrader,
              CarControllerVigilant>();
    types.Add<QOR_CarAudioManager, VCT_Chassis, VCT_Exhaust, VCT_Light, BrakeLightsEffect, VCT_Skidmarks>();
    types.Add<QorCarTrick, QorCarTrick_Distance, QorCarTricksChecker>();
    types.Add<VCT_DashboardInputs, VCT_UIDashboardDisplay>();
    types.Add<VornRepositionCarBehaviour, VornRepositionButtonBehaviour, CarSaver>();
}

}  // namespace QOR::ZEPHON
