/*
 * Gives the car code one shared copy each of its settings and its ground materials, loaded at the
 * first call of `Instance` and found again as a service after that.
 */
#include "engine/content/Content.h"
#include "engine/runtime/Service.h"
#include "game/driving/car/VCT_GroundMaterials.h"
#include "game/driving/car/VCT_Settings.h"

namespace QOR::ZEPHON {
namespace {

template <class T>
T& KeptForTheRun(std::string_view path) {
    // Looking for the service first avoids loading the asset again.
    T* kept = Engine::FindService<T>();
    return kept ? *kept : Engine::Provide<T>(Engine::LoadAsset<T>(path));
}

}  // namespace

VCT_Settings& VCT_Settings::Instance() {
    return KeptForTheRun<VCT_Settings>("VCTAssets/VCT_Settings");
}

VCT_GroundMaterials& VCT_GroundMaterials::Instance() {
    return KeptForTheRun<VCT_GroundMaterials>("VCTAssets/VCT_GroundMaterials");
}

}  // namespace QOR::ZEPHON
