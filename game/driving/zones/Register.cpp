/*
 * Makes the zone components and the two window records known to the type registry in a single
 * call. A further class needs both its header above and its name in one of the lists.
 */
#include "game/driving/zones/Register.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
#include "game/driving/zones/CarLoader.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"
#include "game/driving/zones/GarageDoorOpenBehaviour.h"
#include "game/driving/zones/GenericEntryPoint.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"
#include "game/driving/zones/TriggerZones.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/cars/SpawnLocation.h"
#include "game/progression/challenges/Challenge.h"

namespace QOR::ZEPHON {

void RegisterZoneClasses(Engine::TypeRegistry& types) {
    using namespace Gameplay::ActionPhase;
    types.Add<UI::Windows::G000_HUDWindowViewConfiguration, UI::Windows::LoadingWindowViewConfiguration>();
    // CarLoader is qualified because it lives in Gameplay, outside the namespace that the using
    // directive opens.
    types.Add<GarageDoorOpenBehaviour, Gameplay::CarLoader>();
    // The common base HUDTriggerZone is registered beside the zones that derive from it;
    // InGameTunelBlockadePosition is a plain component.
    types.Add<HUDTriggerZone, ChallengeTrigger, Go2GarageToastTrigger, WrongVehicleWarning, InGameTunnelBlocker,
              InGameTunelBlockadePosition>();
    types.Add<SceneTools::GenericEntryPoint, SceneTools::LoadSceneByName, SceneTools::UnloadSceneByName>();
}

}  // namespace QOR::ZEPHON
