/*
 * Builds, reads and changes the tree of values that a document is made of. Checked reads go
 * through `Expect`, which lets a null node pass for an empty list or map, and faults end in
 * `Fail`, which puts origin and key before the cause. Each value holds its own key, so lookup
 * walks the entries in order, and assignment and removal must not lose keys.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine {
namespace {

std::string_view KindName(Node::Kind kind) {
    constexpr std::array names{"nothing", "a single value", "a list", "a map"};
    return names.at(static_cast<std::size_t>(kind));
}

}  // namespace

// A float is formatted as a float, so 0.1f becomes "0.1"; widened to double first, it would become
// "0.10000000149011612".
Node::Node(float value) : Node(fmt::to_string(value)) {}
Node::Node(double value) : Node(fmt::to_string(value)) {}

Node Node::List(std::vector<Node> items) {
    Node list;
    list.m_kind = Kind::List;
    list.m_children = std::move(items);
    return list;
}

Node Node::Map(std::initializer_list<std::pair<std::string_view, Node>> entries) {
    Node map;
    map.m_kind = Kind::Map;
    for (const auto& [key, value] : entries)
        map[key] = value;
    return map;
}

// `value` is a copy, so a node can be assigned from one of its own children. The origin comes
// along with the value.
Node& Node::operator=(Node value) {
    m_kind = value.m_kind;
    m_text = std::move(value.m_text);
    m_children = std::move(value.m_children);
    m_origin = std::move(value.m_origin);
    return *this;
}

void Node::Expect(Kind kind) const {
    // A null node passes as a list or a map, but not as a single value.
    if (m_kind != kind && !(IsNull() && kind != Kind::Scalar))
        Fail(fmt::format("expected {} but found {}", KindName(kind), KindName(m_kind)));
}

const std::string& Node::Text() const {
    Expect(Kind::Scalar);
    return m_text;
}

const std::vector<Node>& Node::Items() const {
    Expect(Kind::List);
    return m_children;
}

const std::vector<Node>& Node::Entries() const {
    Expect(Kind::Map);
    return m_children;
}

const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Node::m_key);
    return found == m_children.end() ? nullptr : &*found;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (!value)
        Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries())
        if (std::ranges::find(keys, entry.m_key) == keys.end())
            entry.Fail(fmt::format("unknown key; there are {}", fmt::join(keys, ", ")));
}

Node& Node::operator[](std::string_view key) {
    if (Node* existing = Find(key))
        return *existing;
    m_kind = Kind::Map;
    Node& entry = m_children.emplace_back();
    entry.m_key = key;
    // Until a value with an origin is assigned, faults in the new entry are reported at the map's
    // place.
    entry.m_origin = m_origin;
    return entry;
}

Node& Node::Append(Node item) {
    Expect(Kind::List);
    m_kind = Kind::List;
    item.m_key.clear();
    return m_children.emplace_back(std::move(item));
}

void Node::Remove(std::string_view key) {
    if (!Find(key))
        return;
    // Not erased in place: that would move entries by assignment, which leaves their keys behind.
    std::vector<Node> kept;
    for (Node& entry : m_children)
        if (entry.m_key != key)
            kept.push_back(std::move(entry));
    m_children = std::move(kept);
}

// {a: 1, b: {c: 2}} with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. A key that is new here starts
// as null and so takes the whole override. A null override replaces the value; it does not remove
// the key.
void Node::Merge(const Node& overrides) {
    if (!IsMap() || !overrides.IsMap()) {
        *this = overrides;
        return;
    }
    for (const Node& entry : overrides.m_children)
        (*this)[entry.m_key].Merge(entry);
}

void Node::Fail(std::string_view cause) const {
    // Gives, for example, "units/tank:12: armor: expected a map but found a list".
    std::string place = m_origin.file ? *m_origin.file : "(generated)";
    if (m_origin.line > 0)
        place += fmt::format(":{}", m_origin.line);
    if (!m_key.empty())
        place += ": " + m_key;
    throw ContentError(fmt::format("{}: {}", place, cause));
}

}  // namespace Engine
