/*
 * Builds the rows of product buttons for two currency tabs and shows one of the rows when the
 * popup is configured. OnInitialize clones one template for each listed product, DynamicConfigure
 * picks the visible tab, and OnTerminate destroys the clones. The clones are tracked in
 * m_runtimeObjs, the only link between building and teardown.
 */
#include "game/screens/store/P900_StoreWindowViewController.h"

#include "game/screens/store/PurchaseInAppWithButton.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Windows {

void P900_StoreWindowViewController::OnInitialize() {
    m_runtimeObjs.clear();
    ZEPHONPopupWindowViewController::OnInitialize();
    // CreateItems takes its parent by reference, so a tab without a parent object is skipped and
    // gets no buttons.
    if (CashStoreParent)
        CreateItems(CashStore, *CashStoreParent, "sc_shop", "sc_shop");
    if (GoldStoreParent)
        CreateItems(GoldStore, *GoldStoreParent, "hc_shop", "hc_shop");
}

void P900_StoreWindowViewController::CreateItems(const Products& items, Engine::SceneObject& parent,
                                                 const std::string& incentivizedVideoPlacement,
                                                 const std::string& purchaseAttribution) {
    if (!StoreItemTemplate)
        return;
    for (const auto& item : items) {
        if (!item)
            continue;
        Engine::SceneObject& button = StoreItemTemplate->Instantiate(&parent.GetTransform());
        if (const auto product = button.GetComponent<Widgets::PurchaseInAppWithButton>())
            product->SetInAppPurchaseItem(item, true, incentivizedVideoPlacement, purchaseAttribution);
        // Recorded even when the clone has no PurchaseInAppWithButton, so that OnTerminate
        // destroys it all the same.
        m_runtimeObjs.emplace_back(button);
    }
}

void P900_StoreWindowViewController::OnTranslate() {
    ZEPHONPopupWindowViewController::OnTranslate();
    Widgets::SetText(CashToggleLabel, TranslationMgr->GetString("STR_COINS_SHOP_MENU_TITLE"));
    Widgets::SetText(GoldToggleLabel, TranslationMgr->GetString("STR_GOLD_SHOP_MENU_TITLE"));
}

void P900_StoreWindowViewController::DynamicConfigure() {
    ZEPHONPopupWindowViewController::DynamicConfigure();
    const auto parameters = ConfigurationAs<P900_StoreWindowViewConfiguration>();
    // Without a configuration of this type the popup opens on the coins.
    const bool gold = parameters && parameters->ShowGoldOnOpen;
    if (GoldToggle)
        GoldToggle->SetIsOn(gold);
    if (CashToggle)
        CashToggle->SetIsOn(!gold);
    // The rows are switched directly as well, so the right one shows even when a toggle is
    // missing.
    Widgets::SetActive(GoldStoreParent, gold);
    Widgets::SetActive(CashStoreParent, !gold);
}

void P900_StoreWindowViewController::OnTerminate() {
    ZEPHONPopupWindowViewController::OnTerminate();
    for (const auto& button : m_runtimeObjs)
        if (button)
            Engine::Destroy(*button);
    m_runtimeObjs.clear();
}

}  // namespace QOR::ZEPHON::UI::Windows
