#pragma once

#include "core/app/GameApp.h"
#include "services/purchases/RevenueInAppAddonUserData.h"

namespace RozuVeviviv {

class RevenueInAppBackendAddonConfig;

class RevenueInAppBackendAddonData : public AddonData {
public:
    static void DeclareData(DataClass<RevenueInAppBackendAddonData>& saved) {
        saved.Extends<AddonData>("InApp Backend Addon Data");
    }
};

/// Sells the catalogue's items: through the store for real money, at once for game currency. Whenever a game begins it
/// opens the user's offers and initialises the store.
///
/// A store purchase is granted at once and left pending in the store until a save that holds the grant is on the disk;
/// only then is it confirmed. Its transaction is saved with the grant until then, so that the store's next delivery of
/// it, after a restart, is confirmed and not granted again.
class RevenueInAppBackendAddon : public BackendAddon, public IStoreListener {
public:
    static constexpr char ADDON_TOKEN[] = "RevenueInApp";

    explicit RevenueInAppBackendAddon(std::shared_ptr<BackendAddonConfig> config);

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<RevenueInAppBackendAddonData>(); }
    RevenueInAppBackendAddonConfig& Config() const;

    /// The outcome comes through the configuration's events. While the store is not ready, asking for one of its
    /// products does nothing.
    void BuyProductID(std::shared_ptr<InAppPurchaseItem> item);
    /// Only Apple's stores need asking; the others restore by themselves.
    void RestorePurchases();

    void OnInitialized(Engine::Ref<IStoreController> controller, Engine::Ref<IStoreExtensions> extensions) override;
    void OnInitializeFailed(InitializationFailureReason) override { m_canPurchase = false; }
    PurchaseProcessingResult ProcessPurchase(const StoreProductInfo& purchasedProduct) override;
    void OnPurchaseFailed(const StoreProductInfo& product, PurchaseFailureReason reason) override;

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    const InAppPurchaseCatalog& Catalog() const;
    void OnGameStarted();
    void OpenOffers();
    void InitializeStore();
    void AnnounceSale(const std::shared_ptr<InAppPurchaseItem>& item, const StoreProductInfo& product) const;
    bool IsAwaitingSave(const std::string& transaction) const;
    void OnGameSaved(bool success);

    Engine::Ref<IStoreController> m_storeController;
    Engine::Ref<IStoreExtensions> m_storeExtensionProvider;
    bool m_canPurchase = false;
    /// Granted in this game, and to be confirmed once a save holds them.
    std::vector<StoreProductInfo> m_awaitingSave;
};

using InAppRestoreEvent = Engine::Event<>;
using InAppPurchaseEvent = Engine::Event<const std::shared_ptr<InAppPurchaseItem>&>;
using InAppPurchaseFailEvent = Engine::Event<const std::shared_ptr<InAppPurchaseItem>&, PurchaseFailureReason>;
using TimeLimitedProductExpiredEvent = Engine::Event<const std::shared_ptr<TimeLimitedInAppPurchaseItem>&>;

class RevenueInAppBackendAddonConfig : public ConfigOf<RevenueInAppBackendAddon, BackendAddonConfig> {
public:
    InAppRestoreEvent OnInAppRestoreEvent;
    InAppPurchaseEvent OnInAppPurchaseSuccessEvent;
    InAppPurchaseEvent OnInAppPurchasePendingEvent;  ///< Paid for, but it could not be granted yet.
    InAppPurchaseFailEvent OnInAppPurchaseFailEvent;
    TimeLimitedProductExpiredEvent OnTimeLimitedProductExpiredEvent;  ///< An offer was ended early or removed.
    std::shared_ptr<RozuVeviviv::InAppPurchaseCatalog> InAppPurchaseCatalog;

    int Ring() const override { return 3; }

    ENGINE_CLASS(RevenueInAppBackendAddonConfig, BackendAddonConfig, OnInAppRestoreEvent, OnInAppPurchaseSuccessEvent,
                 OnInAppPurchasePendingEvent, OnInAppPurchaseFailEvent, OnTimeLimitedProductExpiredEvent,
                 InAppPurchaseCatalog)
};

/// Repeats the outcomes of purchases in a scene.
class RevenueInAppBackendAddonProxy : public Engine::Component {
public:
    InAppRestoreEvent OnInAppRestoreEvent;
    InAppPurchaseEvent OnInAppPurchaseEvent;
    InAppPurchaseEvent OnInAppPurchasePending;
    InAppPurchaseFailEvent OnInAppPurchaseFailEvent;

    void HandleCreated() override;

    ENGINE_CLASS(RevenueInAppBackendAddonProxy, Engine::Component, OnInAppRestoreEvent, OnInAppPurchaseEvent,
                 OnInAppPurchasePending, OnInAppPurchaseFailEvent)
};

}  // namespace RozuVeviviv
