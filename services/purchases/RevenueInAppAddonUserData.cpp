/*
 * Keeps, per user, the purchase counts, the end times of offers and the store transactions that
 * are granted but not yet confirmed. An offer's key stays among the end times after it has run
 * out, which stops it from opening twice; removing the key allows it again. During a save the
 * unconfirmed transactions are copied aside, for the add-on to collect when the save ends.
 */
#include "services/purchases/RevenueInAppAddonUserData.h"

#include "services/purchases/RevenueInAppBackendAddon.h"

namespace RozuVeviviv {

using Engine::DateTime;

void RevenueInAppAddonUserData::DeclareData(DataClass<RevenueInAppAddonUserData>& saved) {
    saved.Extends<AddonUserData>("Revenue InApp USER", 0, 3);
    saved.Child("End Times", &RevenueInAppAddonUserData::m_endTimes);
    saved.Child("Past Purchases", &RevenueInAppAddonUserData::m_pastPurchases).AddedIn(1);
    // Despite its key, this list holds the last chances that are still to be used:
    // ConsumeLastChance takes names out of it.
    saved.Child("Processed Last Chances", &RevenueInAppAddonUserData::m_pendingLastChances).AddedIn(2);
    saved.Child("Unconfirmed Transactions", &RevenueInAppAddonUserData::m_unconfirmedTransactions).AddedIn(3);
}

void RevenueInAppAddonUserData::SerializeCustom(DataSerializerWriter& /*writer*/, const std::string& /*context*/) {
    m_savedUnconfirmed = m_unconfirmedTransactions;
}

std::shared_ptr<RevenueInAppAddonUserData> RevenueInAppAddonUserData::Current() {
    return CurrentAddonUserData<RevenueInAppAddonUserData>(RevenueInAppBackendAddon::ADDON_TOKEN);
}

bool RevenueInAppAddonUserData::CurrentUserIsPayer() {
    const auto data = Current();
    return data && data->HasPastPurchases();
}

std::uint32_t RevenueInAppAddonUserData::GetPastPurchaseCount(const InAppPurchaseItem& item) const {
    return m_pastPurchases.ValueOr(item.ProductName);
}

bool RevenueInAppAddonUserData::AddLimitedTimeOffer(const TimeLimitedInAppPurchaseItem& item) {
    if (HasLimitedTimeOffer(item))
        return false;
    // With a duration of 3, an offer opened on Monday at noon UTC ends on Thursday at noon.
    m_endTimes.Add(item.ProductName, DateTime::UtcNow().AddDays(item.DurationInDays()));
    // RemoveLimitedTimeOffer leaves a pending last chance in place, so a reopened offer may
    // already have one; the test keeps it single.
    if (!CanOfferLastChance(item))
        m_pendingLastChances.push_back(item.ProductName);
    return true;
}

DateTime RevenueInAppAddonUserData::GetLimitedTimeOffer(const InAppPurchaseItem& item) const {
    return m_endTimes.ValueOr(item.ProductName, DateTime::UtcNow());
}

bool RevenueInAppAddonUserData::ConsumeLimitedTimeOffer(TimeLimitedInAppPurchaseItem& item) {
    if (!HasLimitedTimeOffer(item))
        return false;
    ConsumeLastChance(item);
    // The entry is overwritten rather than removed, so AddLimitedTimeOffer still finds it and does
    // not open the offer again.
    m_endTimes[item.ProductName] = DateTime::UtcNow();
    NotifyProductExpired(item);
    return true;
}

bool RevenueInAppAddonUserData::RemoveLimitedTimeOffer(TimeLimitedInAppPurchaseItem& item) {
    if (!m_endTimes.Remove(item.ProductName))
        return false;
    NotifyProductExpired(item);
    return true;
}

bool RevenueInAppAddonUserData::CanOfferLastChance(const InAppPurchaseItem& item) const {
    return std::ranges::count(m_pendingLastChances, item.ProductName) > 0;
}

bool RevenueInAppAddonUserData::ConsumeLastChance(const InAppPurchaseItem& item) {
    return std::erase(m_pendingLastChances, item.ProductName) > 0;
}

bool RevenueInAppAddonUserData::IsUnconfirmed(const std::string& transaction) const {
    return std::ranges::count(m_unconfirmedTransactions, transaction) > 0;
}

void RevenueInAppAddonUserData::NotifyProductExpired(TimeLimitedInAppPurchaseItem& item) {
    if (const auto addon = FindAddon<RevenueInAppBackendAddon>())
        addon->Config().OnTimeLimitedProductExpiredEvent.Raise(Engine::SharedFrom(&item));
}

}  // namespace RozuVeviviv
