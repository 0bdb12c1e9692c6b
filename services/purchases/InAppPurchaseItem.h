#pragma once

#include "core/users/UserWallet.h"
#include "engine/content/Asset.h"
#include "services/purchases/StoreService.h"

namespace RozuVeviviv {

/// One thing that the player can buy: how it is shown, how it is paid for, and what it grants.
class InAppPurchaseItem : public Engine::Asset {
public:
    std::string ProductName;  ///< Its identifier in the store, and its key in the user's purchase data.
    StoreProductType ProductType = StoreProductType::Consumable;
    float Price2ShowInAnalytics = 0.f;  ///< Above 0, reported in place of the store's price.
    /// Attached when the store has been initialised. Until then the store's texts read "??".
    std::shared_ptr<const StoreProductInfo> StoreProduct;

    virtual std::string Title() const;
    virtual std::string Description() const;
    /// Without its fraction. Throws `std::overflow_error` for a store price that does not fit.
    virtual std::uint32_t Price() const;
    virtual std::string PriceDisplay() const;
    /// Whether buying it with game currency raises the add-on's success and failure events.
    virtual bool ShowNotifications() const { return true; }
    virtual bool PurchaseWithRealMoney() const = 0;
    virtual std::string QuantityDisplay() const = 0;

    /// Grants the item to the current user and, if that succeeds, asks for a save.
    bool GivePurchase();

    ENGINE_CLASS(InAppPurchaseItem, Engine::Asset, ProductName, ProductType, Price2ShowInAnalytics)

protected:
    virtual bool GivePurchaseImpl() = 0;
};

/// Game currency for real money.
class CurrencyInAppPurchaseItem : public InAppPurchaseItem {
public:
    std::uint32_t Quantity = 0;

    virtual std::string GetCurrencyToken() const = 0;
    bool PurchaseWithRealMoney() const override { return true; }
    std::string QuantityDisplay() const override;

    ENGINE_CLASS(CurrencyInAppPurchaseItem, InAppPurchaseItem, Quantity)

protected:
    bool GivePurchaseImpl() override;
};

class HardCurrencyInAppPurchaseItem : public CurrencyInAppPurchaseItem {
public:
    std::string GetCurrencyToken() const override { return UserWallet::HARD_CURRENCY_TOKEN; }

    ENGINE_CLASS(HardCurrencyInAppPurchaseItem, CurrencyInAppPurchaseItem)
};

class SoftCurrencyInAppPurchaseItem : public CurrencyInAppPurchaseItem {
public:
    std::string GetCurrencyToken() const override { return UserWallet::SOFT_CURRENCY_TOKEN; }

    ENGINE_CLASS(SoftCurrencyInAppPurchaseItem, CurrencyInAppPurchaseItem)
};

/// Game currency for hard currency. The store is not involved.
class CurrencyWithHardCurrencyInAppPurchaseItem : public InAppPurchaseItem {
public:
    std::uint32_t HardCurrencyPrice = 0;

    virtual std::string GetCurrencyToken() const = 0;
    virtual std::uint32_t Quantity() const = 0;

    std::uint32_t Price() const override { return HardCurrencyPrice; }
    std::string PriceDisplay() const override { return std::to_string(HardCurrencyPrice); }
    bool PurchaseWithRealMoney() const override { return false; }
    std::string QuantityDisplay() const override;

    ENGINE_CLASS(CurrencyWithHardCurrencyInAppPurchaseItem, InAppPurchaseItem, HardCurrencyPrice)

protected:
    bool GivePurchaseImpl() override;
};

/// Has nothing to hand over: any purchase makes the user a payer, and payers see no interstitials.
class RemoveAdsInAppPurchaseItem : public InAppPurchaseItem {
public:
    bool PurchaseWithRealMoney() const override { return true; }
    std::string QuantityDisplay() const override { return "No Ads"; }

    ENGINE_CLASS(RemoveAdsInAppPurchaseItem, InAppPurchaseItem)

protected:
    bool GivePurchaseImpl() override { return true; }
};

/// An offer that is open for some days from the user's first game with it in the catalogue.
class TimeLimitedInAppPurchaseItem : public InAppPurchaseItem {
public:
    virtual int DurationInDays() const = 0;
    virtual int Discount() const = 0;  ///< Per cent, for show.

    ENGINE_CLASS(TimeLimitedInAppPurchaseItem, InAppPurchaseItem)
};

class InAppPurchaseCatalog : public Engine::Asset {
public:
    std::vector<std::shared_ptr<InAppPurchaseItem>> Products;

    /// The first item of that name, or null.
    std::shared_ptr<InAppPurchaseItem> Find(const std::string& productName) const;

    ENGINE_CLASS(InAppPurchaseCatalog, Engine::Asset, Products)
};

}  // namespace RozuVeviviv
