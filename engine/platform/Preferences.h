#pragma once

#include <map>
#include <string>
#include <variant>

namespace Engine {

/// Small settings kept by key in one file of the data folder; reached as `Service<Preferences>()`.
/// Changes reach the file with `Save`, and when the game ends. A key that holds another type reads as absent.
class Preferences {
public:
    /// A file that is missing or damaged counts as empty.
    Preferences();
    ~Preferences();

    bool HasKey(const std::string& key) const { return m_values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0.f) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    void DeleteKey(const std::string& key);

    /// False when the file could not be written; it then keeps its old content.
    bool Save();

private:
    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = m_values.find(key);
        const T* value = found != m_values.end() ? std::get_if<T>(&found->second) : nullptr;
        return value ? *value : fallback;
    }

    std::map<std::string, Value> m_values;
    bool m_changed = false;
};

}  // namespace Engine
