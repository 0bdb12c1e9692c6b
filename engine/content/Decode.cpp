/*
 * Reads plain values from nodes and fails at the node that does not fit, with what was expected
 * there. Numbers of all kinds come down to ParseNumber, and the larger types are put together from
 * the smaller ones. DecodeInteger and DecodeEnum do the work for the templates in the header,
 * which cast the result to the type wanted.
 */
#include "engine/content/Decode.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // std::from_chars takes no leading plus, so "+5" is read as "5".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12px" gives nothing, and neither does an empty text or a
    // number too large for the type.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
    node.Fail(fmt::format("expected {} but found '{}'", expected, node.Text()));
}

template <int N>
void DecodeVector(const Node& node, Vec<N>& value) {
    if (node.IsScalar()) {
        value = Vec<N>(node.As<float>());
        return;
    }
    Detail::ExpectLength(node, N);
    for (int axis = 0; axis < N; ++axis)
        Decode(node.Items()[static_cast<std::size_t>(axis)], value[axis]);
}

std::vector<Curve::Key> DecodeKeys(const Node& list, std::size_t numbersPerKey) {
    std::vector<Curve::Key> keys;
    for (const Node& item : list.Items()) {
        Detail::ExpectLength(item, numbersPerKey);
        auto numbers = item.As<std::vector<float>>();
        // Fills up with zeros, so a key [0.5, 1] becomes 0.5, 1, 0, 0, with both slopes zero.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return keys;
}

}  // namespace

void Detail::ExpectLength(const Node& node, std::size_t length) {
    if (node.Items().size() != length)
        node.Fail(fmt::format("expected a list of {} but found one of {}", length, node.Items().size()));
}

std::int64_t Detail::DecodeInteger(const Node& node, std::int64_t min, std::uint64_t max) {
    const auto number = ParseNumber<std::int64_t>(node.Text());
    if (!number)
        FailExpecting(node, "a whole number");
    // std::cmp_greater compares by value across signs. With a plain >, -1 would turn into a huge
    // unsigned number and be refused for an 8-bit type whose limits are -128 and 127.
    if (*number < min || std::cmp_greater(*number, max))
        FailExpecting(node, fmt::format("a number from {} to {}", min, max));
    return *number;
}

int Detail::DecodeEnum(const Node& node, std::span<const EnumEntry> entries) {
    const auto number = ParseNumber<int>(node.Text());
    // If the text is no number, the empty optional equals no entry's value and only the name can
    // match. A number that belongs to no entry fails like an unknown name.
    for (const EnumEntry& entry : entries)
        if (entry.name == node.Text() || entry.value == number)
            return entry.value;
    FailExpecting(node, fmt::format("one of {}", fmt::join(entries | std::views::transform(&EnumEntry::name), ", ")));
}

void Decode(const Node& node, bool& value) {
    value = node.Text() == "true";
    if (!value && node.Text() != "false")
        FailExpecting(node, "true or false");
}

void Decode(const Node& node, double& value) {
    const auto number = ParseNumber<double>(node.Text());
    // std::from_chars accepts "nan", so it has to be refused separately.
    if (!number || std::isnan(*number))
        FailExpecting(node, "a number");
    value = *number;
}

void Decode(const Node& node, float& value) {
    value = static_cast<float>(node.As<double>());
}
void Decode(const Node& node, std::string& value) {
    value = node.IsNull() ? "" : node.Text();
}
void Decode(const Node& node, Node& value) {
    value = node;
}
void Decode(const Node& node, Vec2& value) {
    DecodeVector(node, value);
}
void Decode(const Node& node, Vec3& value) {
    DecodeVector(node, value);
}
void Decode(const Node& node, Vec4& value) {
    DecodeVector(node, value);
}

void Decode(const Node& node, Quat& value) {
    // Checked first because a Vec3 by itself would also take a single number for all axes.
    Detail::ExpectLength(node, 3);
    value = Euler(node.As<Vec3>());
}

void Decode(const Node& node, Color& value) {
    // In YAML an unquoted # after a space starts a comment, so a colour written without quotes
    // arrives as nothing.
    if (node.IsNull())
        node.Fail("expected a colour but found nothing; put \"#rrggbb\" in quotes");
    if (node.IsList()) {
        // Three numbers get an alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). Lists of other
        // lengths go to Vec4, which insists on four.
        value = Color::FromVec4(node.Items().size() == 3 ? Vec4{node.As<Vec3>(), 1.f} : node.As<Vec4>());
        return;
    }
    const auto color = Color::Parse(node.Text());
    if (!color)
        FailExpecting(node, "a colour such as \"#ff8000\"");
    value = *color;
}

void Decode(const Node& node, Rect& value) {
    const auto [x, y, width, height] = node.As<std::array<float, 4>>();
    value = {x, y, width, height};
}

void Decode(const Node& node, Curve& value) {
    if (node.IsMap()) {
        node.AllowOnly({"linear"});
        value = Curve::Polyline(DecodeKeys(node.At("linear"), 2));
    } else if (!node.IsScalar()) {
        // The first key decides for the whole list, and DecodeKeys then demands the same length of
        // the rest, so the two forms cannot be mixed. An empty list goes to Curve::Smooth without
        // keys.
        const bool hasSlopes = !node.Items().empty() && node.Items().front().Items().size() == 4;
        value = hasSlopes ? Curve{DecodeKeys(node, 4)} : Curve::Smooth(DecodeKeys(node, 2));
    } else if (node.Text() == "linear") {
        value = Curve::Linear(0.f, 0.f, 1.f, 1.f);
    } else if (node.Text() == "ease") {
        value = Curve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    } else {
        // A number becomes a single key at time 0: 0.5 gives the one key (0, 0.5).
        value = Curve::Polyline({{0.f, node.As<float>()}});
    }
}

}  // namespace Engine
