/*
 * Answers display questions from the attached store product, with fallbacks while there is none,
 * and grants items to the current user. GivePurchase is the common entry: it runs the subclass's
 * GivePurchaseImpl and asks for a save only after that reports success.
 */
#include "services/purchases/InAppPurchaseItem.h"

#include "core/app/GameApp.h"

namespace RozuVeviviv {
namespace {

constexpr char UNKNOWN_TEXT[] = "??";

}  // namespace

std::string InAppPurchaseItem::Title() const {
    return StoreProduct ? StoreProduct->localizedTitle : UNKNOWN_TEXT;
}

std::string InAppPurchaseItem::Description() const {
    return StoreProduct ? StoreProduct->localizedDescription : UNKNOWN_TEXT;
}

// Truncates before the range test, so 4.99 gives 4, and a missing store product gives 0. NaN fails
// both comparisons and throws just as -1 does, which keeps the cast at the end well defined.
std::uint32_t InAppPurchaseItem::Price() const {
    const double price = StoreProduct ? std::trunc(StoreProduct->localizedPrice) : 0;
    const bool fits = price >= 0 && price <= std::numeric_limits<std::uint32_t>::max();
    if (!fits)
        throw std::overflow_error(fmt::format("The store's price of {} is out of range", ProductName));
    return static_cast<std::uint32_t>(price);
}

std::string InAppPurchaseItem::PriceDisplay() const {
    return StoreProduct ? StoreProduct->localizedPriceString : UNKNOWN_TEXT;
}

bool InAppPurchaseItem::GivePurchase() {
    if (!GivePurchaseImpl())
        return false;
    RequestSaveGame();
    return true;
}

std::string CurrencyInAppPurchaseItem::QuantityDisplay() const {
    return Engine::ToString(Quantity, "N0");
}

bool CurrencyInAppPurchaseItem::GivePurchaseImpl() {
    const auto wallet = CurrentWallet();
    return wallet && wallet->EarnOfCurrency(GetCurrencyToken(), Quantity);
}

std::string CurrencyWithHardCurrencyInAppPurchaseItem::QuantityDisplay() const {
    return Engine::ToString(Quantity(), "N0");
}

bool CurrencyWithHardCurrencyInAppPurchaseItem::GivePurchaseImpl() {
    const auto wallet = CurrentWallet();
    // The order matters: the wallet must know the currency before any hard currency is spent, and
    // a failed spend stops the chain before anything is earned.
    return wallet && wallet->HasCurrencyType(GetCurrencyToken()) &&
           wallet->SpendOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, HardCurrencyPrice) &&
           wallet->EarnOfCurrency(GetCurrencyToken(), Quantity());
}

std::shared_ptr<InAppPurchaseItem> InAppPurchaseCatalog::Find(const std::string& productName) const {
    const auto found = std::ranges::find(Products, productName, &InAppPurchaseItem::ProductName);
    return found != Products.end() ? *found : nullptr;
}

}  // namespace RozuVeviviv
