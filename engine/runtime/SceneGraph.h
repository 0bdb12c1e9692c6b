#pragma once

#include "engine/runtime/SceneObject.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

/// Owns every scene object and takes their components through their life cycle. Game code has no need of it.
class SceneGraph {
public:
    /// The scene of the objects that are kept across loads.
    static constexpr int NoScene = -1;

    /// A new root in the current scene, not yet active.
    SceneObject& Add();
    void AddComponent(Component& component);

    /// Brings the objects and their descendants in line with their switches, with the callbacks that this takes.
    void RefreshActivity(std::span<SceneObject* const> objects);
    void RefreshActivity(SceneObject& object) { RefreshActivity(std::array{&object}); }
    void RefreshActivity(Component& component);

    void StartNewComponents();
    /// `callback` is one of the three per-frame ones.
    void Update(Callback callback);

    void ScheduleDestruction(SceneObject& object) { m_doomedObjects.emplace_back(object); }
    void ScheduleDestruction(Component& component) { m_doomedComponents.emplace_back(component); }
    void DestroyScheduled();

    int CurrentScene() const { return m_currentScene; }
    void SetCurrentScene(int scene) { m_currentScene = scene; }
    void DestroyRoots(const std::function<bool(int scene)>& inScene);

    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return m_objects; }
    std::vector<Component*> FindComponents(bool (*matches)(Component&), Inactive inactive) const;
    void ForEachComponent(const std::function<void(Component&)>& call) const;

private:
    /// A list that may change while it is walked: a removed entry leaves a gap, which is closed before the next walk.
    struct UpdateList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    struct ClassList {
        const std::type_info* type;
        std::vector<Component*> components;
    };

    /// For one search, whether each of `m_classes` is what it looks for, asked of the first component that a class has.
    struct Verdicts {
        bool (*matches)(Component&) = nullptr;
        std::vector<signed char> ofClass;  ///< 1 yes, 0 no, -1 not asked yet.
    };

    static void Propagate(SceneObject& object, std::vector<Component*>& affected);
    static void CreateIfDue(Component& component);
    void EnableOrDisable(Component& component);
    void Subscribe(Component& component, bool subscribed);
    std::vector<Component*>& ClassMates(const Component& component);

    void Retire(std::span<Component* const> components);
    void Forget(Component& component);
    void DestroyObjects(std::span<const Ref<SceneObject>> doomed);
    void DestroyComponent(Component& component);

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<ClassList> m_classes;
    /// A class is what it is: the answer for it is kept, since the same searches come in every frame.
    mutable std::vector<Verdicts> m_verdicts;
    std::array<UpdateList, 3> m_updates;
    std::vector<Ref<Component>> m_toStart;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    int m_currentScene = 0;
};

}  // namespace Engine
