/*
 * Shows the item that has just been bought. OnInitialize builds an item view from the template,
 * DynamicConfigure fills it from the configuration and prepares the store's opening, and
 * OnTerminate destroys the view.
 */
#include "game/screens/offers/P200_PurchaseWindowViewController.h"

#include "game/screens/popups/PurchasePopupConfigurations.h"
#include "game/screens/store/P900_StoreWindowViewController.h"
#include "game/screens/store/PurchaseInAppWithButton.h"
#include "game/screens/widgets/Icons.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Windows {

void P200_PurchaseWindowViewController::OnInitialize() {
    PopupWindowViewController::OnInitialize();
    // Without a template or a parent no view is made, and the popup works with its texts alone.
    if (ItemTemplate && ItemParent)
        m_runtimeItem = ItemTemplate->Instantiate(ItemParent.Get()).GetComponent<Widgets::PurchaseItemDetail>();
}

void P200_PurchaseWindowViewController::OnTerminate() {
    if (m_runtimeItem)
        Engine::Destroy(m_runtimeItem->GetSceneObject());
    m_runtimeItem = nullptr;
    PopupWindowViewController::OnTerminate();
}

void P200_PurchaseWindowViewController::OnTranslate() {
    PopupWindowViewController::OnTranslate();
    Widgets::SetText(TitleLabel, TranslationMgr->GetString("STR_PURCHASE_SUCCESS"));
    Widgets::SetText(ButtonLabel, TranslationMgr->GetString("STR_CONTINUE_BUTTON"));
}

void P200_PurchaseWindowViewController::DynamicConfigure() {
    PopupWindowViewController::DynamicConfigure();
    const auto record = ConfigurationAs<P200_PurchaseWindowViewConfiguration>();
    // The item is required: it decides how the store opens and fills the view.
    if (!record || !record->Item)
        throw std::invalid_argument("The purchase popup takes the item that was bought");
    // After a real-money purchase, the store opens on the gold.
    if (StoreWindowConfiguration)
        StoreWindowConfiguration->ShowGoldOnOpen = record->Item->PurchaseWithRealMoney();
    if (m_runtimeItem)
        m_runtimeItem->SetInAppPurchaseItem(record->Item, false);
}

}  // namespace QOR::ZEPHON::UI::Windows
