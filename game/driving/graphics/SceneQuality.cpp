/*
 * Carries the chosen quality tier into a scene's cameras, fog, sky, traffic and optional objects.
 * The work is done once, as the components start. The adapter only writes the fog's beginning into
 * the fog component, which copies it to the shader globals in its own start; were the fog to start
 * first, the shaders would get the scene's old distance.
 */
#include "game/driving/graphics/SceneQuality.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/driving/effects/SunMarkers.h"
#include "game/driving/graphics/GraphicQualitySetting.h"
#include "game/driving/traffic/KVTrafficSpawner.h"

namespace QOR::ZEPHON {

using namespace Engine;

void FogSettings::HandleStarted() {
    ShaderGlobals& globals = Service<ShaderGlobals>();
    globals.SetColor(ShaderGlobals::FogColor, fogColor);
    globals.SetFloat(ShaderGlobals::FogEnd, distanceView);
    globals.SetFloat(ShaderGlobals::FogStart, minDistanceView);
    globals.SetFloat(ShaderGlobals::FogOpacity, alphaFog);
}

void AdaptCamerasToPerformance::HandleStarted() {
    const auto tier = GraphicQualitySetting::ChosenTier();
    if (!tier)
        return;
    SetDistances(tier->CloseCameraFarClip, tier->FarCameraNearClip, tier->FogDistance);
    ShowSkyEffects(tier->sunFlare, tier->cloudySky);
    if (trafficSpawner)
        trafficSpawner->amount = trafficSpawner->totalAmountOfCars = tier->trafficDensity;
}

void AdaptCamerasToPerformance::thing() {
    const int memory = Service<Device>().SystemMemorySize;
    // Both limits are strict: 2400 by 1080 with 2000 MB is divided by 1.5 to 1600 by 720, while a
    // width of exactly 2000 keeps its size.
    const bool tooManyPixels = Screen::Width() > 2000 && memory < 2025;
    Screen::SetResolution(PixelSize{Vec2{Screen::Size()} / (tooManyPixels ? 1.5f : 1.f)});

    const RecomendedSpecs& specs = recomendedSpecs;
    if (memory < specs.minimumRam) {
        SetDistances(specs.lowCloseCameraFarClip, specs.lowFarCameraNearClip, specs.lowFogDistance);
        ShowSkyEffects(false, false);
    } else {
        // The sky effects are left as the scene has them here; only the low branch touches them.
        SetDistances(specs.highCloseCameraFarClip, specs.highFarCameraNearClip, specs.highFogDistance);
    }
}

// With the default distances the close camera sees up to 300 and the far one from 250, so the two
// ranges overlap and leave no gap between them.
void AdaptCamerasToPerformance::SetDistances(int closeFarClip, int farNearClip, int fogStart) {
    // The close list sets the length, so far cameras beyond it keep their near clip. Empty entries
    // on either side are skipped without losing the pairing.
    for (std::size_t i = 0; i < closeCamerasReference.size(); ++i) {
        if (closeCamerasReference[i])
            closeCamerasReference[i]->farClip = float(closeFarClip);
        if (i < farCamerasReference.size() && farCamerasReference[i])
            farCamerasReference[i]->nearClip = float(farNearClip);
    }
    if (fogSettginsReference)
        fogSettginsReference->minDistanceView = float(fogStart);
}

void AdaptCamerasToPerformance::ShowSkyEffects(bool flare, bool clouds) {
    if (sunFlare)
        sunFlare->GetSceneObject().SetActive(flare);
    if (cloudySkyEffect)
        cloudySkyEffect->SetActive(clouds);
}

void DisableObjectsByQualitySetting::HandleStarted() {
    // Without a chosen tier nothing is hidden.
    if (const auto tier = GraphicQualitySetting::ChosenTier(); tier && tier->qualityTier <= 0)
        hideObjects();
}

void DisableObjectsByQualitySetting::hideObjects() {
    for (const Ref<SceneObject>& object : deactivateObjects)
        if (object)
            object->SetActive(false);
}

}  // namespace QOR::ZEPHON
