/*
 * Hands the game's save-data classes to the engine's type registry in one call; a new class joins
 * the list here.
 */
#include "game/progression/save/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/save/ZEPHONUser.h"

namespace QOR::ZEPHON {

void RegisterSaveDataClasses(Engine::TypeRegistry& types) {
    types.Add<ZEPHONAppConfig, ZEPHONUser, ZEPHONSlot, ZEPHONWallet, CarData, ZoneData, ZEPHONFTUE>();
}

}  // namespace QOR::ZEPHON
