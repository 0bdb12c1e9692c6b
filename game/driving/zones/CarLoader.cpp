/*
 * Prepares the drive as one task whose steps depend on each other. SetSpawnLocation has to run
 * before SetSpawnCar, because the car is made under this object's transform and put on its wheels
 * at that position. The camera then holds the player's car, and CarTransform reads it back from
 * there. Without an app or a save slot the task ends early.
 */
#include "game/driving/zones/CarLoader.h"

#include "core/app/GameApp.h"
#include "core/scenes/WaitForNextLevel.h"
#include "core/util/Logger.h"
#include "core/util/Waits.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/cars/SpawnLocation.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/save/ZEPHONSlot.h"

namespace QOR::ZEPHON::Gameplay {

using namespace Engine;
using RozuVeviviv::Logger;

// Only a warning: the methods below test each reference again and leave out the part that needs
// it.
void CarLoader::HandleCreated() {
    if (!MiniMapFollowTarget || !VCTCameraTarget || !AvailableCars)
        Logger::LogWarning("the minimap, the driving camera or the car catalogue is not set");
}

Ref<Transform> CarLoader::CarTransform() const {
    return VCTCameraTarget ? VCTCameraTarget->_playerCar() : nullptr;
}

Task CarLoader::Start() {
    const auto app = RozuVeviviv::GameApp::ValidInstance();
    if (!app) {
        Logger::LogError("GameApp Instance is not valid!");
        co_return;
    }
    // Volumes are optional. If the audio manager or the settings are missing, the drive still goes
    // on.
    if (const auto audio = ManagerAudio::ValidInstance()) {
        if (const auto settings = app->GetAppData<ZEPHONAppConfig>()) {
            audio->SetCarFxVolume(settings->CarFxVolume);
            audio->SetFxVolume(settings->FxVolume);
            audio->SetMusicVolume(settings->MusicVolume);
        }
    }
    const auto user = RozuVeviviv::CurrentUser();
    const auto slot = user ? user->GetCurrentSlot<ZEPHONSlot>() : nullptr;
    if (!slot) {
        Logger::LogError("there is no game to drive in");
        co_return;
    }
    const Ref<RozuVeviviv::WaitForNextLevel> levelLoader = SetSpawnLocation(slot->SelectedSpawnLocation);
    if (const auto car = slot->CurrentCarData())
        SetSpawnCar(*slot, car->CarType);
    // The car already exists here, so a location without a loader still gives a drive, only
    // without a sub-scene.
    if (!levelLoader)
        co_return;
    co_await RozuVeviviv::Wait4SecondsRealtime{1.f};
    // Tested again because the loader may have gone while the task was waiting.
    if (levelLoader)
        levelLoader->LoadNextLevel();
}

Ref<RozuVeviviv::WaitForNextLevel> CarLoader::SetSpawnLocation(const std::optional<SpawnLocation>& location) {
    if (!location)
        return nullptr;
    // The first set entry with the same ZoneId wins; no other part of the location is compared.
    for (const Ref<SpawnLocationBehaviour>& spawn : SpawnLocations) {
        if (!spawn || spawn->Location.ZoneId != location->ZoneId)
            continue;
        const Transform& point = spawn->GetTransform();
        GetTransform().SetPositionAndRotation(point.Position(), point.Rotation());
        // May be unset, which Start treats like an unknown location, although the move has been
        // made.
        return spawn->LevelLoader;
    }
    return nullptr;
}

void CarLoader::SetSpawnCar(const ZEPHONSlot& slot, CarType type) {
    if (!AvailableCars)
        return;
    // An entry of the right type that yields no car does not end the search: a later one of that
    // type may still serve. If none does, the camera and the minimap keep their targets.
    for (const CarInfo& info : AvailableCars->Cars) {
        if (info.CarType != type)
            continue;
        SceneObject* car = info.InstanciateActionCar(&GetTransform(), slot.CurrentCarData(), CarColors.get());
        if (!car)
            continue;
        if (const auto controller = car->GetComponent<VCT_CarControllerV3>())
            controller->PlaceOnWheels(GetTransform().Position(), GetTransform().Rotation());
        if (VCTCameraTarget)
            VCTCameraTarget->SetPlayerCar(&car->GetTransform());
        if (MiniMapFollowTarget)
            MiniMapFollowTarget->Target = &car->GetTransform();
        // The behaviour needs this loader to work with. A car without it is reported but stays in
        // play.
        if (const auto reposition = car->GetComponent<VornRepositionCarBehaviour>())
            reposition->SetCarLoader(this);
        else
            Logger::LogError("the car {0} cannot be put back on the road", car->Name());
        return;
    }
}

}  // namespace QOR::ZEPHON::Gameplay
