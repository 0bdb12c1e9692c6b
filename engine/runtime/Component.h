#pragma once

#include "engine/runtime/Cast.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Task.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Collider;
class Component;
class SceneObject;
class Transform;
struct Collision;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// Finding components from an object or from any of its components. `T` is a class or an interface. Searches go
/// through the object itself first, then depth first through its children or up through its parents.
class ComponentLookup {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Scope::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

protected:
    SceneObject* m_sceneObject = nullptr;

private:
    enum class Scope { Self, Children, Parents };

    /// Stops as soon as `visit` answers true.
    bool Visit(Scope scope, Inactive inactive, const std::function<bool(Component&)>& visit) const;

    template <class T>
    Ref<T> First(Scope scope, Inactive inactive) const;
    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const;
};

/// The callbacks that are only made to components that override them.
enum class Callback { FixedUpdate, Update, LateUpdate };

/// One piece of a scene object's behaviour. The engine calls the `Handle…` functions; an exception ends the one call
/// and is reported with the object's path. A constructor must not touch the scene: content has not filled the fields
/// yet, and the component has no object.
class Component : public Object, public ComponentLookup {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *m_sceneObject; }
    Transform& GetTransform() const;

    /// A disabled component gets no per-frame callbacks. Its tasks go on.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// True between `HandleEnabled` and `HandleDisabled`.
    bool IsActiveAndEnabled() const { return m_live; }

    /// Runs `task` up to its first wait. It ends when this component is destroyed or its object is deactivated; on an
    /// inactive object it does not start.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Calls after that many seconds of game time. Unlike a task, a delayed call survives deactivation.
    TaskHandle CallLater(float seconds, std::function<void()> call);
    TaskHandle CallRepeatedly(float firstAfter, float interval, std::function<void()> call);
    void CancelDelayedCalls();

    bool Overrides(Callback callback) const { return (m_callbacks >> static_cast<int>(callback) & 1) != 0; }

    /// Once, when the object is first active, even if the component is disabled. All fields are filled by then.
    virtual void HandleCreated() {}
    /// After every `HandleCreated` of the objects that were activated together.
    virtual void HandleEnabled() {}
    /// Once, before the first update.
    virtual void HandleStarted() {}
    virtual void HandleFixedUpdate() {}
    virtual void HandleUpdate() {}
    virtual void HandleLateUpdate() {}
    virtual void HandleDisabled() {}
    /// Only if `HandleCreated` was called. Everything that is destroyed together is still there.
    virtual void HandleDestroyed() {}

    virtual void HandleApplicationPause(bool paused) {}
    virtual void HandleApplicationQuit() {}

    /// The object or one of its ancestors was given another parent.
    virtual void HandleParentChanged() {}
    /// A child came, went, or changed its place among its siblings.
    virtual void HandleChildrenChanged() {}
    /// An animation has written to the component's fields.
    virtual void HandleAnimated() {}

    virtual void HandleTriggerEnter(Collider& other) {}
    virtual void HandleTriggerExit(Collider& other) {}
    virtual void HandleCollisionEnter(const Collision& collision) {}

    ENGINE_CLASS(Component, Object, m_enabled, SetEnabled)

private:
    friend class SceneGraph;
    friend class SceneObject;
    template <class T>
    friend std::unique_ptr<T> MakeComponent();

    TaskHandle Run(Task task, std::vector<TaskHandle>& list);

    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false;
    bool m_destroyed = false;
    std::uint8_t m_callbacks = 0;
    std::uint32_t m_classSlot = 0;        ///< Its place among the components of its class.
    std::uint32_t m_updateSlots[3] = {};  ///< Its places in the lists of the per-frame callbacks.
    std::vector<TaskHandle> m_tasks;
    std::vector<TaskHandle> m_delayedCalls;
};

/// A component without an object, which knows the callbacks that it overrides. See `SceneObject::AddComponent`.
template <class T>
std::unique_ptr<T> MakeComponent() {
    // A callback that is inherited from Component is public and has Component's type; any other is an override.
#define ENGINE_DETAIL_OVERRIDES(Name)                                                                                  \
    (!requires { requires std::same_as<decltype(&T::Handle##Name), decltype(&Component::Handle##Name)>; }              \
     << static_cast<int>(Callback::Name))
    auto component = std::make_unique<T>();
    static_cast<Component&>(*component).m_callbacks =
        ENGINE_DETAIL_OVERRIDES(FixedUpdate) | ENGINE_DETAIL_OVERRIDES(Update) | ENGINE_DETAIL_OVERRIDES(LateUpdate);
#undef ENGINE_DETAIL_OVERRIDES
    return component;
}

/// Removes the component from its object at the end of the frame.
void Destroy(Component& component);

/// Reports the exception that is being handled as an error of `source`, which may be null.
void ReportCurrentException(const Component* source);

/// Makes one call into game code on the engine's behalf: an exception is reported, and goes no further.
template <class Call>
void Guarded(const Component* source, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportCurrentException(source);
    }
}

template <class T>
Ref<T> ComponentLookup::First(Scope scope, Inactive inactive) const {
    Ref<T> found;
    Visit(scope, inactive, [&found](Component& component) {
        T* match = CastTo<T>(&component);
        if (match)
            found = {match, component};
        return match != nullptr;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> ComponentLookup::All(Scope scope, Inactive inactive) const {
    std::vector<Ref<T>> found;
    Visit(scope, inactive, [&found](Component& component) {
        if (T* match = CastTo<T>(&component))
            found.emplace_back(match, component);
        return false;
    });
    return found;
}

}  // namespace Engine
