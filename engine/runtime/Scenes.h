#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class BackgroundJob;
class Template;

enum class LoadMode {
    Whole,     ///< Replaces every loaded scene, and becomes the scene that new objects join.
    Additive,  ///< Joins the loaded scenes.
};

/// A scene on its way in or out. A task can await it.
class SceneOperation : public Wait {
public:
    /// The progress of a load that only waits to be activated.
    static constexpr float ReadyProgress = 0.9f;

    ~SceneOperation() override;

    float Progress() const { return m_progress; }
    bool IsDone() const { return m_progress == 1.f; }
    bool KeepWaiting() override { return !IsDone(); }

    /// While this is off, a load stops at `ReadyProgress`.
    bool allowSceneActivation = true;

private:
    friend class Scenes;

    int m_index = 0;
    std::optional<LoadMode> m_mode;  ///< None for unloading.
    float m_progress = 0.f;
    std::shared_ptr<Template> m_scene;
    std::unique_ptr<BackgroundJob> m_reading;
};

/// Loads and unloads scenes: `Service<Scenes>()`. A scene is a template whose children become root objects. Its index
/// is its place in content/project.yaml, and its name the last part of its path. Scenes come and go at the end of a
/// frame, in the order in which they were asked for. Asking for one that does not exist throws.
class Scenes : public Tracked {
public:
    Scenes();

    int Count() const;
    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    std::string NameOf(int index) const;
    bool Exists(int index) const { return index >= 0 && index < Count(); }

    /// At the end of this frame.
    void Load(int index, LoadMode mode = LoadMode::Whole);
    void Load(std::string_view name, LoadMode mode = LoadMode::Whole) { Load(Require(name), mode); }

    /// Reads the scene and its assets in the background first.
    std::shared_ptr<SceneOperation> LoadAsync(int index, LoadMode mode = LoadMode::Whole);
    std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Whole) {
        return LoadAsync(Require(name), mode);
    }

    /// Null when the scene is not loaded.
    std::shared_ptr<SceneOperation> UnloadAsync(int index);
    std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) { return UnloadAsync(IndexOf(name)); }

    bool IsLoaded(int index) const;
    bool IsLoaded(std::string_view name) const { return IsLoaded(IndexOf(name)); }
    /// Asked for, and not there yet.
    bool IsLoading(int index) const;
    bool IsLoading(std::string_view name) const { return IsLoading(IndexOf(name)); }

    /// The indices of the loaded scenes, the oldest first.
    std::vector<int> Loaded() const;

    /// After the scene's objects were created and enabled, and before they start.
    Event<int, LoadMode> OnLoaded;

private:
    struct LoadedScene {
        int index;
        int id;  ///< Tells apart two copies of one scene.
    };

    int Require(std::string_view name) const;
    std::string PathOf(int index) const;
    std::shared_ptr<SceneOperation> Request(int index, std::optional<LoadMode> mode);
    void ProcessRequests();
    void Advance(SceneOperation& operation);
    void DropAdditionsBefore(const SceneOperation& operation);
    void Activate(const SceneOperation& operation);
    void Unload(int index);

    std::vector<LoadedScene> m_loaded;
    std::vector<std::shared_ptr<SceneOperation>> m_requests;
    int m_lastId = 0;
    bool m_changed = false;  ///< Scenes came or went in the frame before.
};

}  // namespace Engine
