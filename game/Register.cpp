/*
 * Fills the `TypeRegistry` it is handed with the game's classes, mostly by passing it on to one
 * registration function per area, and for a few classes by calling `Add` directly. The calls share
 * nothing but that registry.
 */
#include "game/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/devtools/Register.h"
#include "game/driving/audio/Register.h"
#include "game/driving/camera/Register.h"
#include "game/driving/car/Register.h"
#include "game/driving/controls/Register.h"
#include "game/driving/effects/Register.h"
#include "game/driving/garage/Register.h"
#include "game/driving/graphics/Register.h"
#include "game/driving/minimap/Register.h"
#include "game/driving/props/Register.h"
#include "game/driving/traffic/Register.h"
#include "game/driving/zones/Register.h"
#include "game/progression/LoadFirstScene.h"
#include "game/progression/UserLoader.h"
#include "game/progression/ZEPHONGameManager.h"
#include "game/progression/analytics/Register.h"
#include "game/progression/balance/Register.h"
#include "game/progression/cars/Register.h"
#include "game/progression/challenges/Register.h"
#include "game/progression/rewards/Register.h"
#include "game/progression/rewards/widgets/Register.h"
#include "game/progression/save/Register.h"
#include "game/progression/store/Register.h"
#include "game/screens/Register.h"
#include "game/screens/popups/PurchasePopupConfigurations.h"

namespace QOR::ZEPHON {

void RegisterGameClasses(Engine::TypeRegistry& types) {
    RegisterPropClasses(types);
    RegisterGraphicsClasses(types);
    RegisterTrafficClasses(types);
    RegisterZoneClasses(types);
    // `Add` takes the classes as template arguments, so one call can name several and no instance
    // is passed in.
    types.Add<ZEPHONGameManager, ZEPHONGameManagerCfg, LoadFirstScene>();
    types.Add<UI::Windows::P200_PurchaseWindowViewConfiguration, UI::Windows::P302_PurchaseWindowViewConfiguration>();
    RegisterGameAudioClasses(types);
    RegisterEffectClasses(types);
    RegisterSaveDataClasses(types);
    RegisterCarCatalogueClasses(types);
    RegisterBalanceClasses(types);
    RegisterRewardClasses(types);
    // Needs its namespace spelled out: argument-dependent lookup searches `Engine`, where
    // `TypeRegistry` lives, and would not find a function in `RozuVeviviv`.
    RozuVeviviv::RegisterRewardListClasses(types);
    RegisterCarClasses(types);
    RegisterMinimapClasses(types);
    RegisterCameraClasses(types);
    RegisterGarageClasses(types);
    RegisterControlClasses(types);
    RegisterDevToolClasses(types);
    RegisterChallengeClasses(types);
    RegisterStoreClasses(types);
    RegisterAnalyticsClasses(types);
    RegisterScreenClasses(types);
    // Also named here directly, like the manager and purchase window classes above; a class that
    // no area's function adds needs such a line of its own.
    types.Add<UserLoader>();
}

}  // namespace QOR::ZEPHON
