/*
 * Offers up to two currency packs when the player cannot afford something. OnInitialize makes the
 * item widgets, hidden, and fetches the tweaks; DynamicConfigure then asks the tweaks for the
 * packs that suit the missing amount and sends them through ConfigureSoftItem or ConfigureHardItem
 * to ConfigureItem, which fills or hides each widget. The widgets are made once and reused, so
 * configuring again only swaps their products. OnTerminate takes the listeners off and destroys
 * them.
 */
#include "game/screens/offers/P302_PurchaseWindowViewController.h"

#include "engine/runtime/Log.h"
#include "game/progression/balance/StoreTweaks.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/store/ZEPHONStoreItems.h"
#include "game/screens/popups/PurchasePopupConfigurations.h"
#include "game/screens/store/P900_StoreWindowViewController.h"
#include "game/screens/store/PurchaseInAppWithButton.h"
#include "game/screens/widgets/Icons.h"
#include "services/purchases/InAppPurchaseItem.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Gameplay::Revenue::TweakableHardCurrencyInAppPurchaseItem;
using Gameplay::Revenue::TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem;

namespace {

/// The first product of the catalogue of that kind with that pack.
template <class Item, class Pack>
std::shared_ptr<InAppPurchaseItem> FindPack(const InAppPurchaseCatalog* catalog, Pack packId) {
    // INVALID means that there is no recommendation, so it ends here; otherwise a product whose
    // own PackId is INVALID could match it.
    if (!catalog || packId == Pack::INVALID)
        return nullptr;
    // The cast passes over null products and those of another kind, so only the PackId of an Item
    // is ever compared.
    for (const auto& product : catalog->Products)
        if (const auto pack = std::dynamic_pointer_cast<Item>(product); pack && pack->PackId == packId)
            return product;
    return nullptr;
}

}  // namespace

std::shared_ptr<P302_PurchaseWindowViewConfiguration> P302_PurchaseWindowViewController::CFG() const {
    return ConfigurationAs<P302_PurchaseWindowViewConfiguration>();
}

void P302_PurchaseWindowViewController::OnInitialize() {
    PopupWindowViewController::OnInitialize();
    // The order of creation is the index that ConfigureItem uses: widget 0 takes Pack1 and widget
    // 1 takes Pack2.
    for (int index = 0; index < ItemCount; ++index)
        CreateItem();
    m_tweaksData = ZEPHONTweaksData::Current();
}

void P302_PurchaseWindowViewController::CreateItem() {
    // Without a template or a parent no widget is made. m_runtimeItems then stays empty, and
    // ConfigureItem ignores every index.
    if (!ItemTemplate || !ItemParent)
        return;
    Engine::SceneObject& object = ItemTemplate->Instantiate(ItemParent.Get());
    // Stays hidden until ConfigureItem has a product for it, so that no empty tile shows.
    object.SetActive(false);
    const auto button = object.GetComponent<Widgets::PurchaseInAppWithButton>();
    if (!button) {
        // The copy is not in m_runtimeItems yet, so Clear would not find it; it has to go before
        // the throw.
        Engine::Destroy(object);
        throw std::invalid_argument("The shortfall popup's item carries a PurchaseInAppWithButton");
    }
    button->OnClickEvent.AddUniqueListener(this, &P302_PurchaseWindowViewController::OnClickEventHandler);
    m_runtimeItems.emplace_back(button);
}

void P302_PurchaseWindowViewController::Clear() {
    for (const auto& item : m_runtimeItems)
        if (item) {
            // The listener goes first, so that the button holds no way back into this controller
            // while it is being destroyed.
            item->OnClickEvent.RemoveListeners(this);
            Engine::Destroy(item->GetSceneObject());
        }
    // With the list empty, a second call does nothing.
    m_runtimeItems.clear();
}

void P302_PurchaseWindowViewController::OnTerminate() {
    m_tweaksData = nullptr;
    Clear();
    PopupWindowViewController::OnTerminate();
}

void P302_PurchaseWindowViewController::OnTranslate() {
    PopupWindowViewController::OnTranslate();
    const auto record = CFG();
    if (!record)
        return;
    // Any other currency leaves both labels as they are.
    switch (record->CurrencyType) {
    case PriceType::SOFT_CURRENCY:
        Widgets::SetText(TitleLabel, TranslationMgr->GetString("STR_NOT_ENOUGH_SC"));
        Widgets::SetText(ButtonLabel, TranslationMgr->GetString("STR_GOTO_SC_STORE_BUTTON"));
        break;
    case PriceType::HARD_CURRENCY:
        Widgets::SetText(TitleLabel, TranslationMgr->GetString("STR_NOT_ENOUGH_HC"));
        Widgets::SetText(ButtonLabel, TranslationMgr->GetString("STR_GOTO_HC_STORE_BUTTON"));
        break;
    default:
        break;
    }
}

void P302_PurchaseWindowViewController::DynamicConfigure() {
    PopupWindowViewController::DynamicConfigure();
    const auto record = CFG();
    if (!record)
        throw std::invalid_argument("The shortfall popup takes a P302_PurchaseWindowViewConfiguration");
    // Set both ways, so that a shortfall of soft currency also takes back the true that an earlier
    // one of hard currency left.
    if (StoreWindowConfiguration)
        StoreWindowConfiguration->ShowGoldOnOpen = record->CurrencyType == PriceType::HARD_CURRENCY;
    // Without a recommendation for the amount both packs go; the way to the store stays.
    std::array<PackHardCurrencyType, ItemCount> hard{PackHardCurrencyType::INVALID, PackHardCurrencyType::INVALID};
    std::array<PackSoftCurrencyType, ItemCount> soft{PackSoftCurrencyType::INVALID, PackSoftCurrencyType::INVALID};
    if (record->CurrencyType == PriceType::HARD_CURRENCY) {
        // Both packs come from one recommendation for the full missing amount. If it has a Pack1
        // that the catalogue sells and an INVALID Pack2, widget 0 shows and widget 1 is hidden.
        if (const auto pack =
                m_tweaksData ? m_tweaksData->GetRecommendedHardCurrencyPack(record->RequiredAmount) : nullptr)
            hard = {pack->Pack1, pack->Pack2};
        for (int index = 0; index < ItemCount; ++index)
            ConfigureHardItem(index, hard[index]);
    } else {
        // Every currency other than hard is handled as soft here.
        if (const auto pack =
                m_tweaksData ? m_tweaksData->GetRecommendedSoftCurrencyPack(record->RequiredAmount) : nullptr)
            soft = {pack->Pack1, pack->Pack2};
        for (int index = 0; index < ItemCount; ++index)
            ConfigureSoftItem(index, soft[index]);
    }
}

void P302_PurchaseWindowViewController::ConfigureSoftItem(int index, PackSoftCurrencyType packId) {
    ConfigureItem(index, FindPack<TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem>(Catalog.get(), packId));
}

void P302_PurchaseWindowViewController::ConfigureHardItem(int index, PackHardCurrencyType packId) {
    ConfigureItem(index, FindPack<TweakableHardCurrencyInAppPurchaseItem>(Catalog.get(), packId));
}

void P302_PurchaseWindowViewController::ConfigureItem(int index, const std::shared_ptr<InAppPurchaseItem>& product) {
    // A missing widget is no error: the list may be empty, and a widget's object may have gone.
    if (index < 0 || index >= static_cast<int>(m_runtimeItems.size()) || !m_runtimeItems[index])
        return;
    auto& item = *m_runtimeItems[index];
    if (!product) {
        // Also hides a widget that showed a pack the last time the popup was configured.
        item.GetSceneObject().SetActive(false);
        return;
    }
    // The product is set before the widget shows, so that a reused widget never appears with its
    // previous product.
    item.SetInAppPurchaseItem(product, false, "", "recommended_pack");
    item.GetSceneObject().SetActive(true);
}

void P302_PurchaseWindowViewController::OnClickEventHandler() {
    // A tap on a pack is the normal way on, so this is no more than a note on the console. The purchase goes on
    // after this; the popup closes itself, queued, so that the result can show after it.
    Engine::Log::Info("Should be closing");
    if (WindowMgr && Window)
        WindowMgr->ClosePopup(Window->Cfg(), NavigationActionPriority::ExecuteWhenReady);
}

}  // namespace QOR::ZEPHON::UI::Windows
