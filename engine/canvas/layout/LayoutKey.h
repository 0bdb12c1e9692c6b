#pragma once

#include <algorithm>
#include <string>
#include <string_view>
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
    /// How much has been added, which marks where the next addition begins.
    std::size_t Size() const { return m_bytes.size(); }

    /// The bytes of this key that another one lacks: all but what the two begin and end with alike.
    struct Span {
        std::size_t from = 0, to = 0;
    };
    Span DifferenceFrom(const LayoutKey& other) const {
        const std::string_view mine = m_bytes, theirs = other.m_bytes;
        const std::size_t shorter = std::min(mine.size(), theirs.size());
        std::size_t front = 0, back = 0;
        while (front < shorter && mine[front] == theirs[front])
            ++front;
        while (back < shorter - front && mine[mine.size() - 1 - back] == theirs[theirs.size() - 1 - back])
            ++back;
        return {front, mine.size() - back};
    }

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
