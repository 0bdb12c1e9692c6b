#pragma once

#include "engine/runtime/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

namespace Engine {

/// The listener list of an `Event`, whatever its arguments. Content wires events through this.
class EventBase {
public:
    /// Takes the address of each of the event's arguments.
    using Call = std::function<void(void* const* arguments)>;

    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// A listener that belongs to the event's own configuration: `RemoveAllListeners` leaves it in place.
    void AddWiredListener(const Tracked& owner, Call call);

    /// Removes whatever `owner` has added.
    void RemoveListeners(const Tracked* owner);

    /// Removes every listener that code has added.
    void RemoveAllListeners();

    std::size_t ListenerCount() const;

    /// The listeners that all events of the program hold, including those of gone owners that are not yet dropped.
    /// A count that grows over the same round of play is a listener that is never removed.
    static std::size_t HeldListenerCount();

protected:
    /// The bytes of a pointer to a member function; zero for any other callable.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Method>
    static MethodKey KeyOf(const Method& method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>)
            std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(const Tracked& owner, MethodKey method, Call call);
    void Remove(const Tracked& owner, MethodKey method);
    bool Has(const Tracked& owner, MethodKey method) const;
    void CallListeners(void* const* arguments) const;

private:
    struct Listener {
        Tracked::Life owner;
        MethodKey method;
        Call call;
        bool wired = false;
        bool removed = false;
    };

    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

/// Something that happens, and those who want to know. Listeners are called in the order in which they were added.
/// One whose object is gone is dropped, one added during a raise first runs at the next, and one removed during a
/// raise is not called any more. A listener may destroy the event. An exception ends the raise and passes on.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a member function of `object`, or any callable that is to be dropped with `object`. It takes
    /// either the event's arguments or none. Added twice, it is called twice.
    template <class T, class Listener>
    void AddListener(T* object, Listener listener) {
        Add(*object, KeyOf(listener), [=](void* const* arguments) mutable {
            if constexpr (std::is_member_function_pointer_v<Listener>)
                Forward(std::bind_front(listener, object), arguments, std::index_sequence_for<Args...>{});
            else
                Forward(listener, arguments, std::index_sequence_for<Args...>{});
        });
    }

    /// Adds the listener unless it is there already.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddUniqueListener(T* object, Method method) {
        if (!Has(*object, KeyOf(method)))
            AddListener(object, method);
    }

    /// Removes the listener, however often it was added.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(T* object, Method method) {
        Remove(*object, KeyOf(method));
    }

    void Raise(Args... arguments) const {
        void* const addresses[] = {const_cast<void*>(static_cast<const void*>(std::addressof(arguments)))..., nullptr};
        CallListeners(addresses);
    }

private:
    template <class Callable, std::size_t... Index>
    static void Forward(Callable&& callable, [[maybe_unused]] void* const* arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_invocable_v<Callable, Args&...>)
            callable(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
        else
            callable();
    }
};

}  // namespace Engine
