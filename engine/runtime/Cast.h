#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

/// Something learnt about each class of object met so far, by the address of that class's description. It only
/// grows: a game has a few hundred classes, and each is asked of the compiler once.
template <class Value>
class ByClass {
public:
    /// Null when that class has not been met yet.
    const Value* Find(const std::type_info* type) const {
        for (std::size_t i = Home(type);; i = (i + 1) & (m_known.size() - 1)) {
            if (m_known[i].type == type)
                return &m_known[i].value;
            if (!m_known[i].type)
                return nullptr;
        }
    }

    const Value& Add(const std::type_info* type, const Value& value) {
        // At most half full, so that a search ends after a step or two.
        if (2 * (m_count + 1) > m_known.size()) {
            std::vector<Known> known = std::exchange(m_known, std::vector<Known>(2 * m_known.size()));
            for (const Known& entry : known)
                if (entry.type)
                    Place(entry);
        }
        ++m_count;
        return Place({type, value});
    }

private:
    struct Known {
        const std::type_info* type = nullptr;
        Value value{};
    };

    std::size_t Home(const std::type_info* type) const {
        // Descriptions lie a few words apart, in one block: the multiplication spreads them over the table.
        const auto address = reinterpret_cast<std::uintptr_t>(type) >> 3;
        return (address * 0x9E3779B97F4A7C15ull >> 32) & (m_known.size() - 1);
    }

    const Value& Place(const Known& entry) {
        std::size_t i = Home(entry.type);
        while (m_known[i].type)
            i = (i + 1) & (m_known.size() - 1);
        m_known[i] = entry;
        return m_known[i].value;
    }

    std::vector<Known> m_known = std::vector<Known>(64);
    std::size_t m_count = 0;
};

/// Where the part that one class stands for lies in objects of each class: from the start of the whole object.
constexpr std::ptrdiff_t NoPart = PTRDIFF_MIN;  ///< Objects of that class are not of the one wanted.
using CastOffsets = ByClass<std::ptrdiff_t>;

}  // namespace Detail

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
        // Each thread has its own, so that no lock is needed.
        thread_local Detail::CastOffsets offsets;
        const std::type_info* type = &typeid(*object);
        auto* whole = static_cast<Byte*>(dynamic_cast<Whole*>(object));
        const std::ptrdiff_t* known = offsets.Find(type);
        if (!known) {
            Target* cast = dynamic_cast<Target*>(object);
            offsets.Add(type, cast ? reinterpret_cast<Byte*>(cast) - whole : Detail::NoPart);
            return cast;
        }
        return *known == Detail::NoPart ? nullptr : reinterpret_cast<Target*>(whole + *known);
    }
}

}  // namespace Engine
