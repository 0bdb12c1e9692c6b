/*
 * Waits until one scene is available, loads it and unloads it again, raising LevelEvents on the
 * way. Open polls for the scene and then hands over to Load; requests from outside go to Load and
 * UnLoad directly. Both run on the application where there is one, and hold only a plan or an
 * operation and a shared Reporter, never the component, because the load itself may destroy it.
 * HandleDestroyed keeps that Reporter usable by moving the listeners into it.
 */
#include "core/scenes/WaitForNextLevel.h"

#include "core/app/GameApp.h"
#include "core/util/Waits.h"
#include "engine/runtime/Scenes.h"

namespace RozuVeviviv {
namespace {

constexpr int BOOT_SCENE = 0;

Engine::Scenes& Scenes() {
    return Engine::Service<Engine::Scenes>();
}

}  // namespace

/// The way from a running task to the listeners, which it takes over when the component is destroyed.
struct WaitForNextLevel::Reporter {
    Engine::Ref<WaitForNextLevel> component;
    LevelEvents inherited;

    LevelEvents& Events() { return component ? *component : inherited; }
};

struct WaitForNextLevel::LoadPlan {
    int scene;
    int emptyScene;
    Engine::LoadMode mode;
    bool isAsync;
    bool allowsReload;
};

bool WaitForNextLevel::IsSceneLoaded() const {
    return Scenes().IsLoaded(SceneIndex());
}

bool WaitForNextLevel::IsSceneLoadedOrLoading() const {
    return IsSceneLoaded() || Scenes().IsLoading(SceneIndex());
}

bool WaitForNextLevel::CanLevelBeLoaded() const {
    return Scenes().Exists(SceneIndex());
}

void WaitForNextLevel::LoadNextLevel() {
    if (LevelIndex() != BOOT_SCENE && CanLevelBeLoaded())
        StartOnApplication(Load());
}

void WaitForNextLevel::LoadNextLevelWithDelay(float overrideDelayBeforeLoad) {
    DelayBeforeLevelLoad = overrideDelayBeforeLoad;
    LoadNextLevel();
}

void WaitForNextLevel::UnLoadNextLevel() {
    if (IsSceneLoaded())
        StartOnApplication(UnLoad(Scenes().UnloadAsync(SceneIndex()), DelayBeforeLevelUnLoad, GetReporter()));
}

void WaitForNextLevel::UnLoadNextLevelWithDelay(float overrideDelayBeforeUnLoad) {
    DelayBeforeLevelUnLoad = overrideDelayBeforeUnLoad;
    UnLoadNextLevel();
}

void WaitForNextLevel::HandleDestroyed() {
    // The unload goes first, since it may create the reporter that the next step fills. The other
    // way round, its events would find no listeners.
    if (AutoUnLoadLevelOnDestroy && !m_appIsQuiting)
        UnLoadNextLevel();
    // Assigning the whole struct also clears `component`, so Events() turns to the moved
    // listeners. Without a reporter no task is left that could need them.
    if (m_reporter)
        *m_reporter = {.inherited = std::move(static_cast<LevelEvents&>(*this))};
}

void WaitForNextLevel::StartOnApplication(Engine::Task task) {
    if (const auto app = GameApp::ValidInstance())
        app->StartTask(std::move(task));
    else
        StartTask(std::move(task));
}

const std::shared_ptr<WaitForNextLevel::Reporter>& WaitForNextLevel::GetReporter() {
    if (!m_reporter)
        m_reporter = std::make_shared<Reporter>(this);
    return m_reporter;
}

Engine::Task WaitForNextLevel::Open() {
    bool downloadNeeded = false;
    float progress = GetNextLevelDownloadProgress();
    while (!CanLevelBeLoaded()) {
        // The exchange lets this through on the first pass only, so listeners hear 0 once before a
        // download that is already under way: at 0.4 they get 0, then 0.4. A level available at
        // once raises no download events.
        if (!std::exchange(downloadNeeded, true) && progress != 0.f)
            OnDownloadProgressEvent.Raise(0.f);
        OnDownloadProgressEvent.Raise(progress);
        co_await Wait4SecondsRealtime{CheckInterval};
        progress = GetNextLevelDownloadProgress();
    }
    if (downloadNeeded && progress != 1.f)
        OnDownloadProgressEvent.Raise(1.f);
    if (DelayBeforeLevelLoad > 0.f)
        co_await Wait4SecondsRealtime{DelayBeforeLevelLoad};
    if (downloadNeeded)
        OnDownloadFinishedEvent.Raise();
    // Not as part of this task: a whole load ends that with the old scene, and the new one would never be activated.
    if (AutoLoadLevelOnStart)
        StartOnApplication(Load());
}

Engine::Task WaitForNextLevel::Load() {
    const auto mode = LoadLevelAdditive ? Engine::LoadMode::Additive : Engine::LoadMode::Whole;
    return Load({SceneIndex(), EmptySceneIndex(), mode, LoadLevelAsync, AllowToReloadCurrentScene}, GetReporter());
}

Engine::Task WaitForNextLevel::Load(LoadPlan plan, std::shared_ptr<Reporter> reporter) {
    co_await Engine::NextFrame{};
    // Looked up after the wait, so a load begun meanwhile counts. If the scene is there and
    // reloading is not allowed, nothing is loaded, but OnLoadFinishedEvent is still raised.
    const bool isThere = Scenes().IsLoaded(plan.scene) || Scenes().IsLoading(plan.scene);
    const bool isWanted = plan.allowsReload || !isThere;
    if (plan.mode == Engine::LoadMode::Whole && !isThere && Scenes().Exists(plan.emptyScene))
        Scenes().Load(plan.emptyScene);

    if (plan.isAsync)
        reporter->Events().OnLoadProgressEvent.Raise(0.f);
    if (isWanted && !plan.isAsync) {
        Scenes().Load(plan.scene, plan.mode);
    } else if (isWanted) {
        const auto operation = Scenes().LoadAsync(plan.scene, plan.mode);
        // A task of this component may not live to release the scene, so only one of the application holds it back.
        operation->allowSceneActivation = !GameApp::IsInstanceValid();
        while (!operation->IsDone()) {
            const float progress = operation->Progress();
            // Releases a scene that was held back above, and reports 1 instead of the raw ready
            // value. Other progress is passed on as it stands, except 0, which was raised before
            // the load began.
            if (progress == Engine::SceneOperation::ReadyProgress) {
                operation->allowSceneActivation = true;
                reporter->Events().OnLoadProgressEvent.Raise(1.f);
            } else if (progress > 0.f) {
                reporter->Events().OnLoadProgressEvent.Raise(progress);
            }
            co_await Engine::NextFrame{};
        }
    }
    reporter->Events().OnLoadFinishedEvent.Raise();
}

Engine::Task WaitForNextLevel::UnLoad(std::shared_ptr<Engine::SceneOperation> operation, float delay,
                                      std::shared_ptr<Reporter> reporter) {
    // The unload is already running and may be over when the delay ends: with a delay of 2 seconds
    // and an unload of half a second, listeners hear 0, 1 and the finish together after 2 seconds.
    co_await Wait4SecondsRealtime{delay};
    reporter->Events().OnUnLoadProgressEvent.Raise(0.f);
    while (!operation->IsDone()) {
        if (operation->Progress() != 0.f)
            reporter->Events().OnUnLoadProgressEvent.Raise(operation->Progress());
        co_await Engine::NextFrame{};
    }
    reporter->Events().OnUnLoadProgressEvent.Raise(1.f);
    reporter->Events().OnUnLoadFinishedEvent.Raise();
}

// The name is resolved at each call, so a new one takes effect with the next request, while a
// running load keeps the index in its plan.
int WaitForNextLevelName::SceneIndex() const {
    return Scenes().IndexOf(WaitForLevelName);
}

int WaitForNextLevelName::EmptySceneIndex() const {
    return Scenes().IndexOf(EmptyLevelName);
}

}  // namespace RozuVeviviv
