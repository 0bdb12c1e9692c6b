#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that is walked in the order in which its keys were added. References and iterators stay valid until their
/// own entry is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    using key_type = Key;
    using mapped_type = Value;
    using value_type = Entry;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { AddAll(entries); }
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    bool ContainsKey(const Key& key) const { return m_index.contains(key); }

    /// The key's value, or null.
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }

    /// Throws std::out_of_range when the key is not there.
    Value& At(const Key& key) { return Require(key); }
    const Value& At(const Key& key) const { return Require(key); }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Lookup(key);
        return value ? *value : std::move(fallback);
    }

    /// The key's value, added at the end when it is not there.
    Value& operator[](const Key& key) {
        Value* value = Lookup(key);
        return value ? *value : Add(key, Value{});
    }

    /// Throws std::invalid_argument when the key is already there.
    Value& Add(const Key& key, Value value) {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("An entry with the same key already exists");
        return m_entries.back().second;
    }

    bool TryAdd(const Key& key, Value value) {
        if (ContainsKey(key))
            return false;
        m_index.emplace(key, m_entries.emplace(m_entries.end(), key, std::move(value)));
        return true;
    }

    bool Remove(const Key& key) {
        const auto node = m_index.extract(key);
        if (node)
            m_entries.erase(node.mapped());
        return !node.empty();
    }

    void Clear() {
        m_index.clear();
        m_entries.clear();
    }

    /// Copies, so the map may be changed while they are walked.
    std::vector<Key> Keys() const { return Column<Key>(&Entry::first); }
    std::vector<Value> Values() const { return Column<Value>(&Entry::second); }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// The same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    void AddAll(const auto& entries) {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    Value* Lookup(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    Value& Require(const Key& key) const {
        if (Value* value = Lookup(key))
            return *value;
        throw std::out_of_range("The given key was not present in the map");
    }

    template <class T>
    std::vector<T> Column(auto member) const {
        std::vector<T> column;
        column.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            column.push_back(entry.*member);
        return column;
    }

    std::list<Entry> m_entries;
    std::map<Key, iterator> m_index;
};

}  // namespace Engine
