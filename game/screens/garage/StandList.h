#pragma once

#include "engine/runtime/SceneObject.h"
#include "ui/lists/ProxyList.h"

namespace QOR::ZEPHON::UI::Widgets {

class GarageStandCarSelector;

/// A single-selection list of the garage whose choice goes onto the car on the stand: of cars, or of paints. It finds
/// the stand once its rows are there, and hands every change of the selection to `OnSelectedCountChanged`.
template <class T, class RowType>
class StandList : public RozuVeviviv::ProxySelectableList<T> {
public:
    using Row = typename RozuVeviviv::ProxySelectableList<T>::Row;

    bool AllowMultiSelection() const override { return false; }

    /// The first selected row, or null.
    Engine::Ref<RowType> GetSelectedProxy() const {
        const auto& selected = this->m_selecteds;
        return selected.empty() ? nullptr : Engine::Ref(dynamic_cast<RowType*>(selected.front().Get()));
    }

protected:
    virtual void OnSelectedCountChanged(int count) = 0;

    // The order matters: the base list delivers the rows first, then the selection is followed, and only then is the
    // stand looked for, so that the very first default selection finds none.
    void RegisterEvents() override {
        RozuVeviviv::ProxySelectableList<T>::RegisterEvents();
        this->OnSelectedCountChangedEvent.AddUniqueListener(this, &StandList::OnSelectedCountChanged);
        this->m_cache->OnPopulateListEvent.AddListener(this, &StandList::FindStand);
    }
    void UnRegisterEvents() override {
        this->OnSelectedCountChangedEvent.RemoveListener(this, &StandList::OnSelectedCountChanged);
        RozuVeviviv::ProxySelectableList<T>::UnRegisterEvents();
    }
    Engine::Ref<Row> GetProxyComponent(Engine::SceneObject& row) override { return row.GetComponent<RowType>(); }

    void FindStand() {
        if (!m_garageStand)
            m_garageStand = Engine::FindFirst<GarageStandCarSelector>();
    }

    Engine::Ref<GarageStandCarSelector> m_garageStand;
};

}  // namespace QOR::ZEPHON::UI::Widgets
