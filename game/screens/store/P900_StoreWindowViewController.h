#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"

namespace RozuVeviviv {
class InAppPurchaseItem;
}

namespace QOR::ZEPHON::UI::Windows {

class P900_StoreWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    bool ShowGoldOnOpen = false;  ///< Opens on the gold tab rather than on the coins.

    ENGINE_CLASS(P900_StoreWindowViewConfiguration, WindowViewConfiguration, ShowGoldOnOpen)
};

/// The currency store: a tab of coin packs and a tab of gold packs, each a row of product buttons that are made from
/// the lists once, when the popup is loaded.
class P900_StoreWindowViewController : public ZEPHONPopupWindowViewController {
public:
    using Products = std::vector<std::shared_ptr<RozuVeviviv::InAppPurchaseItem>>;

    std::shared_ptr<Engine::Template> StoreItemTemplate;
    Engine::Ref<Engine::Toggle> CashToggle;
    Engine::Ref<Engine::Text> CashToggleLabel;
    Engine::Ref<Engine::SceneObject> CashStoreParent;
    Products CashStore;
    Engine::Ref<Engine::Toggle> GoldToggle;
    Engine::Ref<Engine::Text> GoldToggleLabel;
    Engine::Ref<Engine::SceneObject> GoldStoreParent;
    Products GoldStore;

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;

    ENGINE_CLASS(P900_StoreWindowViewController, ZEPHONPopupWindowViewController, StoreItemTemplate, CashToggle,
                 CashToggleLabel, CashStoreParent, CashStore, GoldToggle, GoldToggleLabel, GoldStoreParent, GoldStore)

private:
    void CreateItems(const Products& items, Engine::SceneObject& parent, const std::string& incentivizedVideoPlacement,
                     const std::string& purchaseAttribution);

    std::vector<Engine::Ref<Engine::SceneObject>> m_runtimeObjs;
};

}  // namespace QOR::ZEPHON::UI::Windows
