#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace RozuVeviviv {

/// A component of which there is one per name. Names are compared without regard to case.
template <class T>
class SingletonArray : public Engine::Component {
public:
    /// Made on first use; absent once the application is quitting.
    static Engine::Ref<T> GetInstance(std::string name) {
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        if (state.disallowToCreate)
            return nullptr;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (!state._instances[name]) {
            T& instance = CreateInstance();
            instance.GetSceneObject().SetName(fmt::format("{} - {}", Engine::ShortClassName(typeid(T)), name));
            state._instances[name] = instance;
        }
        return state._instances[name];
    }

    /// An instance of any other name counts too.
    static bool IsInstanceValid(const std::string& name) {
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        const auto stored = state._instances.find(name);
        return !state.disallowToCreate &&
               ((stored != state._instances.end() && stored->second) || Engine::FindFirst<T>());
    }

    static T& CreateInstance() {
        return Engine::SceneObject::Create(Engine::ShortClassName(typeid(T))).AddComponent<T>();
    }

    /// Forgets every name, not only its own.
    void HandleDestroyed() override {
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        state._instances.clear();
    }

    void HandleApplicationQuit() override {
        State& state = Engine::Service<State>();
        const std::lock_guard lock{state._lock};
        state.disallowToCreate = true;
    }

private:
    struct State {
        std::map<std::string, Engine::Ref<T>> _instances;
        bool disallowToCreate = false;
        std::recursive_mutex _lock;
    };
};

}  // namespace RozuVeviviv
