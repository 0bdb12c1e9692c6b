/*
 * Makes the car catalogue's types known to the engine's type registry, the asset lists first.
 */
#include "game/progression/cars/Register.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/CubeMap.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/progression/ZEPHONPersistentReferences.h"
#include "game/progression/cars/CarClass.h"
#include "game/progression/cars/CarStatus.h"
#include "game/progression/cars/SpawnLocation.h"

namespace QOR::ZEPHON {

void RegisterCarCatalogueClasses(Engine::TypeRegistry& types) {
    // CarInfo, CarColor, CarClass and SpawnLocation are not added here; these assets hold them by
    // value as records.
    types.Add<AvailableCars, AvailableCarColors, AvailableCarClasses, AvailableSpawnLocations>();
    types.Add<CarStatus, ContactSparkles, SpawnLocationBehaviour, ZEPHONPersistentReferences>();
}

}  // namespace QOR::ZEPHON
