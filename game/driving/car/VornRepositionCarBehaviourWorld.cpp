/*
 * Links the respawn to the game's zones. While the component is enabled, a zone change forgets the
 * safe poses and picks a spawn point, which `SpawnPoint` turns into a pose and `LoadSpawnScene`
 * uses to load its level.
 */
#include "game/driving/car/VornRepositionCarBehaviour.h"

#include "core/app/GameApp.h"
#include "core/scenes/WaitForNextLevel.h"
#include "game/driving/camera/VCT_CameraConfig.h"
#include "game/driving/zones/CarLoader.h"
#include "game/progression/analytics/AnalyticsHooks.h"
#include "game/progression/cars/SpawnLocation.h"
#include "game/progression/save/ZEPHONUser.h"

// What the respawn tool knows of zones, spawn points and the camera.
namespace QOR::ZEPHON {

using namespace Engine;

void VornRepositionCarBehaviour::HandleEnabled() {
    Analytics::SetZoneOnSlot::OnZoneChangeEvent().AddListener(this, [this](ZoneType zone) { ResetPoints(zone); });
}

void VornRepositionCarBehaviour::HandleDisabled() {
    // Pairs with `HandleEnabled`, so that enabling the car again does not leave two listeners.
    Analytics::SetZoneOnSlot::OnZoneChangeEvent().RemoveListeners(this);
}

void VornRepositionCarBehaviour::ResetPoints() {
    const auto user = RozuVeviviv::CurrentUser<ZEPHONUser>();
    const auto slot = user ? user->CurrentSlot() : nullptr;
    // With no user or no current slot, the city is the zone.
    ResetPoints(slot ? slot->CurrenZone : ZoneType::CITY);
}

void VornRepositionCarBehaviour::FindSpawnLocation(ZoneType zone) {
    // The spawn points come from the loader, so `SetCarLoader` has to precede the reset for one to
    // be found. `ForceReSpawn` resets again while none is set.
    if (!m_carLoader)
        return;
    // The first match in the loader's order wins.
    for (const Ref<SpawnLocationBehaviour>& spawn : m_carLoader->SpawnLocations)
        if (spawn && spawn->Location.ZoneId == zone)
            return void(ActualSpawnLocation = spawn);
}

ReSpawnPoint VornRepositionCarBehaviour::SpawnPoint() const {
    // A zone without a spawn point in this scene sends the car back to where the drive began.
    const Transform* point = ActualSpawnLocation ? &ActualSpawnLocation->GetTransform()
                             : m_carLoader       ? &m_carLoader->GetTransform()
                                                 : GetTransform().Parent();
    // With no point at all the pose is marked invalid, and `MoveTo` then leaves the car where it
    // is.
    return point ? ReSpawnPoint{true, point->Position(), point->Rotation()} : ReSpawnPoint{};
}

void VornRepositionCarBehaviour::LoadSpawnScene() const {
    if (ActualSpawnLocation && ActualSpawnLocation->LevelLoader)
        ActualSpawnLocation->LevelLoader->LoadNextLevel();
}

void VornRepositionCarBehaviour::ResetCamera() const {
    if (const auto settings = GetComponent<VCT_CameraConfig>())
        settings->ResetCameraPosition();
}

}  // namespace QOR::ZEPHON
