/*
 * Adds the prop component types to the type registry. The audio headers come along because the
 * prop headers only forward-declare the clip and audio event types that their fields refer to.
 */
#include "game/driving/props/Register.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeRegistry.h"
#include "game/driving/audio/AudioEvents.h"
#include "game/driving/props/QOR_BreakableObjectBehaviour.h"
#include "game/driving/props/QOR_RepositionItemBehaviour.h"

namespace QOR::ZEPHON {

void RegisterPropClasses(Engine::TypeRegistry& types) {
    using namespace Gameplay::HitableElements;
    types.Add<QOR_BreakableObjectBehaviour, QOR_RepositionItemBehaviour, QOR_ActivateCollidersOnHit,
              QOR_SoundBreakableObject>();
}

}  // namespace QOR::ZEPHON
