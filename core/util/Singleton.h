#pragma once

#include "core/util/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

#include <mutex>

namespace RozuVeviviv {

/// A component of which the game has exactly one: `class Radio : public Singleton<Radio>`.
/// An override of `HandleDestroyed` or `HandleApplicationQuit` ends by calling this class's.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The one in the scene, or a new one. Absent only when there is none and the application is quitting.
    static Engine::Ref<T> Instance() {
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        if (state._instance)
            return state._instance;

        const auto found = Engine::FindAll<T>();
        if (found.size() > 1)
            throw InvalidOperationException("[Singleton] - Instance: Something went really wrong - there should never "
                                            "be more than 1 singleton! Reopenning the scene might fix it.");
        if (!found.empty())
            state._instance = found.front();
        else if (!state.IsClosed())
            state._instance = Engine::SceneObject::Create(Engine::ShortClassName(typeid(T))).AddComponent<T>();
        return state._instance;
    }

    /// Whether there is one and the application is not quitting. Never creates.
    static bool IsInstanceValid() {
        if (!Engine::Runtime::Exists() || Engine::Runtime::Current().IsQuitting())
            return false;
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        return !state.disallowToCreate && (state._instance || Engine::FindFirst<T>());
    }

    /// The instance when `IsInstanceValid`, else absent: `if (const auto app = GameApp::ValidInstance())`.
    static Engine::Ref<T> ValidInstance() { return IsInstanceValid() ? Instance() : nullptr; }

    void HandleDestroyed() override {
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        state._instance = nullptr;
    }

    void HandleApplicationQuit() override {
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        state.disallowToCreate = true;
    }

private:
    struct State {
        Engine::Ref<T> _instance;
        bool disallowToCreate = false;
        std::recursive_mutex _lock;  ///< A new instance may ask for itself while it is being created.

        bool IsClosed() const { return disallowToCreate || Engine::Runtime::Current().IsQuitting(); }
    };
};

/// A singleton that is meant to outlive scene loads. Give its object a `Persistent` component.
template <class T>
class PersistentSingleton : public Singleton<T> {};

/// Keeps its object across scene loads.
class Persistent : public Engine::Component {
public:
    void HandleCreated() override { GetSceneObject().KeepAcrossScenes(); }

    ENGINE_CLASS(Persistent, Engine::Component)
};

}  // namespace RozuVeviviv
