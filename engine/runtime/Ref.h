#pragma once

#include "engine/runtime/Cast.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// The base of anything that others may outlive: it can be held by a `Ref`, listen to events, and have member
/// coroutines that end with it. A copy is another object, with a life of its own.
class Tracked {
public:
    /// True for as long as the object lives.
    using Life = std::shared_ptr<const bool>;

    Life GetLife() const {
        if (!m_alive)
            m_alive = std::make_shared<bool>(true);
        return m_alive;
    }

protected:
    Tracked() = default;
    Tracked(const Tracked&) noexcept {}
    Tracked& operator=(const Tracked&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Tracked() { Expire(); }

    /// Makes every reference read as absent, ahead of the destructor.
    void Expire() {
        if (m_alive)
            *m_alive = false;
    }

private:
    mutable std::shared_ptr<bool> m_alive;
};

class AbsentReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {
[[noreturn]] void ThrowAbsentReference(const std::type_info& pointerType);
}

/// A reference that does not own, and reads as absent once its object is destroyed. Using an absent one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : m_object(object), m_life(object ? object->GetLife() : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_object(other.Get()), m_life(other.m_life) {}

    /// For an interface or a part of `owner`, which lives exactly as long as `owner` does.
    Ref(T* part, const Tracked& owner) : m_object(part), m_life(owner.GetLife()) {}

    /// The object, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return m_life && *m_life ? m_object : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object)
            Detail::ThrowAbsentReference(typeid(T*));
        return *object;
    }

    /// The same object as a `U`; absent when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.m_object = CastTo<U>(Get());
        result.m_life = m_life;
        return result;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* m_object = nullptr;
    Tracked::Life m_life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
