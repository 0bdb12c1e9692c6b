#pragma once

#include "engine/runtime/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The root of every class that content can name: components, assets, and whatever is created by class name.
class Object : public Tracked, public std::enable_shared_from_this<Object> {
public:
    Object() noexcept;
    Object(const Object& other) noexcept;
    Object& operator=(const Object&) noexcept = default;
    virtual ~Object();

    /// How many objects live now, whatever holds them: one that outlives what it served is a leak.
    static std::size_t LiveCount();

    /// The name of the object's class, without namespaces.
    std::string GetClassName() const;

    using Described = Object;
    template <class Builder>
    static void Describe(Builder&) {}
};

/// A share in an object that some `std::shared_ptr` already owns: `SharedFrom(this)`.
template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
    return std::static_pointer_cast<T>(object->shared_from_this());
}

/// A class's namespaces and name, joined by dots: "Engine.Transform".
std::string FullClassName(const std::type_info& type);
std::string ShortClassName(const std::type_info& type);

}  // namespace Engine

/// Lists what content may use of a class: fields to set, events to wire, and operations to wire them to. It goes in
/// the public part of the class. Content calls each member by its name, less a leading "m_". Of an overloaded
/// operation it sees the one without parameters.
///
///     ENGINE_CLASS(Spinner, Engine::Component, speed, target, OnTurnedEvent, Reverse)
#define ENGINE_CLASS(Class, Base, ...)                                                                                 \
    using Described = Class;                                                                                           \
    template <class Builder>                                                                                           \
    static void Describe(Builder& builder) {                                                                           \
        builder.template Inherit<Base>();                                                                              \
        __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_BIND(__VA_ARGS__)))                                              \
    }

/// The same for a plain struct that is the value of a field.
///
///     ENGINE_RECORD(Gear, ratio, topSpeed)
#define ENGINE_RECORD(Record, ...)                                                                                     \
    using Described = Record;                                                                                          \
    template <class Builder>                                                                                           \
    static void Describe(Builder& builder) {                                                                           \
        ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_BIND(__VA_ARGS__))                                                          \
    }

// A macro cannot call itself, but each further scan of its output unfolds one more step: enough for 150 members.
#define ENGINE_DETAIL_BIND(member, ...)                                                                                \
    builder.Bind(#member, &Described::member);                                                                         \
    __VA_OPT__(ENGINE_DETAIL_BIND_AGAIN ENGINE_DETAIL_PARENTHESES(__VA_ARGS__))
#define ENGINE_DETAIL_BIND_AGAIN() ENGINE_DETAIL_BIND
#define ENGINE_DETAIL_PARENTHESES ()
#define ENGINE_DETAIL_SCAN(...) __VA_ARGS__
#define ENGINE_DETAIL_SCAN5(...)                                                                                       \
    ENGINE_DETAIL_SCAN(ENGINE_DETAIL_SCAN(ENGINE_DETAIL_SCAN(ENGINE_DETAIL_SCAN(ENGINE_DETAIL_SCAN(__VA_ARGS__)))))
#define ENGINE_DETAIL_SCAN25(...)                                                                                      \
    ENGINE_DETAIL_SCAN5(ENGINE_DETAIL_SCAN5(ENGINE_DETAIL_SCAN5(ENGINE_DETAIL_SCAN5(ENGINE_DETAIL_SCAN5(__VA_ARGS__)))))
#define ENGINE_DETAIL_EXPAND(...)                                                                                      \
    ENGINE_DETAIL_SCAN25(                                                                                              \
        ENGINE_DETAIL_SCAN25(ENGINE_DETAIL_SCAN25(ENGINE_DETAIL_SCAN25(ENGINE_DETAIL_SCAN25(__VA_ARGS__)))))
