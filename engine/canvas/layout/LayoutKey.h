#pragma once

#include <string>
#include <type_traits>

namespace Engine {

/// A record of all that a layout or a text's shape depends on. Two equal keys give the same result.
class LayoutKey {
public:
    template <class... Values>
    void Add(const Values&... values) {
        (AddOne(values), ...);
    }

    void Clear() { m_bytes.clear(); }
    bool operator==(const LayoutKey&) const = default;

private:
    template <class Value>
        requires std::is_trivially_destructible_v<Value>
    void AddOne(const Value& value) {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);  // NOLINT(bugprone-sizeof-expression)
    }
    void AddOne(const std::string& text) {
        AddOne(text.size());
        m_bytes += text;
    }

    std::string m_bytes;
};

}  // namespace Engine
