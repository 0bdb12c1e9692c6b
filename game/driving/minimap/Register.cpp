/*
 * Adds the minimap's component types to the type registry; the list names them as template
 * arguments, so their headers are included here.
 */
#include "game/driving/minimap/Register.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/driving/minimap/BlipTarget.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
#include "game/driving/minimap/ZEPHON_Compass.h"

namespace QOR::ZEPHON {

void RegisterMinimapClasses(Engine::TypeRegistry& types) {
    types.Add<ZEPHON_Compass, FollowMinimapTarget, BlipTarget, BlipGroup>();
}

}  // namespace QOR::ZEPHON
