/*
 * Fans each action out to every registered `IAnalyticsAddon`, and gathers the values that actions
 * report. `Send` asks the subclass for its name and parameters, then picks the shortest form of
 * the call that carries them. A confirmed purchase reads its receipt once, on construction, so
 * that sending only hands out stored text. The static getters answer null or 0 when the add-on,
 * service or wallet they need is absent.
 */
#include "services/analytics/AnalyticsAction.h"

#include "core/app/GameApp.h"
#include "services/analytics/AnalyticsAddon.h"
#include "services/purchases/InAppPurchaseItem.h"

#include <nlohmann/json.hpp>

namespace RozuVeviviv {
namespace {

/// The text member of a JSON object; empty when there is no such object or member.
std::string TextMember(const std::string& json, const char* name) {
    // The last argument turns exceptions off: bad JSON gives a discarded value, on which `find`
    // returns `end()`, as it does for any value that is not an object.
    const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    const auto member = record.find(name);
    return member != record.end() && member->is_string() ? member->get<std::string>() : "";
}

// The member pointer selects which of the two lookups to use, so both getters share the same chain
// of null checks.
std::shared_ptr<Engine::Object> LookUp(const char* addonName, ProgressionLookups::Lookup ProgressionLookups::* lookup) {
    const auto app = GameApp::ValidInstance();
    const auto addon = app ? app->TryGetAddon<IBackendAddon>(addonName) : nullptr;
    const auto* lookups = Engine::FindService<ProgressionLookups>();
    // Calling an empty `std::function` throws, so a lookup that nobody has filled in is tested
    // first.
    return addon && lookups && lookups->*lookup ? (lookups->*lookup)(*addon) : nullptr;
}

}  // namespace

std::shared_ptr<Engine::Object> AnalyticsAction::GetTweaksData() {
    return LookUp(ProgressionLookups::TWEAKS_ADDON_TOKEN, &ProgressionLookups::TweaksData);
}

std::shared_ptr<Engine::Object> AnalyticsAction::GetRewardSpawner() {
    return LookUp(ProgressionLookups::REWARD_ADDON_TOKEN, &ProgressionLookups::RewardSpawner);
}

void AnalyticsAction::Send() const {
    // Computed once, before the loop, so that every add-on receives the same values.
    const AnalyticsParams params = ComputeParams();
    for (const auto& addon : FindAddons<IAnalyticsAddon>()) {
        if (params.IsEmpty())
            addon->SendEvent(EventName());
        else
            addon->SendEvent(EventName(), params);
    }
}

std::uint32_t AnalyticsAction::GetCurrentCurrencyAmount(const std::string& currencyName) {
    const auto wallet = CurrentWallet();
    return wallet ? wallet->GetQuantityOfCurrency(currencyName) : 0;
}

std::uint32_t AnalyticsAction::GetCurrentHardCurrencyAmount() {
    return GetCurrentCurrencyAmount(UserWallet::HARD_CURRENCY_TOKEN);
}

std::uint32_t AnalyticsAction::GetCurrentSoftCurrencyAmount() {
    return GetCurrentCurrencyAmount(UserWallet::SOFT_CURRENCY_TOKEN);
}

void AnalyticsRevenueAction::Send() const {
    RevenueEvent revenue{StoreProductId(), Quantity(), RealPrice()};
    if (AnalyticsParams params = ComputeParams(); !params.IsEmpty())
        revenue.details = {RevenueType(), std::move(params)};
    // Details may only travel with a receipt, so they force one even if its texts are empty.
    // Without details, a receipt needs both texts: payload "p" with signature "" is sent as the
    // sale alone.
    if (revenue.details || (!Payload().empty() && !ReceiptSignature().empty()))
        revenue.receipt = {Payload(), ReceiptSignature()};
    for (const auto& addon : FindAddons<IAnalyticsAddon>())
        addon->SendRevenueEvent(revenue);
}

PurchaseConfirmedAnalyticsAction::PurchaseConfirmedAnalyticsAction(
    std::shared_ptr<const InAppPurchaseItem> purchasedItem, const StoreProductInfo& product)
    : m_purchasedItem(std::move(purchasedItem)), m_storePrice(product.localizedPrice) {
    // The receipt is JSON whose "Payload" member is itself JSON in a string, hence the two rounds
    // of parsing. If the outer round fails, the inner one parses an empty text and both fields end
    // up empty.
    const std::string payload = TextMember(product.receipt, "Payload");
    m_payload = TextMember(payload, "json");
    m_receiptSignature = TextMember(payload, "signature");
}

std::string PurchaseConfirmedAnalyticsAction::StoreProductId() const {
    // The item must not be null, here and in `RealPrice`.
    return m_purchasedItem->ProductName;
}

float PurchaseConfirmedAnalyticsAction::RealPrice() const {
    const float price = m_purchasedItem->Price2ShowInAnalytics;
    // A positive price on the item wins over the store's. With 2.5 on the item and 4.99 in the
    // store the result is 2.5; with 0 on the item it is 4.99, narrowed to float.
    return price > 0 ? price : static_cast<float>(m_storePrice);
}

}  // namespace RozuVeviviv
