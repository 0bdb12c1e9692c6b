#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// `dynamic_cast` for what is looked for in every frame: the components of a class or an interface, the widgets of a
/// canvas. The compiler's own compares the names of the classes on its way as strings, every time; this asks it once
/// for each class that an object turns out to be, and keeps where the part that is wanted lies in such an object.
template <class T, class From>
auto* CastTo(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    // As constant as what it was cast from.
    using Target = std::conditional_t<std::is_const_v<From>, const T, T>;
    if constexpr (std::is_base_of_v<T, From>) {
        return static_cast<Target*>(object);
    } else {
        if (!object)
            return static_cast<Target*>(nullptr);
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        using Whole = std::conditional_t<std::is_const_v<From>, const void, void>;
        constexpr std::ptrdiff_t None = PTRDIFF_MIN;
        struct Known {
            const std::type_info* type;
            std::ptrdiff_t offset;
        };
        // A few classes are met far more often than the rest: one place for each, found by the address of the class's
        // description, and taken by another class that falls on it. Each thread has its own, so that no lock is needed.
        thread_local std::array<Known, 64> known{};
        const std::type_info* type = &typeid(*object);
        Known& place = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
        auto* whole = static_cast<Byte*>(dynamic_cast<Whole*>(object));
        if (place.type != type) {
            Target* cast = dynamic_cast<Target*>(object);
            place = {type, cast ? reinterpret_cast<Byte*>(cast) - whole : None};
        }
        return place.offset == None ? nullptr : reinterpret_cast<Target*>(whole + place.offset);
    }
}

}  // namespace Engine
