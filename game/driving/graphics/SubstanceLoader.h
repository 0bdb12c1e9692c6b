#pragma once

#include "engine/content/Asset.h"
#include "engine/runtime/Component.h"

namespace Engine {
class ProceduralMaterial;
}

namespace QOR::ZEPHON::Gameplay::MaterialTools {

/// The procedural materials of one scene.
class SubstanceLibrary : public Engine::Asset {
public:
    using Materials = std::vector<std::shared_ptr<Engine::ProceduralMaterial>>;

    Materials substancesToLoad;

    ENGINE_CLASS(SubstanceLibrary, Engine::Asset, substancesToLoad)
};

/// Names a scene's library without loading it.
class SubstanceLibraryProxy : public Engine::Asset {
public:
    int sceneIdx = 0;
    std::string substanceLibraryName;  ///< The path of a `SubstanceLibrary`.

    SubstanceLibrary::Materials substancesToLoad() const;

    ENGINE_CLASS(SubstanceLibraryProxy, Engine::Asset, sceneIdx, substanceLibraryName)
};

/// Prepares a scene's procedural materials one after another while that scene loads. Lives in the loading window.
class SubstanceLoader : public Engine::Component {
public:
    using SubstanceProcessEvent = Engine::Event<float>;
    using SubstanceReadyEvent = Engine::Event<>;

    static constexpr float TIME_TO_CHECK_SUBSTANCE = 0.5f;  ///< Real seconds between two looks at a material.
    static constexpr int MAX_CHECK_SUBSTANCE = 4;           ///< After these it goes on to the next.

    std::vector<std::shared_ptr<SubstanceLibraryProxy>> substanceLibraries;

    /// Before each material, with the share that is done. Every loader raises the same two events.
    static SubstanceProcessEvent& OnSubstanceProcessEvent();
    /// At once for every request, so that the scene need not wait, and again when a preparation ends or is stopped.
    static SubstanceReadyEvent& OnSubstanceReadyEvent();

    /// A preparation that it starts takes the place of one that is running.
    void LoadSceneSubstances(int sceneIdx);
    void StopRunning();

    void HandleStarted() override;
    void HandleDestroyed() override { StopRunning(); }

    ENGINE_CLASS(SubstanceLoader, Engine::Component, substanceLibraries, LoadSceneSubstances, StopRunning)

private:
    static Engine::Task Prepare(std::shared_ptr<SubstanceLibraryProxy> library);

    Engine::TaskHandle m_loadingRoutine;
};

}  // namespace QOR::ZEPHON::Gameplay::MaterialTools
