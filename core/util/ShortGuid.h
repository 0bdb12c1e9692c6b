#pragma once

#include "engine/platform/Guid.h"

namespace RozuVeviviv {

/// The identifier of users and save slots: a GUID written as 22 characters of URL-safe Base64.
///
/// There are two kinds of "none", which compare equal: the default value, whose text is empty ("never set"), and
/// Empty(), whose text is 22 times "A" ("cleared").
class ShortGuid {
public:
    ShortGuid() = default;
    ShortGuid(const Engine::Guid& guid) : m_guid(guid), m_value(Encode(guid)) {}
    /// Throws FormatException for a text that is neither empty nor an encoded GUID.
    ShortGuid(std::string value);
    ShortGuid(const char* value) : ShortGuid(std::string(value)) {}

    static ShortGuid Empty() { return Engine::Guid(); }
    static ShortGuid NewGuid() { return Engine::Guid::NewGuid(); }
    static bool IsNullOrEmpty(const ShortGuid& id) { return id.m_guid == Engine::Guid(); }

    static std::string Encode(const Engine::Guid& guid);
    /// Takes the hyphenated form of a GUID.
    static std::string Encode(std::string_view guidText);
    static Engine::Guid Decode(std::string_view value);

    const Engine::Guid& Guid() const { return m_guid; }
    const std::string& Value() const { return m_value; }
    const std::string& ToString() const { return m_value; }

    bool operator==(const ShortGuid& other) const { return m_guid == other.m_guid; }
    auto operator<=>(const ShortGuid& other) const { return m_guid <=> other.m_guid; }

private:
    Engine::Guid m_guid;
    std::string m_value;
};

}  // namespace RozuVeviviv
