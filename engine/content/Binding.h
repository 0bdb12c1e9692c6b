#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Decode.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Layers.h"

#include <functional>
#include <span>
#include <typeindex>

/// How documents reach the members that `ENGINE_CLASS` and `ENGINE_RECORD` list. A document's value is compiled once
/// into a `Filler`, which then fills any number of instances without looking at the document again.
///
/// A field can be anything with a `Decode`, a `Layer` or `LayerMask`, a record, a `Ref` to an object or component, a
/// `std::shared_ptr` to an asset, an `Event`, or a vector, optional or map of those.
namespace Engine {

class Binder;

/// The objects and components of the template instance that is being filled, numbered as its binder numbered them.
using Instance = std::span<Object* const>;
using Filler = std::function<void(void* value, Instance instance)>;

/// A class or interface that a reference asks for.
struct Wanted {
    const std::type_info* type;
    bool (*accepts)(Object& object);
    /// Whether the pointer that `thrower` throws converts to the wanted one. This is the one way in which C++ tells
    /// at run time, and without an instance, whether one class derives from another.
    bool (*catches)(void (*thrower)());

    template <class T>
    static Wanted Of() {
        return {&typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; },
                [](void (*thrower)()) {
                    try {
                        thrower();
                    } catch (T*) {  // NOLINT(misc-throw-by-value-catch-by-reference)
                        return true;
                    } catch (...) {  // NOLINT(bugprone-empty-catch)
                    }
                    return false;
                }};
    }
};

struct Field {
    std::string_view name;
    const std::type_info* type;
    /// `owner` is an `Object*` for a class, and points to the struct for a record.
    std::function<void*(void* owner)> locate;
    Filler (*compile)(const Node& node, Binder& binder);
    /// Lets go of the assets that the value holds; null when it cannot hold any.
    void (*release)(void* value);
};

struct Operation {
    std::string_view name;
    std::vector<std::type_index> parameters;
    std::function<void(Object& target, void* const* arguments)> call;
    /// For an operation of one parameter that a document can give: makes such an argument, and compiles its filler.
    std::shared_ptr<void> (*makeArgument)() = nullptr;
    Filler (*compileArgument)(const Node& node, Binder& binder) = nullptr;
};

/// What one `ENGINE_CLASS` or `ENGINE_RECORD` lists. The look-ups include the bases.
struct Description {
    std::string name;
    const Description* base = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;

    const Field* FindField(std::string_view fieldName) const;
    const Operation* FindOperation(std::string_view operationName) const;
    bool IsOrDerivesFrom(std::string_view className) const;

    /// Fills the fields that `map` names; any other key is an error.
    Filler Compile(const Node& map, Binder& binder) const;
};

/// Resolves what a value refers to, on behalf of the document in which it stands. This one stands in none, and
/// refuses every reference.
class Binder {
public:
    virtual ~Binder() = default;

    /// The place in the `Instance` of the object or component that `reference` names.
    virtual std::size_t ResolveObject(const Node& reference, const Wanted& wanted);
    /// `node` is a path, or a whole asset written in place.
    virtual std::shared_ptr<Asset> ResolveAsset(const Node& node, const Wanted& wanted);
    virtual int ResolveLayer(const Node& name);
    /// Adds the calls that `wiring` lists to an `EventBase` with those arguments.
    virtual Filler CompileWiring(const Node& wiring, std::span<const std::type_index> arguments);

    LayerMask ResolveLayers(const Node& names);
};

template <class T>
const Description& DescriptionOf();

namespace Detail {

template <class T>
Filler Constant(T constant) {
    return [constant = std::move(constant)](void* value, Instance) { *static_cast<T*>(value) = constant; };
}

/// Specialised for each kind of type that a document can fill.
template <class T>
struct Codec {};

template <class T>
concept Bindable = requires { &Codec<T>::Compile; };

template <class T>
concept Record = !Decodable<T> && !std::derived_from<T, Object> && std::same_as<typename T::Described, T>;

template <class T>
concept Dictionary = !Decodable<T> && Decodable<typename T::key_type> && Bindable<typename T::mapped_type>;

template <Decodable T>
struct Codec<T> {
    static Filler Compile(const Node& node, Binder&) { return Constant(node.As<T>()); }
};

template <Record T>
struct Codec<T> {
    static Filler Compile(const Node& node, Binder& binder) { return DescriptionOf<T>().Compile(node, binder); }
};

template <>
struct Codec<Layer> {
    static Filler Compile(const Node& node, Binder& binder) { return Constant(Layer{binder.ResolveLayer(node)}); }
};

template <>
struct Codec<LayerMask> {
    static Filler Compile(const Node& node, Binder& binder) { return Constant(binder.ResolveLayers(node)); }
};

template <class T>
struct Codec<Ref<T>> {
    static Filler Compile(const Node& node, Binder& binder) {
        if (node.IsNull())
            return Constant(Ref<T>{});
        return [slot = binder.ResolveObject(node, Wanted::Of<T>())](void* value, Instance instance) {
            *static_cast<Ref<T>*>(value) = {dynamic_cast<T*>(instance[slot]), *instance[slot]};
        };
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static Filler Compile(const Node& node, Binder& binder) {
        return Constant(
            std::dynamic_pointer_cast<T>(node.IsNull() ? nullptr : binder.ResolveAsset(node, Wanted::Of<T>())));
    }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static Filler Compile(const Node& node, Binder& binder) {
        const std::array<std::type_index, sizeof...(Args)> arguments{typeid(std::remove_cvref_t<Args>*)...};
        return [wire = binder.CompileWiring(node, arguments)](void* value, Instance instance) {
            wire(static_cast<EventBase*>(static_cast<Event<Args...>*>(value)), instance);
        };
    }
};

template <Bindable T>
    requires(!Decodable<T>)
struct Codec<std::vector<T>> {
    static Filler Compile(const Node& node, Binder& binder) {
        std::vector<Filler> items;
        for (const Node& item : node.Items())
            items.push_back(Codec<T>::Compile(item, binder));
        return [items = std::move(items)](void* value, Instance instance) {
            auto& list = *static_cast<std::vector<T>*>(value) = std::vector<T>(items.size());
            for (std::size_t i = 0; i < items.size(); ++i)
                items[i](&list[i], instance);
        };
    }
};

template <Bindable T>
    requires(!Decodable<T>)
struct Codec<std::optional<T>> {
    static Filler Compile(const Node& node, Binder& binder) {
        return [fill = node.IsNull() ? Filler{} : Codec<T>::Compile(node, binder)](void* value, Instance instance) {
            auto& optional = *static_cast<std::optional<T>*>(value);
            optional.reset();
            if (fill)
                fill(&optional.emplace(), instance);
        };
    }
};

template <Dictionary T>
struct Codec<T> {
    static Filler Compile(const Node& node, Binder& binder) {
        std::vector<std::pair<typename T::key_type, Filler>> entries;
        for (const Node& entry : node.Entries()) {
            Node key = entry.Key();
            key.SetOrigin(entry.GetOrigin());
            entries.emplace_back(key.As<typename T::key_type>(),
                                 Codec<typename T::mapped_type>::Compile(entry, binder));
        }
        return [entries = std::move(entries)](void* value, Instance instance) {
            auto& map = *static_cast<T*>(value) = T{};
            for (const auto& [key, fill] : entries)
                fill(&map[key], instance);
        };
    }
};

/// What `Describe` is given. `Root` is what a field's `owner` points to.
template <class T, class Root = std::conditional_t<std::derived_from<T, Object>, Object, T>>
class DescriptionBuilder {
public:
    Description description{ShortClassName(typeid(T))};

    template <class Base>
    void Inherit() {
        static_assert(std::derived_from<T, Base> && !std::same_as<T, Base>);
        description.base = &DescriptionOf<typename Base::Described>();
    }

    template <class Value, class Owner>
        requires(!std::is_function_v<Value>)
    void Bind(std::string_view name, Value Owner::* member) {
        static_assert(Bindable<Value>, "a document cannot fill a field of this type");
        Field field{name.starts_with("m_") ? name.substr(2) : name, &typeid(Value),
                    [member](void* owner) -> void* { return &(static_cast<T*>(static_cast<Root*>(owner))->*member); },
                    &Codec<Value>::Compile};
        if constexpr (!Decodable<Value>)
            field.release = [](void* value) { *static_cast<Value*>(value) = Value{}; };
        description.fields.push_back(std::move(field));
    }

    // Taking the name as it is written makes these two the better match for an overloaded operation.
    template <class Result, class Owner>
    void Bind(const char* name, Result (Owner::*method)()) {
        BindOperation<Result>(name, method);
    }

    template <class Result, class Owner>
    void Bind(const char* name, Result (Owner::*method)() const) {
        BindOperation<Result>(name, method);
    }

    template <class Result, class Owner, class First, class... Rest>
    void Bind(std::string_view name, Result (Owner::*method)(First, Rest...)) {
        BindOperation<Result, First, Rest...>(name, method);
    }

    template <class Result, class Owner, class First, class... Rest>
    void Bind(std::string_view name, Result (Owner::*method)(First, Rest...) const) {
        BindOperation<Result, First, Rest...>(name, method);
    }

private:
    template <class Result, class... Parameters, class Method>
    void BindOperation(std::string_view name, Method method) {
        static_assert(!requires { typename Result::promise_type; }, "nobody would start the task");
        Operation operation{name, {typeid(std::remove_cvref_t<Parameters>*)...}};
        operation.call = [method](Object& target, [[maybe_unused]] void* const* arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (static_cast<T&>(target).*method)(*static_cast<std::remove_cvref_t<Parameters>*>(arguments[Index])...);
            }(std::index_sequence_for<Parameters...>{});
        };
        if constexpr (sizeof...(Parameters) == 1 && (Bindable<std::remove_cvref_t<Parameters>> && ...)) {
            using Argument = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Parameters...>>>;
            operation.makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); };
            operation.compileArgument = &Codec<Argument>::Compile;
        }
        description.operations.push_back(std::move(operation));
    }
};

}  // namespace Detail

template <class T>
const Description& DescriptionOf() {
    static const Description description = [] {
        Detail::DescriptionBuilder<T> builder;
        T::Describe(builder);
        return std::move(builder.description);
    }();
    return description;
}

/// Reads a value that refers to nothing outside itself, such as a generator's record of parameters. What the document
/// leaves out stays as it is in `value`.
template <Detail::Bindable T>
T Read(const Node& node, T value = {}) {
    Binder binder;
    Detail::Codec<T>::Compile(node, binder)(&value, {});
    return value;
}

}  // namespace Engine
