#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault in the game's data. Its text begins with the file and, where it is known, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a document, which remembers where it was written: nothing, a text, a list, or a map in written order.
/// Numbers and switches are texts until someone asks for them as such. Asking for the wrong kind is a `ContentError`.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    struct Origin {
        std::shared_ptr<const std::string> file;
        int line = 0;  ///< From 1; 0 when unknown.
    };

    Node() = default;
    Node(std::string text) : m_kind(Kind::Scalar), m_text(std::move(text)) {}
    Node(const char* text) : Node(std::string{text}) {}
    template <std::same_as<bool> Bool>
    Node(Bool value) : Node(value ? "true" : "false") {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Node(Integer value) : Node(std::to_string(value)) {}
    Node(float value);
    Node(double value);

    static Node List(std::vector<Node> items = {});
    static Node Map(std::initializer_list<std::pair<std::string_view, Node>> entries = {});

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }

    const std::string& Text() const;

    /// The items of a list. Nothing counts as an empty list.
    const std::vector<Node>& Items() const;
    /// The values of a map, each of which knows its `Key`. Nothing counts as an empty map.
    const std::vector<Node>& Entries() const;
    const std::string& Key() const { return m_key; }

    /// Null when the map has no such key.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key) { return const_cast<Node*>(std::as_const(*this).Find(key)); }
    bool Has(std::string_view key) const { return IsMap() && Find(key); }
    /// The key must be there.
    const Node& At(std::string_view key) const;

    /// The value as any type for which there is a `Decode`; see Decode.h. For whole records see `Read` in Binding.h.
    template <class T>
    T As() const {
        T value{};
        Decode(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const Node* value = Find(key))
            Decode(*value, fallback);
        return fallback;
    }

    /// Fails on any other key, so that a typo cannot pass for a default.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// These turn nothing into a map or a list. What they return is valid until the next change to this node.
    Node& operator[](std::string_view key);
    Node& Append(Node item);
    void Remove(std::string_view key);

    /// Replaces the value but keeps the node's key, as assigning to an entry of a map should.
    Node& operator=(Node value);
    Node(const Node&) = default;
    Node(Node&&) = default;

    /// The items or entries, to be changed in place.
    std::vector<Node>& Children() { return m_children; }
    const std::vector<Node>& Children() const { return m_children; }

    /// Lays `overrides` over this node: maps are merged key by key, anything else is replaced.
    void Merge(const Node& overrides);

    const Origin& GetOrigin() const { return m_origin; }
    void SetOrigin(Origin origin) { m_origin = std::move(origin); }

    [[noreturn]] void Fail(std::string_view cause) const;

private:
    void Expect(Kind kind) const;

    Kind m_kind = Kind::Null;
    std::string m_key;
    std::string m_text;
    std::vector<Node> m_children;
    Origin m_origin;
};

/// The form in which a pack holds documents. Every scalar is written as a JSON string.
std::string ToJson(const Node& document);
Node ParseJson(std::string_view json, std::string file);

}  // namespace Engine
