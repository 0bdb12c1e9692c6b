/*
 * Adds the audio classes to the registry in two groups: the manager with its four players, then
 * the components that scenes use to reach them. The shared base `QORAudioController` is not added
 * itself.
 */
#include "game/driving/audio/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/driving/audio/AudioEvents.h"
#include "game/driving/audio/ManagerAudio.h"

namespace QOR::ZEPHON {

void RegisterGameAudioClasses(Engine::TypeRegistry& types) {
    types.Add<ManagerAudio, Music_AudioController, Ambient_AudioController, UI_AudioController,
              Crashables_AudioController>();
    types.Add<QORAudioProxy, Music_AudioEvent, Ambient_AudioEvent, UI_AudioEvent, Crashables_AudioEvent>();
}

}  // namespace QOR::ZEPHON
