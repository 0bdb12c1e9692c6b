#pragma once

#include "engine/runtime/Layers.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"

/// Triggers that bring sub-scenes in and take them away again while the player drives.
namespace QOR::ZEPHON::SceneTools {

/// Loads or unloads one scene through its level loader when something enters, optionally behind the loading window.
/// A scene that is already where it is asked to go, or on its way there, is left alone, and that does not count as a
/// use.
class GenericEntryPoint : public Engine::Component {
public:
    bool unload = false;           ///< Otherwise it loads.
    bool onlyOneTime = false;      ///< Inert after its first use.
    bool UseLoadingWindow = true;  ///< Only for loading.
    std::shared_ptr<UI::Windows::LoadingWindowViewConfiguration> LoadingConfiguration;
    Engine::Ref<RozuVeviviv::WaitForNextLevel> SceneToHandle;
    Engine::LayerMask detectedLayer;  ///< The layers that do NOT set it off.
    float cooldown = 0.5f;            ///< Game seconds between two uses.
    double nextActivationTime = -1.;  ///< Game time.
    bool used = false;

    void HandleTriggerEnter(Engine::Collider& other) override;

    ENGINE_CLASS(GenericEntryPoint, Engine::Component, unload, onlyOneTime, UseLoadingWindow, LoadingConfiguration,
                 SceneToHandle, detectedLayer, cooldown)

private:
    void Unload();
    void Load();
};

/// Loads a scene by its name beside the others when anything enters, unless it is there or on its way.
///
/// No scene uses this or `UnloadSceneByName`: the tunnels' `zone-crossing` brings each zone's scene in and takes the
/// last one away with `GenericEntryPoint`, which also keeps to the player's layer, waits out its cooldown and can show
/// the loading window. These two take any collider and would do the same less carefully.
class LoadSceneByName : public Engine::Component {
public:
    std::string sceneNameToLoad;

    void HandleTriggerEnter(Engine::Collider&) override { StartTask(LoadNextFrame(sceneNameToLoad)); }

    ENGINE_CLASS(LoadSceneByName, Engine::Component, sceneNameToLoad)

private:
    static Engine::Task LoadNextFrame(std::string name);
};

/// Unloads every loaded copy of a scene by its name when anything enters.
class UnloadSceneByName : public Engine::Component {
public:
    std::string sceneNameToUnload;

    void HandleTriggerEnter(Engine::Collider&) override { StartTask(UnloadNextFrame(sceneNameToUnload)); }

    ENGINE_CLASS(UnloadSceneByName, Engine::Component, sceneNameToUnload)

private:
    static Engine::Task UnloadNextFrame(std::string name);
};

}  // namespace QOR::ZEPHON::SceneTools
