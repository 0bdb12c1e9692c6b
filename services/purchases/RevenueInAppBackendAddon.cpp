/*
 * Carries a purchase from the request to a saved grant. When a game starts, offers are opened and
 * the catalogue's real-money items go to the store, whose OnInitialized supplies the controller.
 * BuyProductID grants game-currency items at once but only starts a store purchase; the grant for
 * real money happens in ProcessPurchase. A transaction granted there stays pending in the store,
 * recorded both in the user data and in m_awaitingSave, until OnGameSaved learns of a successful
 * save that contains it and confirms it.
 */
#include "services/purchases/RevenueInAppBackendAddon.h"

#include "core/util/Relay.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "services/analytics/AnalyticsAction.h"

namespace RozuVeviviv {

RevenueInAppBackendAddon::RevenueInAppBackendAddon(std::shared_ptr<BackendAddonConfig> config)
    : BackendAddon(std::move(config)) {
    PlugableUserData::RegisterAddonUserData<RevenueInAppAddonUserData>();
}

RevenueInAppBackendAddonConfig& RevenueInAppBackendAddon::Config() const {
    return GetAddonConfig<RevenueInAppBackendAddonConfig>();
}

const InAppPurchaseCatalog& RevenueInAppBackendAddon::Catalog() const {
    if (!Config().InAppPurchaseCatalog)
        throw InvalidProgramException("The purchase add-on has no InAppPurchaseCatalog");
    return *Config().InAppPurchaseCatalog;
}

Engine::Task RevenueInAppBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    theApp.ListenForGameStart(this, &RevenueInAppBackendAddon::OnGameStarted);
    theApp.OnGameSavedEvent.AddListener(this, &RevenueInAppBackendAddon::OnGameSaved);
    SetInitialized(true);
    // Being initialised means only that the add-on is listening to the game; m_canPurchase waits
    // for the store's OnInitialized, and RestorePurchases needs both.
    m_canPurchase = false;
}

void RevenueInAppBackendAddon::DeinitializedImpl() {
    m_canPurchase = false;
    if (const auto app = GameApp::ValidInstance()) {
        app->StopListeningForGameStart(this);
        app->OnGameSavedEvent.RemoveListeners(this);
    }
}

void RevenueInAppBackendAddon::OnGameStarted() {
    // The store delivers every open purchase again, to be weighed against the user that has just been loaded.
    m_awaitingSave.clear();
    OpenOffers();
    InitializeStore();
}

void RevenueInAppBackendAddon::OpenOffers() {
    const auto userData = RevenueInAppAddonUserData::Current();
    if (!userData)
        return;
    bool anyOpened = false;
    for (const auto& item : Catalog().Products) {
        const auto* offer = dynamic_cast<const TimeLimitedInAppPurchaseItem*>(item.get());
        // Items without a product name are passed over, since the name is the key under which the
        // end time is kept.
        if (offer && !offer->ProductName.empty())
            anyOpened |= userData->AddLimitedTimeOffer(*offer);
    }
    if (anyOpened)
        RequestSaveGame();
}

void RevenueInAppBackendAddon::InitializeStore() {
    std::vector<ProductDefinition> products;
    for (const auto& item : Catalog().Products)
        if (item->PurchaseWithRealMoney() && !item->ProductName.empty())
            products.push_back({item->ProductName, item->ProductType});
    if (const auto store = Engine::FindFirst<IStoreService>())
        store->Initialize({this, *this}, std::move(products));
}

void RevenueInAppBackendAddon::OnInitialized(Engine::Ref<IStoreController> controller,
                                             Engine::Ref<IStoreExtensions> extensions) {
    m_storeController = std::move(controller);
    // Store products whose id is not in the catalogue are ignored; matched items take their texts
    // and prices from the store from here on.
    for (const auto& product : m_storeController->AllProducts())
        if (const auto item = Catalog().Find(product->definition.id))
            item->StoreProduct = product;
    m_storeExtensionProvider = std::move(extensions);
    // Set last, because RestorePurchases relies on it to know that m_storeExtensionProvider has
    // been assigned.
    m_canPurchase = true;
}

void RevenueInAppBackendAddon::BuyProductID(std::shared_ptr<InAppPurchaseItem> item) {
    // A return from this branch says nothing about success: the outcome arrives separately,
    // through ProcessPurchase or OnPurchaseFailed.
    if (item->PurchaseWithRealMoney()) {
        if (!IsInitialized() || !m_storeController)
            return;
        if (const auto product = m_storeController->ProductWithID(item->ProductName);
            product && product->availableToPurchase)
            m_storeController->InitiatePurchase(*product);
        return;
    }

    const bool granted = item->GivePurchase();
    if (!item->ShowNotifications())
        return;
    if (granted)
        Config().OnInAppPurchaseSuccessEvent.Raise(item);
    else
        Config().OnInAppPurchaseFailEvent.Raise(item, PurchaseFailureReason::PurchasingUnavailable);
}

// For example, T1 arrives and is granted: it enters the unconfirmed list and m_awaitingSave, and
// stays pending. Delivered again before the save ends, it is still pending, with no second grant.
// If the game stops after the save but before the confirmation, the next load brings T1 back in
// the unconfirmed list while m_awaitingSave is empty, so the new delivery is completed without a
// grant.
PurchaseProcessingResult RevenueInAppBackendAddon::ProcessPurchase(const StoreProductInfo& purchasedProduct) {
    const auto userData = RevenueInAppAddonUserData::Current();
    const auto item = Catalog().Find(purchasedProduct.definition.id);
    // Without a user or a catalogue item nothing can be granted, so the purchase stays open in the
    // store instead of being closed unfulfilled.
    if (!userData || !item)
        return PurchaseProcessingResult::Pending;

    const std::string transaction = purchasedProduct.TransactionID();
    if (!transaction.empty() && userData->IsUnconfirmed(transaction)) {
        // Granted already: either by this game, whose save is still to come, or by the game that was loaded.
        if (IsAwaitingSave(transaction))
            return PurchaseProcessingResult::Pending;
        userData->DropUnconfirmed(transaction);
        return PurchaseProcessingResult::Complete;
    }

    // A non-consumable that the user already owns is closed without a second grant. If it has a
    // time-limited offer on record, that offer is ended, and only then is a save requested.
    if (item->ProductType == StoreProductType::NonConsumable && userData->GetPastPurchaseCount(*item) > 0) {
        auto* offer = dynamic_cast<TimeLimitedInAppPurchaseItem*>(item.get());
        if (offer && userData->ConsumeLimitedTimeOffer(*offer))
            RequestSaveGame();
        return PurchaseProcessingResult::Complete;
    }

    if (!item->GivePurchase()) {
        Config().OnInAppPurchasePendingEvent.Raise(item);
        return PurchaseProcessingResult::Pending;
    }
    // The save that the grant asked for takes its values at the end of the frame, so the count and the transaction go
    // with them.
    userData->AddPurchase(*item);
    AnnounceSale(item, purchasedProduct);
    // A receipt that names no transaction cannot be told apart from the next one when it comes again, so it is closed
    // at once rather than held back or granted twice.
    if (transaction.empty())
        return PurchaseProcessingResult::Complete;
    userData->AddUnconfirmed(transaction);
    m_awaitingSave.push_back(purchasedProduct);
    return PurchaseProcessingResult::Pending;
}

bool RevenueInAppBackendAddon::IsAwaitingSave(const std::string& transaction) const {
    return std::ranges::count(m_awaitingSave, transaction, &StoreProductInfo::TransactionID) > 0;
}

void RevenueInAppBackendAddon::OnGameSaved(bool success) {
    const auto userData = RevenueInAppAddonUserData::Current();
    if (!userData)
        return;
    // Saves take turns, so the transactions that the last one took down are those of the save that has just ended.
    const std::vector<std::string> saved = userData->TakeSavedUnconfirmed();
    // The saved list has been taken even when the save failed, so it cannot be mistaken for part
    // of a later one. The transactions themselves remain in the user data, where the next save
    // takes them down again.
    if (!success || !m_storeController)
        return;
    std::erase_if(m_awaitingSave, [&](const StoreProductInfo& product) {
        const std::string transaction = product.TransactionID();
        // With T1 in the saved list and both T1 and T2 waiting, T1 is confirmed, while T2, granted
        // after the save took its values, waits for the next one.
        if (std::ranges::count(saved, transaction) == 0)
            return false;
        m_storeController->ConfirmPendingPurchase(product);
        userData->DropUnconfirmed(transaction);
        return true;
    });
}

void RevenueInAppBackendAddon::AnnounceSale(const std::shared_ptr<InAppPurchaseItem>& item,
                                            const StoreProductInfo& product) const {
    // The item has been granted. An error that reached the store would leave it open, to be granted again.
    Engine::Guarded(nullptr, [&] { Config().OnInAppPurchaseSuccessEvent.Raise(item); });
    // ProcessPurchase records the transaction only after this method returns, so a standard
    // exception from the analytics is logged here rather than passed on.
    try {
        PurchaseConfirmedAnalyticsAction(item, product).Send();
    } catch (const std::exception& error) {
        Logger::LogError("The sale of {0} is missing from the analytics: {1}", item->ProductName, error.what());
    }
}

void RevenueInAppBackendAddon::OnPurchaseFailed(const StoreProductInfo& product, PurchaseFailureReason reason) {
    if (const auto item = Catalog().Find(product.definition.id))
        Config().OnInAppPurchaseFailEvent.Raise(item, reason);
}

void RevenueInAppBackendAddon::RestorePurchases() {
    if (!IsInitialized() || !m_canPurchase)
        return;
    const auto& device = Engine::Service<Engine::Device>();
    if (device.IsApple())
        m_storeExtensionProvider->RestoreTransactions([](bool) {});
    else
        Engine::Log::Info(fmt::format("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                                      Engine::PlatformName(device.Platform)));
}

// The relays are set up only here, so a proxy created while the add-on cannot be found forwards
// nothing.
void RevenueInAppBackendAddonProxy::HandleCreated() {
    const auto addon = FindAddon<RevenueInAppBackendAddon>();
    if (!addon)
        return;
    RevenueInAppBackendAddonConfig& config = addon->Config();
    Relay(config.OnInAppRestoreEvent, *this, OnInAppRestoreEvent);
    Relay(config.OnInAppPurchaseSuccessEvent, *this, OnInAppPurchaseEvent);
    Relay(config.OnInAppPurchasePendingEvent, *this, OnInAppPurchasePending);
    Relay(config.OnInAppPurchaseFailEvent, *this, OnInAppPurchaseFailEvent);
}

}  // namespace RozuVeviviv
