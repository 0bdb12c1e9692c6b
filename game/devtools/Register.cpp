/*
 * Adds the component classes of both developer headers to the registry it is given. `TestClass` is
 * a plain struct without `ENGINE_CLASS` and is not among them.
 */
#include "game/devtools/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/MenuLogic.h"

namespace QOR::ZEPHON {

void RegisterDevToolClasses(Engine::TypeRegistry& types) {
    types.Add<Debug_UpdateOnLineTime, FpsCheck, ReplayDemo, TestSimpleVideoRewards, TestCompression, LV_GAME_Garage_01,
              OpenNew>();
    types.Add<Brixtor::Testing::SaveGame::UI::MenuLogic, Brixtor::Testing::Common::Wait4LevelListener>();
}

}  // namespace QOR::ZEPHON
