#pragma once

#include "engine/runtime/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// What the game needs of the device's store. Every answer comes on a later frame.
namespace RozuVeviviv {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };

/// `Pending` leaves the purchase open in the store, which delivers it again later, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

/// A product as the store describes it, in the player's language and currency.
struct StoreProductInfo {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedTitle;
    std::string localizedDescription;
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string receipt;  ///< Of the last purchase; empty without one.

    /// The receipt's transaction, which the store keeps when it delivers the purchase again; empty without one.
    std::string TransactionID() const;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual std::vector<std::shared_ptr<const StoreProductInfo>> AllProducts() const = 0;
    /// Null for a product that the store was not initialised with.
    virtual std::shared_ptr<const StoreProductInfo> ProductWithID(const std::string& id) const = 0;
    /// Answered by `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const StoreProductInfo& product) = 0;
    /// Closes the purchase of that receipt which `ProcessPurchase` left pending. Any other receipt changes nothing.
    virtual void ConfirmPendingPurchase(const StoreProductInfo& product) = 0;
};

/// What only some platforms' stores can do.
class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;

    /// Delivers the purchases that the player's account owns for good, each through `ProcessPurchase`.
    virtual void RestoreTransactions(std::function<void(bool success)> completed) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(Engine::Ref<IStoreController> controller, Engine::Ref<IStoreExtensions> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProductInfo& purchasedProduct) = 0;
    virtual void OnPurchaseFailed(const StoreProductInfo& product, PurchaseFailureReason reason) = 0;
};

/// The store is a component that lives for the whole run. Without one, nothing is sold for real money.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual void Initialize(Engine::Ref<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;
};

}  // namespace RozuVeviviv
