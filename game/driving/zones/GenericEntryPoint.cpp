#include "game/driving/zones/GenericEntryPoint.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Time.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/WindowManager.h"

namespace QOR::ZEPHON::SceneTools {

using namespace Engine;

void GenericEntryPoint::HandleTriggerEnter(Collider& other) {
    if (used && onlyOneTime)
        return;
    if (nextActivationTime >= Time::GameTime())
        return;
    if (detectedLayer.Contains(other.GetSceneObject().GetLayer()))
        return;
    nextActivationTime = Time::GameTime() + cooldown;
    if (!SceneToHandle)
        return;
    if (unload)
        Unload();
    else
        Load();
}

void GenericEntryPoint::Unload() {
    if (!SceneToHandle->IsSceneLoaded())
        return;
    used = true;
    SceneToHandle->UnLoadNextLevel();
}

void GenericEntryPoint::Load() {
    // A scene that is still on its way would otherwise be loaded a second time beside the first.
    if (SceneToHandle->IsSceneLoadedOrLoading())
        return;
    if (!UseLoadingWindow) {
        used = true;
        return SceneToHandle->LoadNextLevel();
    }
    // An entry that could not load is not used up: a one-time entry must still work once it can.
    const auto windowMgr = RozuVeviviv::FindWindowManager();
    if (!windowMgr || !LoadingConfiguration)
        return;
    used = true;
    LoadingConfiguration->NextLevelLoader = SceneToHandle;
    windowMgr->ShowLoading(LoadingConfiguration);
}

Task LoadSceneByName::LoadNextFrame(std::string name) {
    co_await NextFrame{};
    Scenes& scenes = Service<Scenes>();
    if (!scenes.IsLoaded(name) && !scenes.IsLoading(name))
        scenes.LoadAsync(name, LoadMode::Additive);
}

Task UnloadSceneByName::UnloadNextFrame(std::string name) {
    co_await NextFrame{};
    Scenes& scenes = Service<Scenes>();
    const int index = scenes.IndexOf(name);
    for (const int loaded : scenes.Loaded())
        if (loaded == index)
            scenes.UnloadAsync(index);
}

}  // namespace QOR::ZEPHON::SceneTools
