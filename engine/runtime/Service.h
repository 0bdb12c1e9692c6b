#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>

/// State that exists once per running game, found by its type: the physics world, the content, a platform interface,
/// or what would otherwise be a static variable. It ends with the `Runtime`, after all scene objects and in reverse
/// order of creation, so a game can be started afresh in the same process.
namespace Engine {

namespace Detail {
void* FindService(const std::type_info& type);
void AddService(const std::type_info& type, std::shared_ptr<void> service);
[[noreturn]] void ThrowMissingService(const std::type_info& type);

/// Counts every change of what would be found for any type: a service provided or ended. A game ends its services
/// before it goes, so what was found in it is never found after it.
inline std::atomic<std::uint64_t> serviceChanges{1};
}  // namespace Detail

/// Null when there is none yet, when it has ended, or when no game is running. For destructors and optional services.
template <class T>
T* FindService() {
    // Services are asked for many times in every frame and change seldom: each thread keeps the last answer for each
    // type, until anything changes.
    struct Found {
        std::uint64_t changes = 0;
        void* service = nullptr;
    };
    thread_local Found found;
    // Read before the search, so that a change while it runs makes the next call search again.
    const std::uint64_t changes = Detail::serviceChanges.load(std::memory_order_acquire);
    if (found.changes != changes)
        found = {changes, Detail::FindService(typeid(T))};
    return static_cast<T*>(found.service);
}

/// Makes `service` the one that is found as `T`, which has to be named: `Provide<FileSystem>(failingFiles)`.
template <class T>
T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
    T& provided = *service;
    Detail::AddService(typeid(T), std::move(service));
    return provided;
}

/// The service, made on first use if it has a default constructor. Any other must have been provided.
/// Another thread may only ask for one that exists already.
template <class T>
T& Service() {
    if (T* service = FindService<T>())
        return *service;
    if constexpr (std::default_initializable<T>)
        return Provide<T>(std::make_shared<T>());
    else
        Detail::ThrowMissingService(typeid(T));
}

}  // namespace Engine
