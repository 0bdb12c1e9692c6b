/*
 * Prepares the procedural materials of a scene in a task and reports through two events that all
 * loaders share. A request looks up the library by scene index and hands the task to the
 * application; the task then raises progress before each material and readiness at its end.
 */
#include "game/driving/graphics/SubstanceLoader.h"

#include "core/app/GameApp.h"
#include "core/util/Waits.h"
#include "engine/content/Content.h"
#include "engine/platform/Device.h"
#include "engine/render/ProceduralMaterial.h"

namespace QOR::ZEPHON::Gameplay::MaterialTools {

using namespace Engine;

namespace {

// Held as a service, so that listeners can subscribe without knowing any loader.
struct SharedEvents {
    SubstanceLoader::SubstanceProcessEvent process;
    SubstanceLoader::SubstanceReadyEvent ready;
};

}  // namespace

SubstanceLibrary::Materials SubstanceLibraryProxy::substancesToLoad() const {
    return LoadAsset<SubstanceLibrary>(substanceLibraryName)->substancesToLoad;
}

SubstanceLoader::SubstanceProcessEvent& SubstanceLoader::OnSubstanceProcessEvent() {
    return Service<SharedEvents>().process;
}

SubstanceLoader::SubstanceReadyEvent& SubstanceLoader::OnSubstanceReadyEvent() {
    return Service<SharedEvents>().ready;
}

void SubstanceLoader::HandleStarted() {
    ProceduralMaterial::SetProcessorCount(Service<Device>().ProcessorCount / 2);
}

void SubstanceLoader::LoadSceneSubstances(int sceneIdx) {
    const auto library = std::ranges::find_if(
        substanceLibraries, [sceneIdx](const auto& entry) { return entry && entry->sceneIdx == sceneIdx; });
    // The application runs it, because the scene is about to change.
    if (const auto app = RozuVeviviv::GameApp::ValidInstance(); app && library != substanceLibraries.end()) {
        m_loadingRoutine.Stop();
        m_loadingRoutine = app->StartTask(Prepare(*library));
    }
    OnSubstanceReadyEvent().Raise();
}

void SubstanceLoader::StopRunning() {
    // With nothing running no event is raised, so destroying an idle loader stays silent.
    if (!m_loadingRoutine.IsRunning())
        return;
    // The handle is emptied before the event, so listeners already find the loader idle.
    std::exchange(m_loadingRoutine, {}).Stop();
    OnSubstanceReadyEvent().Raise();
}

// The library is taken by value, which keeps it alive in the task across the waits.
Task SubstanceLoader::Prepare(std::shared_ptr<SubstanceLibraryProxy> library) {
    const SubstanceLibrary::Materials materials = library->substancesToLoad();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // Four materials report 0, 0.25, 0.5 and 0.75; the end is told by the ready event, not by
        // a 1. Empty entries count too.
        OnSubstanceProcessEvent().Raise(float(i) / float(materials.size()));
        if (!materials[i])
            continue;
        ProceduralMaterial& material = *materials[i];
        if (material.IsCachedDataAvailable()) {
            material.GetGeneratedTexture();
            continue;
        }
        material.RebuildTextures();
        // Waits at most 4 times 0.5 s, so a slow material holds up the rest for about 2 seconds.
        for (int check = 0; check < MAX_CHECK_SUBSTANCE && material.IsProcessing(); ++check)
            co_await RozuVeviviv::Wait4SecondsRealtime{TIME_TO_CHECK_SUBSTANCE};
    }
    OnSubstanceReadyEvent().Raise();
}

}  // namespace QOR::ZEPHON::Gameplay::MaterialTools
