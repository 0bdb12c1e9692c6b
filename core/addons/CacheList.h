#pragma once

#include "core/app/GameApp.h"

namespace RozuVeviviv {

/// A list of items that an add-on keeps for the interface. A subclass produces and removes them, at once or later;
/// the list announces each change.
template <class T>
class CacheList : public Engine::Tracked {
public:
    using Item = std::shared_ptr<T>;

    class OnPopulateListEventData : public AddonConfig::OnAddonEventData {
    public:
        OnPopulateListEventData(Addon& owner, const CacheList& list) : OnAddonEventData(owner), m_listHolder(list) {}
        std::vector<Item> GetList() const { return m_listHolder.GetItems(); }
        int Count() const { return m_listHolder.Count(); }

    private:
        const CacheList& m_listHolder;
    };

    class OnDeletedItemEventData : public AddonConfig::OnAddonEventData {
    public:
        OnDeletedItemEventData(Addon& owner, Item item, bool deleted)
            : OnAddonEventData(owner), m_item(std::move(item)), m_deleted(deleted) {}
        const Item& GetItem() const { return m_item; }
        bool WasDeleted() const { return m_deleted; }

    private:
        Item m_item;
        bool m_deleted;
    };

    class OnCleanListEventData : public AddonConfig::OnAddonEventData {
    public:
        using OnAddonEventData::OnAddonEventData;
    };

    Engine::Event<const OnPopulateListEventData&> OnPopulateListEvent;
    Engine::Event<const OnDeletedItemEventData&> OnDeletedItemEvent;
    Engine::Event<const OnCleanListEventData&> OnCleanListEvent;  ///< Raised while the old items are still there.

    explicit CacheList(Engine::Ref<Addon> owner) : m_owner(std::move(owner)) {}
    virtual ~CacheList() = default;

    std::vector<Item> GetItems() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Contains(const Item& item) const { return std::ranges::find(m_items, item) != m_items.end(); }

    /// With `clean` the new items replace the old; without, those that are no duplicates are added.
    /// Refused until the owner is initialised, and while another population is under way.
    bool RequestPopulateList(bool clean) {
        if (!m_owner || !m_owner->IsInitialized() || m_populateInProgress)
            return false;
        m_populateInProgress = true;
        NowOrNextFrame([this, clean] { Populate(clean); });
        return true;
    }

    bool RequestRemove(Item item) {
        if (!Contains(item))
            return false;
        NowOrNextFrame([this, item] { Remove(item); });
        return true;
    }

    void Clear() {
        OnCleanListEvent.Raise(OnCleanListEventData(*m_owner));
        m_items.clear();
    }

protected:
    using PopulateCallback = std::function<void(const std::vector<Item>& items)>;
    using RemoveCallback = std::function<void(bool success)>;

    /// Whether the two operations below answer at once, from memory.
    virtual bool DataIsLocal() const = 0;
    /// Each calls its callback exactly once. A callback may outlive the list.
    virtual void PopulateListImpl(PopulateCallback callback) = 0;
    virtual void RemoveImpl(const Item& item, RemoveCallback callback) = 0;
    virtual bool IsDuplicatedImpl(const Item& existing, const Item& added) const = 0;

    std::vector<Item> m_items;
    Engine::Ref<Addon> m_owner;

private:
    void NowOrNextFrame(std::function<void()> work) {
        if (DataIsLocal())
            work();
        else if (const auto app = GameApp::ValidInstance())
            app->StartTask(AfterOneFrame(std::move(work)));
    }

    Engine::Task AfterOneFrame(std::function<void()> work) {
        co_await Engine::NextFrame{};
        work();
    }

    void Populate(bool clean) {
        if (clean)
            Clear();
        PopulateListImpl([list = Engine::Ref(this), clean](const std::vector<Item>& items) {
            if (list)
                list->OnPopulated(items, clean);
        });
    }

    void OnPopulated(const std::vector<Item>& items, bool clean) {
        for (const Item& item : items)
            if (clean || std::ranges::none_of(m_items, [&](const Item& held) { return IsDuplicatedImpl(held, item); }))
                m_items.push_back(item);
        m_populateInProgress = false;
        OnPopulateListEvent.Raise(OnPopulateListEventData(*m_owner, *this));
    }

    void Remove(const Item& item) {
        RemoveImpl(item, [list = Engine::Ref(this), item](bool success) {
            if (list)
                list->OnRemoved(item, success);
        });
    }

    void OnRemoved(const Item& item, bool success) {
        if (const auto held = std::ranges::find(m_items, item); success && held != m_items.end())
            m_items.erase(held);
        OnDeletedItemEvent.Raise(OnDeletedItemEventData(*m_owner, item, success));
    }

    bool m_populateInProgress = false;
};

/// A list built at once from memory: no duplicates but the same entry, and nothing that can be removed from it.
template <class T>
class LocalCacheList : public CacheList<T> {
public:
    using CacheList<T>::CacheList;

protected:
    using typename CacheList<T>::Item;
    using typename CacheList<T>::RemoveCallback;

    bool DataIsLocal() const override { return true; }
    void RemoveImpl(const Item&, RemoveCallback callback) override { callback(false); }
    bool IsDuplicatedImpl(const Item& existing, const Item& added) const override { return existing == added; }
};

}  // namespace RozuVeviviv
