/*
 * Turns calls to load and unload into queued operations, and carries them out in the Cleanup
 * phase, when ProcessRequests passes over the queue. An operation's progress is its state: at
 * exactly 1 it is done and leaves the queue. Each scene that comes in gets a fresh id, by which
 * its root objects are found again when it has to go.
 */
#include "engine/runtime/Scenes.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/platform/Memory.h"
#include "engine/runtime/BackgroundJob.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneGraph.h"

#include <fmt/format.h>

namespace Engine {
namespace {

const std::vector<std::string>& ScenePaths() {
    return Service<Content>().GetProject().scenes;
}

}  // namespace

SceneOperation::~SceneOperation() = default;

Scenes::Scenes() {
    Runtime::Current().On(FramePhase::Cleanup).AddListener(this, &Scenes::ProcessRequests);
}

int Scenes::Count() const {
    return static_cast<int>(ScenePaths().size());
}

std::string Scenes::PathOf(int index) const {
    if (!Exists(index))
        throw std::out_of_range(fmt::format("there is no scene with the index {}", index));
    return ScenePaths()[static_cast<std::size_t>(index)];
}

std::string Scenes::NameOf(int index) const {
    return std::string{LastPathPart(PathOf(index))};
}

// If two paths end in the same name, the first in the project's list is found.
int Scenes::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(ScenePaths(), name, LastPathPart);
    return found == ScenePaths().end() ? -1 : static_cast<int>(found - ScenePaths().begin());
}

int Scenes::Require(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0)
        throw std::out_of_range(fmt::format("there is no scene named '{}'", name));
    return index;
}

std::shared_ptr<SceneOperation> Scenes::Request(int index, std::optional<LoadMode> mode) {
    auto operation = m_requests.emplace_back(std::make_shared<SceneOperation>());
    operation->m_index = index;
    operation->m_mode = mode;
    return operation;
}

// Reads the template before queueing, so a read that throws reaches the caller and leaves no
// request behind.
void Scenes::Load(int index, LoadMode mode) {
    auto scene = LoadAsset<Template>(PathOf(index));
    Request(index, mode)->m_scene = std::move(scene);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(int index, LoadMode mode) {
    std::string path = PathOf(index);
    // Comes after PathOf, so that a bad index queues nothing. The job then writes straight into
    // the operation's m_scene, which must not be read until the job is done.
    auto operation = Request(index, mode);
    operation->m_reading = std::make_unique<BackgroundJob>(
        [&scene = operation->m_scene, path = std::move(path)] { scene = LoadAsset<Template>(path); });
    return operation;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(int index) {
    return IsLoaded(index) ? Request(index, std::nullopt) : nullptr;
}

bool Scenes::IsLoaded(int index) const {
    return std::ranges::count(m_loaded, index, &LoadedScene::index) > 0;
}

bool Scenes::IsLoading(int index) const {
    return std::ranges::any_of(m_requests, [index](const auto& request) {
        return request->m_index == index && request->m_mode && !request->IsDone();
    });
}

std::vector<int> Scenes::Loaded() const {
    const auto indices = m_loaded | std::views::transform(&LoadedScene::index);
    return {indices.begin(), indices.end()};
}

void Scenes::ProcessRequests() {
    // What the last change of scenes freed lies in the middle of the heap, where the allocator would keep it for later.
    // It is given back once the old objects are gone, at the end of the frame of the change.
    if (std::exchange(m_changed, false))
        GiveBackFreedMemory();
    // Walks a copy, since callbacks and OnLoaded listeners may ask for more scenes. Those wait for
    // the next pass.
    for (const auto& operation : std::vector(m_requests)) {
        try {
            if (!operation->IsDone())
                Advance(*operation);
        } catch (...) {
            // Counts a failed operation as done, so that tasks awaiting it go on and it leaves the
            // queue.
            operation->m_progress = 1.f;
            ReportCurrentException(nullptr);
        }
    }
    std::erase_if(m_requests, [](const auto& operation) { return operation->IsDone(); });
}

// Takes one step per pass. A background load shows 0.45 while reading and 0.9 in the pass that
// finds the job done, so it is activated one pass later at the earliest. Progress becomes 1 before
// the scenes change, so callbacks already see the operation as done.
void Scenes::Advance(SceneOperation& operation) {
    if (operation.m_reading) {
        operation.m_progress = SceneOperation::ReadyProgress / 2.f;
        if (!operation.m_reading->IsDone())
            return;
        if (const auto error = std::exchange(operation.m_reading, nullptr)->Error())
            std::rethrow_exception(error);
        operation.m_progress = SceneOperation::ReadyProgress;
    } else if (!operation.m_mode) {
        operation.m_progress = 1.f;
        Unload(operation.m_index);
    } else if (operation.allowSceneActivation) {
        operation.m_progress = 1.f;
        Activate(operation);
    }
}

// What was meant to join the old scenes must not turn up in the new one.
void Scenes::DropAdditionsBefore(const SceneOperation& operation) {
    // The operation itself is still queued, and ends the walk. Dropped additions count as done
    // without ever being activated; earlier whole loads and unloads are left alone.
    for (const auto& earlier : m_requests) {
        if (earlier.get() == &operation)
            return;
        if (earlier->m_mode == LoadMode::Additive) {
            earlier->m_reading.reset();
            earlier->m_progress = 1.f;
        }
    }
}

void Scenes::Activate(const SceneOperation& operation) {
    SceneGraph& graph = Runtime::Current().Objects();
    const int id = ++m_lastId;
    if (operation.m_mode == LoadMode::Whole) {
        DropAdditionsBefore(operation);
        m_loaded.clear();
        graph.DestroyRoots([](int scene) { return scene != SceneGraph::NoScene; });
        // Set before the new scene is made, so that objects created by its callbacks join it. An
        // additive load leaves the current scene as it is.
        graph.SetCurrentScene(id);
    }
    // Entered before instantiation, so that IsLoaded is already true for the new scene's
    // callbacks.
    m_loaded.push_back({operation.m_index, id});
    m_changed = true;
    operation.m_scene->InstantiateAsScene(id);
    OnLoaded.Raise(operation.m_index, *operation.m_mode);
}

// Takes the oldest copy: with scene 2 loaded under the ids 5 and 7, only the roots of 5 go. The
// scene may have gone since the request, and then nothing happens.
void Scenes::Unload(int index) {
    const auto loaded = std::ranges::find(m_loaded, index, &LoadedScene::index);
    if (loaded == m_loaded.end())
        return;
    const int id = loaded->id;
    m_loaded.erase(loaded);
    m_changed = true;
    Runtime::Current().Objects().DestroyRoots([id](int scene) { return scene == id; });
}

}  // namespace Engine
