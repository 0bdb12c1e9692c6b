#pragma once

#include "engine/canvas/Text.h"
#include "engine/runtime/SceneObject.h"
#include "services/purchases/StoreService.h"
#include "ui/localization/LocalizableComponent.h"

#include <set>

namespace Standins {

/// Stands in for the device's store. It asks the player to confirm, cancel or have the payment declined, and no money
/// moves. A confirmed purchase is kept in "test-store.json" until the game has answered that it is complete, or has
/// confirmed it after a pending answer, and is delivered again at every initialisation until then.
class TestStore : public Engine::Component,
                  public RozuVeviviv::IStoreService,
                  public RozuVeviviv::IStoreController,
                  public RozuVeviviv::IStoreExtensions {
public:
    using Product = RozuVeviviv::StoreProductInfo;

    struct Listing {
        std::string title;
        std::string description;
        double price = 0;  ///< Dollars.
        /// The title as the dialog shows it, in the game's language, as a device's dialog speaks the device's.
        std::string titleKey;

        ENGINE_RECORD(Listing, title, description, price, titleKey)
    };

    std::map<std::string, Listing> listings;  ///< By product identifier. Any other product is unavailable.
    Engine::Ref<Engine::SceneObject> dialog;
    Engine::Ref<Engine::Text> productLabel;
    Engine::Ref<RozuVeviviv::LocalizableText> productTitle;  ///< Translates `productLabel` by the listing's key.
    Engine::Ref<Engine::Text> priceLabel;
    Engine::Ref<Engine::SceneObject> ownedNote;  ///< Shown in place of the price when the product is already owned.

    void Initialize(Engine::Ref<RozuVeviviv::IStoreListener> listener,
                    std::vector<RozuVeviviv::ProductDefinition> products) override;
    std::vector<std::shared_ptr<const Product>> AllProducts() const override { return m_products; }
    std::shared_ptr<const Product> ProductWithID(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool success)> completed) override;

    /// The dialog's buttons.
    void Confirm();
    void Cancel() { Refuse(RozuVeviviv::PurchaseFailureReason::UserCancelled); }
    void Decline() { Refuse(RozuVeviviv::PurchaseFailureReason::PaymentDeclined); }

    ENGINE_CLASS(TestStore, Engine::Component, listings, dialog, productLabel, productTitle, priceLabel, ownedNote,
                 Confirm, Cancel, Decline)

private:
    /// What a real store would remember on its servers.
    struct Ledger {
        int lastTransaction = 0;
        std::map<std::string, int> open;  ///< The transaction of each product that is paid for and not yet complete.
        std::set<std::string> owned;      ///< The non-consumables.

        /// A missing or damaged file gives an empty one. Throws when the file cannot be read.
        static Ledger Read();
        bool Write() const;
    };

    bool ReadLedger();
    Product DescribeProduct(const RozuVeviviv::ProductDefinition& definition) const;
    std::optional<Product> CloseDialog();
    void Refuse(RozuVeviviv::PurchaseFailureReason reason);
    void Fail(const Product& product, RozuVeviviv::PurchaseFailureReason reason);
    bool OpenTransaction(const Product& product);
    void CloseTransaction(const std::string& productId);
    void DeliverIfOpen(Product product);

    Engine::Ref<RozuVeviviv::IStoreListener> m_listener;
    std::vector<std::shared_ptr<const Product>> m_products;
    std::optional<Product> m_inDialog;
    Ledger m_ledger;
};

}  // namespace Standins
