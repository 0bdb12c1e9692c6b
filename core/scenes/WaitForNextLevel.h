#pragma once

#include "core/util/Relay.h"
#include "engine/runtime/Component.h"

namespace Engine {
class SceneOperation;
}

namespace RozuVeviviv {

/// What a `WaitForNextLevel` reports. Progress runs from 0 to 1.
struct LevelEvents {
    using ProgressEvent = Engine::Event<float>;
    using FinishedEvent = Engine::Event<>;

    ProgressEvent OnDownloadProgressEvent;
    FinishedEvent OnDownloadFinishedEvent;
    ProgressEvent OnLoadProgressEvent;
    FinishedEvent OnLoadFinishedEvent;
    ProgressEvent OnUnLoadProgressEvent;
    FinishedEvent OnUnLoadFinishedEvent;

    ENGINE_RECORD(LevelEvents, OnDownloadProgressEvent, OnDownloadFinishedEvent, OnLoadProgressEvent,
                  OnLoadFinishedEvent, OnUnLoadProgressEvent, OnUnLoadFinishedEvent)
};

/// Loads one scene, the "level", and unloads it again. What it is asked for runs as a task of the application, and goes
/// on reporting even when the load has destroyed this component with the old scene.
class WaitForNextLevel : public Engine::Component, public LevelEvents {
public:
    float CheckInterval = 0.1f;  ///< Real seconds between two looks at a level that is not available yet.
    bool AutoLoadLevelOnStart = false;
    float DelayBeforeLevelLoad = 0.f;  ///< Real seconds before that automatic load.
    bool LoadLevelAsync = false;
    bool LoadLevelAdditive = false;
    bool AllowToReloadCurrentScene = true;  ///< Load the level even if it is there, or on its way.
    bool AutoUnLoadLevelOnDestroy = false;
    float DelayBeforeLevelUnLoad = 0.f;  ///< Real seconds before unloading is reported. It begins at once.

    virtual int LevelIndex() const = 0;
    bool IsSceneLoaded() const;
    /// Also while a load that was asked for has not arrived yet.
    bool IsSceneLoadedOrLoading() const;
    virtual bool CanLevelBeLoaded() const;
    /// Every scene comes with the pack, so there is all of it or none.
    virtual float GetNextLevelDownloadProgress() const { return CanLevelBeLoaded() ? 1.f : 0.f; }

    /// Starts in the next frame. Never loads the boot scene, or one that is not available.
    void LoadNextLevel();
    /// The same, after setting `DelayBeforeLevelLoad`, which only an automatic load that is still to come heeds.
    void LoadNextLevelWithDelay(float overrideDelayBeforeLoad);
    /// Does nothing, and reports nothing, unless the level is loaded.
    void UnLoadNextLevel();
    void UnLoadNextLevelWithDelay(float overrideDelayBeforeUnLoad);

    void HandleStarted() override { StartTask(Open()); }
    void HandleApplicationQuit() override { m_appIsQuiting = true; }
    void HandleDestroyed() override;

    ENGINE_CLASS_WITH_EVENTS(WaitForNextLevel, Engine::Component, LevelEvents, CheckInterval, AutoLoadLevelOnStart,
                             DelayBeforeLevelLoad, LoadLevelAsync, LoadLevelAdditive, AllowToReloadCurrentScene,
                             AutoUnLoadLevelOnDestroy, DelayBeforeLevelUnLoad, LoadNextLevel, LoadNextLevelWithDelay,
                             UnLoadNextLevel, UnLoadNextLevelWithDelay)

protected:
    /// Places in the project's list of scenes, or -1. The empty scene clears memory before a whole load.
    virtual int SceneIndex() const = 0;
    virtual int EmptySceneIndex() const = 0;

private:
    struct Reporter;
    struct LoadPlan;

    Engine::Task Open();
    Engine::Task Load();
    static Engine::Task Load(LoadPlan plan, std::shared_ptr<Reporter> reporter);
    static Engine::Task UnLoad(std::shared_ptr<Engine::SceneOperation> operation, float delay,
                               std::shared_ptr<Reporter> reporter);
    void StartOnApplication(Engine::Task task);
    const std::shared_ptr<Reporter>& GetReporter();

    std::shared_ptr<Reporter> m_reporter;
    bool m_appIsQuiting = false;
};

class WaitForNextLevelIdx : public WaitForNextLevel {
public:
    int WaitForLevelIdx = -1;
    int EmptyLevelIdx = -1;

    int LevelIndex() const override { return WaitForLevelIdx; }

    ENGINE_CLASS(WaitForNextLevelIdx, WaitForNextLevel, WaitForLevelIdx, EmptyLevelIdx)

protected:
    int SceneIndex() const override { return WaitForLevelIdx; }
    int EmptySceneIndex() const override { return EmptyLevelIdx; }
};

class WaitForNextLevelName : public WaitForNextLevel {
public:
    std::string WaitForLevelName;
    std::string EmptyLevelName;

    /// -1 while the level is not loaded.
    int LevelIndex() const override { return IsSceneLoaded() ? SceneIndex() : -1; }

    ENGINE_CLASS(WaitForNextLevelName, WaitForNextLevel, WaitForLevelName, EmptyLevelName)

protected:
    int SceneIndex() const override;
    int EmptySceneIndex() const override;
};

}  // namespace RozuVeviviv
