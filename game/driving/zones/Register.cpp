#include "game/driving/zones/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
#include "game/driving/zones/CarLoader.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"
#include "game/driving/zones/GarageDoorOpenBehaviour.h"
#include "game/driving/zones/GenericEntryPoint.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/cars/SpawnLocation.h"

namespace QOR::ZEPHON {

void RegisterZoneClasses(Engine::TypeRegistry& types) {
    using namespace Gameplay::ActionPhase;
    types.Add<UI::Windows::G000_HUDWindowViewConfiguration, UI::Windows::LoadingWindowViewConfiguration>();
    types.Add<GarageDoorOpenBehaviour, Gameplay::CarLoader>();
    types.Add<SceneTools::GenericEntryPoint, SceneTools::LoadSceneByName, SceneTools::UnloadSceneByName>();
}

}  // namespace QOR::ZEPHON
