#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

inline constexpr int LayerCount = 32;

/// A set of layers. Content writes it as a list of names, as `all`, or as `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1u << layer : 0u}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// One layer, as a field that content sets by name.
struct Layer {
    int index = 0;
    constexpr operator int() const { return index; }
};

/// The layers are named in content/project.yaml. An unknown name gives -1, an unnamed layer an empty text.
int LayerNamed(std::string_view name);
std::string_view LayerName(int layer);

}  // namespace Engine
