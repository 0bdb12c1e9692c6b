#pragma once

#include "engine/platform/OrderedMap.h"

#include <fmt/format.h>

#include <algorithm>

namespace RozuVeviviv {

/// A view of a map that outlives it. It has no operation that changes the map, so trying to does not compile.
template <class Key, class Value>
class ReadOnlyDictionary {
public:
    static constexpr bool IsReadOnly = true;

    explicit ReadOnlyDictionary(const Engine::OrderedMap<Key, Value>& dictionary) : _dictionary(dictionary) {}

    int Count() const { return _dictionary.Count(); }
    bool ContainsKey(const Key& key) const { return _dictionary.ContainsKey(key); }
    bool Contains(const Key& key, const Value& value) const { return ContainsKey(key) && (*this)[key] == value; }
    /// Null when the key is not there.
    const Value* TryGetValue(const Key& key) const { return _dictionary.Find(key); }
    const Value& operator[](const Key& key) const { return _dictionary.At(key); }
    std::vector<Key> Keys() const { return _dictionary.Keys(); }
    std::vector<Value> Values() const { return _dictionary.Values(); }
    void CopyTo(auto destination) const { std::ranges::copy(_dictionary, destination); }

    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

private:
    const Engine::OrderedMap<Key, Value>& _dictionary;
};

/// A map that is stored as two lists of equal length.
template <class Key, class Value>
class SerializableDictionary : public Engine::OrderedMap<Key, Value> {
public:
    std::vector<Key> _keys;
    std::vector<Value> _values;

    /// Fills the lists from the map, leaving out keys that refer to nothing.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *this) {
            if constexpr (requires { key.operator->(); })
                if (!key)
                    continue;
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Fills the map from the lists.
    void OnAfterDeserialize() {
        this->Clear();
        if (_keys.size() != _values.size())
            throw std::runtime_error(fmt::format("There are {0} keys and {1} values after deserialization. Make sure "
                                                 "that both key and value types are serializable.",
                                                 _keys.size(), _values.size()));
        for (std::size_t index = 0; index < _keys.size(); ++index)
            this->Add(_keys[index], _values[index]);
    }
};

}  // namespace RozuVeviviv
