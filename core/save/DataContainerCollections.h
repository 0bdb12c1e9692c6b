#pragma once

#include "core/save/DataClass.h"

#include <algorithm>

namespace RozuVeviviv {

/// A list that is a saved object in its own right. Use it through a class derived from it, which gives each kind of
/// list its own token. `MakeData<IntegerList>(items)` starts with a copy of the items.
template <class T>
class DataContainerList : public DataContainer {
public:
    static void DeclareData(DataClass<DataContainerList>& saved) {
        saved.template Extends<DataContainer>("DATA CONTAINER List");
        saved.Child("data", &DataContainerList::m_list);
    }

    void Initialize(std::vector<T> items) { m_list = std::move(items); }

    /// The wrapped list itself, not a copy.
    std::vector<T>& ToList() { return m_list; }
    const std::vector<T>& ToList() const { return m_list; }

    int Count() const { return static_cast<int>(m_list.size()); }
    decltype(auto) operator[](int index) { return m_list.at(static_cast<std::size_t>(index)); }
    decltype(auto) operator[](int index) const { return m_list.at(static_cast<std::size_t>(index)); }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when the item is not there.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(m_list, item);
        return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
    }

    void Add(T item) { m_list.push_back(std::move(item)); }
    void Insert(int index, T item) { m_list.insert(Position(index, Count()), std::move(item)); }
    void RemoveAt(int index) { m_list.erase(Position(index, Count() - 1)); }
    void Clear() { m_list.clear(); }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

protected:
    DataContainerList() = default;

    std::vector<T> m_list;

private:
    auto Position(int index, int last) {
        if (index < 0 || index > last)
            throw std::out_of_range("[DataContainerList] - The index lies outside the list");
        return m_list.begin() + index;
    }
};

/// A dictionary, in insertion order, that is a saved object in its own right. Used like DataContainerList.
template <SavedValue TKey, class TValue>
class DataContainerDictionary : public DataContainer {
public:
    using Dictionary = Engine::OrderedMap<TKey, TValue>;
    using Entry = typename Dictionary::Entry;

    static void DeclareData(DataClass<DataContainerDictionary>& saved) {
        saved.template Extends<DataContainer>("DATA CONTAINER Dictionary");
        saved.Child("data", &DataContainerDictionary::m_dictionary);
    }

    void Initialize(Dictionary entries) { m_dictionary = std::move(entries); }

    /// The wrapped dictionary itself, not a copy.
    Dictionary& ToDictionary() { return m_dictionary; }
    const Dictionary& ToDictionary() const { return m_dictionary; }

    int Count() const { return m_dictionary.Count(); }
    std::vector<TKey> Keys() const { return m_dictionary.Keys(); }
    std::vector<TValue> Values() const { return m_dictionary.Values(); }
    auto begin() const { return m_dictionary.begin(); }
    auto end() const { return m_dictionary.end(); }

    /// Throws std::out_of_range when the key is not there.
    const TValue& At(const TKey& key) const { return m_dictionary.At(key); }
    /// Null when the key is not there.
    const TValue* TryGetValue(const TKey& key) const { return m_dictionary.Find(key); }
    bool ContainsKey(const TKey& key) const { return m_dictionary.ContainsKey(key); }
    bool Contains(const Entry& entry) const { return ContainsKey(entry.first) && At(entry.first) == entry.second; }

    TValue& operator[](const TKey& key) { return m_dictionary[key]; }
    void Add(const TKey& key, TValue value) { m_dictionary.Add(key, std::move(value)); }
    void Add(const Entry& entry) { Add(entry.first, entry.second); }
    bool Remove(const TKey& key) { return m_dictionary.Remove(key); }
    /// Removes the entry's key, whatever value it holds.
    bool Remove(const Entry& entry) { return Remove(entry.first); }
    void Clear() { m_dictionary.Clear(); }

protected:
    DataContainerDictionary() = default;

    Dictionary m_dictionary;
};

class DateTimeList : public DataContainerList<Engine::DateTime> {
public:
    static void DeclareData(DataClass<DateTimeList>& saved) {
        saved.Extends<DataContainerList>("DATETIME DataContainer List");
    }
};

class IntegerList : public DataContainerList<std::int32_t> {
public:
    static void DeclareData(DataClass<IntegerList>& saved) {
        saved.Extends<DataContainerList>("INTEGER DataContainer List");
    }
};

class StringList : public DataContainerList<std::string> {
public:
    static void DeclareData(DataClass<StringList>& saved) {
        saved.Extends<DataContainerList>("STRING DataContainer List");
    }
};

class StringIntegerDictionary : public DataContainerDictionary<std::string, std::int32_t> {
public:
    static void DeclareData(DataClass<StringIntegerDictionary>& saved) {
        saved.Extends<DataContainerDictionary>("STRING INTEGER DataContainer Dictionary");
    }
};

class StringStringDictionary : public DataContainerDictionary<std::string, std::string> {
public:
    static void DeclareData(DataClass<StringStringDictionary>& saved) {
        saved.Extends<DataContainerDictionary>("STRING STRING DataContainer Dictionary");
    }
};

}  // namespace RozuVeviviv
