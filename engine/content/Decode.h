#pragma once

#include "engine/content/Node.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/EnumNames.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

/// How plain values are written in documents. To give a type of your own a short form, declare
/// `void Decode(const Engine::Node&, YourType&)` in its namespace.
namespace Engine {

void Decode(const Node& node, bool& value);
void Decode(const Node& node, double& value);
void Decode(const Node& node, float& value);
/// Nothing gives an empty text.
void Decode(const Node& node, std::string& value);
/// Keeps the value as it was written, for a class that makes sense of it by itself.
void Decode(const Node& node, Node& value);

/// `[x, y, z]`, or one number for every axis.
void Decode(const Node& node, Vec2& value);
void Decode(const Node& node, Vec3& value);
void Decode(const Node& node, Vec4& value);
/// `[pitch, yaw, roll]`.
void Decode(const Node& node, Quat& value);
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
void Decode(const Node& node, Color& value);
/// `[x, y, width, height]`.
void Decode(const Node& node, Rect& value);
/// `linear` or `ease` (both from (0, 0) to (1, 1)); a number for a constant; `[[time, value], …]` for a smooth line;
/// `{linear: [[time, value], …]}` for straight ones; or `[[time, value, inSlope, outSlope], …]`.
void Decode(const Node& node, Curve& value);

namespace Detail {
std::int64_t DecodeInteger(const Node& node, std::int64_t min, std::uint64_t max);
int DecodeEnum(const Node& node, std::span<const EnumEntry> entries);
void ExpectLength(const Node& node, std::size_t length);
}  // namespace Detail

template <std::integral T>
void Decode(const Node& node, T& value) {
    value = static_cast<T>(Detail::DecodeInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// By name, or by the number of a named value.
template <class E>
    requires std::is_enum_v<E>
void Decode(const Node& node, E& value) {
    value = static_cast<E>(Detail::DecodeEnum(node, EnumEntries<E>()));
}

template <class T>
concept Decodable = requires(const Node& node, T& value) { Decode(node, value); };

template <Decodable T>
void Decode(const Node& node, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.Items())
        values.push_back(item.As<T>());
}

template <Decodable T, std::size_t Length>
void Decode(const Node& node, std::array<T, Length>& values) {
    Detail::ExpectLength(node, Length);
    for (std::size_t i = 0; i < Length; ++i)
        Decode(node.Items()[i], values[i]);
}

template <Decodable T>
void Decode(const Node& node, std::optional<T>& value) {
    value = node.IsNull() ? std::nullopt : std::optional{node.As<T>()};
}

/// The other way, for generators that write documents.
template <int N>
Node ToNode(const Vec<N>& vector) {
    Node list;
    for (int axis = 0; axis < N; ++axis)
        list.Append(vector[axis]);
    return list;
}

inline Node ToNode(const Quat& rotation) {
    return ToNode(EulerAngles(rotation));
}
inline Node ToNode(const Color& color) {
    return ToNode(color.Rgba());
}

}  // namespace Engine
