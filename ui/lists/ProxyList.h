/*
 * Keeps a pool of row objects in step with the items that a cache delivers, and tracks which rows
 * are selected. Enabling the list makes a cache and subscribes to it, starting it requests the
 * items, and `OnHandleItems` then reuses, adds or retires rows. Selection runs through the
 * toggles: `Select` and `UnSelect` only set a row's toggle, whose change event reaches `OnSelect`,
 * which calls back into the list to update `m_selecteds`, the count and the buttons. Those calls
 * re-enter the list while it loops over rows, which is why the loops that select or unselect work
 * on copies.
 */
#pragma once

#include "core/addons/CacheList.h"
#include "core/app/GameApp.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Toggle.h"
#include "engine/content/Template.h"
#include "ui/UIBackendAddon.h"
#include "ui/localization/LocalizableComponent.h"

/// Lists whose rows each show one item of a `CacheList`. The game derives a row, a list and a cache per kind of item.
namespace RozuVeviviv {

template <class T>
class ProxySelectableList;

/// Shows one item.
template <class T>
class ProxyItem : public LocalizableComponent {
public:
    const std::shared_ptr<T>& Item() const { return m_item; }

    void SetData(std::shared_ptr<T> item) {
        m_item = std::move(item);
        SetDataImpl();
        Translate();
    }

    void HandleEnabled() override {
        LocalizableComponent::HandleEnabled();
        // A row made ahead is enabled before it has an item. One that has an item is redrawn, so
        // it shows what changed while it was disabled.
        if (m_item)
            SetDataImpl();
    }

protected:
    // `SetData` translates the row itself, after the item has been drawn.
    bool AutoTranslateOnEnable() const override { return false; }
    /// Draws the item.
    virtual void SetDataImpl() = 0;

    std::shared_ptr<T> m_item;
};

/// A row that the toggle beside it selects.
template <class T>
class ProxyListItem : public ProxyItem<T> {
public:
    void SetData(ProxySelectableList<T>& owner, std::shared_ptr<T> item) {
        m_selectedToggle = this->template GetComponent<Engine::Toggle>();
        // Rows are reused, so this runs again on each refill; a plain add would make one tap call
        // `OnSelect` several times.
        m_selectedToggle->onValueChanged.AddUniqueListener(this, &ProxyListItem::OnSelect);
        m_selectedToggle->interactable = item != nullptr;
        m_owner = owner;
        // This comes last, so that a derived row's `SetDataImpl` already finds the owner and the
        // toggle set.
        ProxyItem<T>::SetData(std::move(item));
    }

    bool IsSelected() const { return m_selectedToggle && m_selectedToggle->IsOn(); }
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }

    /// Shows the row exactly when it matches, and says whether it does.
    bool FilterByText(const std::string& text) {
        // A spare row has no item, so it never matches and stays hidden whatever the text is.
        const bool matches = this->m_item && WillBeFiltered(text);
        this->GetSceneObject().SetActive(matches);
        return matches;
    }

protected:
    /// Where only one row can be selected, tapping that row again does not unselect it.
    virtual void OnSelect(bool select) {
        // The selected row's toggle is locked, and `UnSelectOthers` unlocks it by turning it off
        // when another row is chosen.
        if (!m_owner->AllowMultiSelection())
            m_selectedToggle->interactable = !select;
        select ? m_owner->AddSelectedItem(*this) : m_owner->RemoveSelectedItem(*this);
    }

    /// True when the row matches the search text.
    virtual bool WillBeFiltered(const std::string& text) const = 0;

    Engine::Ref<ProxySelectableList<T>> m_owner;
    Engine::Ref<Engine::Toggle> m_selectedToggle;

private:
    friend class ProxySelectableList<T>;

    void SetSelected(bool selected) {
        // Rows without an item are passed over, so `SelectAll` does not select spare ones. For the
        // same reason a row has to be unselected before its item is cleared.
        if (m_selectedToggle && this->m_item)
            m_selectedToggle->SetIsOn(selected);
    }
};

/// What a selectable list is, whatever its items.
class BaseSelectableList : public Engine::Component {
public:
    using SelectedCountChangedEvent = Engine::Event<int>;

    SelectedCountChangedEvent OnSelectedCountChangedEvent;

    Engine::Ref<Engine::RectTransform> ItemsParentPanel;
    std::shared_ptr<Engine::Template> ProxyUI_Template;
    Engine::Ref<Engine::SceneObject> NoItemsText;
    Engine::Ref<Engine::InputField> SearchInputField;
    Engine::Ref<Engine::Button> SelectAllButton;
    Engine::Ref<Engine::Button> UnSelectAllButton;
    int PreCreateCount = 0;  ///< Rows that are made ahead. With any, spare rows are hidden rather than destroyed.

    virtual void FilterList() = 0;
    virtual void SelectAll() = 0;
    virtual void UnSelectAll() = 0;

    ENGINE_CLASS(BaseSelectableList, Engine::Component, OnSelectedCountChangedEvent, ItemsParentPanel, ProxyUI_Template,
                 NoItemsText, SearchInputField, SelectAllButton, UnSelectAllButton, PreCreateCount, FilterList,
                 SelectAll, UnSelectAll)

protected:
    // `all` and `zero` say whether the select-all and unselect-all buttons can be pressed. Either
    // button may be absent.
    void UpdateButtons(bool all, bool zero) {
        if (SelectAllButton)
            SelectAllButton->interactable = all;
        if (UnSelectAllButton)
            UnSelectAllButton->interactable = zero;
    }
};

/// Owns the rows, the cache and the selection. It fills itself when it starts, and after that on `Refresh`.
template <class T>
class ProxySelectableList : public BaseSelectableList {
public:
    using Row = ProxyListItem<T>;
    using Rows = std::vector<Engine::Ref<Row>>;

    virtual bool AllowMultiSelection() const = 0;

    /// In the order in which they were selected.
    Rows GetSelectedItems() const { return m_selecteds; }
    /// Spare rows among them have no item.
    Rows GetAllItems() const { return m_items; }

    void Refresh() {
        // The cache exists only while the list is enabled with its add-on found; otherwise a
        // refresh does nothing.
        if (m_cache)
            m_cache->RequestPopulateList(true);
    }

    virtual void ResetSelection() {
        UnSelectAll();
        SelectDefaultItems();
        // Raised even when the selection ends up as it was, so listeners hear of each reset.
        RaiseCountChanged();
    }

    void FilterList() override {
        const std::string text = SearchInputField ? SearchInputField->GetText() : "";
        // `FilterByText` also shows or hides the row, so each row has to be visited. A search that
        // stops at the first match would leave the later rows unfiltered.
        ShowNoItems(std::ranges::count_if(m_items, [&](const auto& row) { return row->FilterByText(text); }) == 0);
    }

    void SelectAll() override {
        if (!AllowMultiSelection())
            return;
        for (const auto& row : GetAllItems())
            row->Select();
        UpdateButtons(false, true);
    }

    void UnSelectAll() override {
        // `GetSelectedItems` returns a copy. Each `UnSelect` erases from `m_selecteds` through
        // `RemoveSelectedItem`, which would invalidate a loop over the member itself.
        for (const auto& row : GetSelectedItems())
            row->UnSelect();
        // Set after the loop, because each removed row has updated the buttons too.
        UpdateButtons(true, false);
    }

    void UnSelectOthers(Row& item) {
        for (const auto& row : GetSelectedItems())
            if (row != &item)
                row->UnSelect();
        UpdateButtons(true, true);
    }

    void AddSelectedItem(Row& item) {
        // The others go first, so a single-selection list never holds two rows. Moving from one
        // row to another therefore raises the count twice: 0, then 1.
        if (!AllowMultiSelection())
            UnSelectOthers(item);
        // Adding a row that is already selected neither duplicates it nor raises the event.
        if (std::ranges::count(m_selecteds, &item, &Engine::Ref<Row>::Get) > 0)
            return;
        m_selecteds.emplace_back(item);
        RaiseCountChanged();
        UpdateButtons(true, true);
    }

    void RemoveSelectedItem(Row& item) {
        if (std::erase(m_selecteds, &item) == 0)
            return;
        RaiseCountChanged();
        UpdateButtons(m_selecteds.size() != m_items.size(), !m_selecteds.empty());
    }

    void HandleCreated() override {
        while (std::ssize(m_items) < PreCreateCount)
            CreateItem();
    }

    void HandleEnabled() override {
        m_theAddon = FindAddon<UIBackendAddon>();
        if (!m_theAddon)
            return;
        m_cache = CreateCachedItemList(*m_theAddon);
        RegisterEvents();
    }

    void HandleStarted() override {
        if (!m_theAddon)
            return;
        ShowNoItems(false);
        // When the request answers false, the list is filled at once from what the cache holds;
        // otherwise the rows wait for `OnPopulateListEvent`.
        if (!m_cache->RequestPopulateList(true))
            OnHandleItems(m_cache->GetItems());
    }

    void HandleDisabled() override {
        // Unsubscribing uses the cache, so it has to come before the pointer is cleared.
        if (m_cache)
            UnRegisterEvents();
        m_cache = nullptr;
        m_theAddon = nullptr;
    }

protected:
    virtual std::shared_ptr<CacheList<T>> CreateCachedItemList(UIBackendAddon& owner) = 0;
    virtual Engine::Ref<Row> GetProxyComponent(Engine::SceneObject& row) { return row.GetComponent<Row>(); }
    virtual void SelectDefaultItems() = 0;

    virtual void RegisterEvents() {
        m_cache->OnPopulateListEvent.AddListener(this, [this](const auto& data) { OnHandleItems(data.GetList()); });
    }
    virtual void UnRegisterEvents() { m_cache->OnPopulateListEvent.RemoveListeners(this); }

    void OnHandleItems(const std::vector<std::shared_ptr<T>>& items) {
        // This has to run while the rows still have their old items, since `SetSelected` ignores a
        // row without one and its toggle would stay on.
        UnSelectAll();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // With 3 rows and 5 items, rows are created at `i` 3 and 4, and the first three are
            // reused.
            if (i == m_items.size())
                CreateItem();
            // Activating a row can run `HandleEnabled`, which draws any item it finds. Clearing it
            // first avoids drawing the old item just before `SetData` draws the new one.
            m_items[i]->m_item = nullptr;
            m_items[i]->GetSceneObject().SetActive(true);
            m_items[i]->SetData(*this, items[i]);
        }
        // With 5 rows and 3 items, the last two are spare. They are hidden and kept when
        // `PreCreateCount` is above 0; otherwise they are destroyed, and the resize below drops
        // their references.
        for (const auto& spare : m_items | std::views::drop(items.size())) {
            spare->m_item = nullptr;
            spare->GetSceneObject().SetActive(false);
            if (PreCreateCount == 0)
                Engine::Destroy(spare->GetSceneObject());
        }
        if (PreCreateCount == 0)
            m_items.resize(items.size());
        ShowNoItems(items.empty());
        SelectDefaultItems();
    }

    void ShowNoItems(bool force) {
        // Hidden spare rows keep `m_items` from being empty, so callers use `force` to report that
        // nothing is shown.
        if (NoItemsText)
            NoItemsText->SetActive(force || m_items.empty());
    }

    Engine::Ref<UIBackendAddon> m_theAddon;
    Rows m_items;
    Rows m_selecteds;
    std::shared_ptr<CacheList<T>> m_cache;

private:
    void CreateItem() {
        m_items.push_back(GetProxyComponent(ProxyUI_Template->Instantiate(&ItemsParentPanel->GetTransform())));
    }

    void RaiseCountChanged() { OnSelectedCountChangedEvent.Raise(static_cast<int>(m_selecteds.size())); }
};

}  // namespace RozuVeviviv
