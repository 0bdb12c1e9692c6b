/*
 * Adds the traffic components to the registry that the caller passes in; structs declared with
 * ENGINE_RECORD, such as KVSpawnVehicles, are not among them.
 */
#include "game/driving/traffic/Register.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeRegistry.h"
#include "game/driving/traffic/KVEventTrigger.h"
#include "game/driving/traffic/KVTrafficLight.h"
#include "game/driving/traffic/KVTrafficSpawner.h"
#include "game/driving/traffic/PaintTrafficCar.h"
#include "game/driving/traffic/TrafficCarAudioManager.h"

namespace QOR::ZEPHON {

void RegisterTrafficClasses(Engine::TypeRegistry& types) {
    // KVMainManager has no include of its own here: it arrives through KVTrafficSpawner.h, as
    // QORInputGetTrafficAILow does through PaintTrafficCar.h.
    types.Add<KVMainManager, KVPlayerFinder, KVTrafficLight, KVTrafficLightGroupManager, KVRoadBlock>();
    types.Add<KVEventTrigger, KVEventTriggerFollowPath, KVEventTriggerSuddenBrake>();
    types.Add<KVTrafficSpawner, KVTrafficVolume, TrafficSpawnerSpeedBehaviour>();
    types.Add<KVTrafficAI, KVNavigation, QORInputGetTrafficAILow, VornSimplePhysicsBrakeCalliper>();
    types.Add<TrafficCarPaintsPool, PaintTrafficCar, TrafficCarAudioManager, TrafficCarCollisionDetection>();
}

}  // namespace QOR::ZEPHON
