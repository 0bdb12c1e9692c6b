#include "game/driving/car/VornRepositionCarBehaviour.h"

// What the respawn tool knows of zones, spawn points and the camera.
namespace QOR::ZEPHON {

using namespace Engine;

void VornRepositionCarBehaviour::HandleEnabled() {}

void VornRepositionCarBehaviour::HandleDisabled() {}

void VornRepositionCarBehaviour::ResetPoints() {
    ResetPoints(ZoneType{});
}

void VornRepositionCarBehaviour::FindSpawnLocation(ZoneType zone) {}

ReSpawnPoint VornRepositionCarBehaviour::SpawnPoint() const {
    const Transform* loader = GetTransform().Parent();
    return loader ? ReSpawnPoint{true, loader->Position(), loader->Rotation()} : ReSpawnPoint{};
}

void VornRepositionCarBehaviour::LoadSpawnScene() const {}

void VornRepositionCarBehaviour::ResetCamera() const {}

}  // namespace QOR::ZEPHON
