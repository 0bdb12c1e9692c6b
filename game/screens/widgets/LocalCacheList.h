#pragma once

#include "core/addons/CacheList.h"

namespace QOR::ZEPHON::UI::Widgets {

/// A list of catalogue entries for the interface: built at once from memory, with no duplicates but the same entry,
/// and nothing that can be removed from it.
template <class T>
class LocalCacheList : public RozuVeviviv::CacheList<T> {
public:
    using RozuVeviviv::CacheList<T>::CacheList;

protected:
    using typename RozuVeviviv::CacheList<T>::Item;
    using typename RozuVeviviv::CacheList<T>::RemoveCallback;

    bool DataIsLocal() const override { return true; }
    void RemoveImpl(const Item&, RemoveCallback callback) override { callback(false); }
    bool IsDuplicatedImpl(const Item& existing, const Item& added) const override { return existing == added; }
};

}  // namespace QOR::ZEPHON::UI::Widgets
