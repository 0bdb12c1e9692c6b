#pragma once

#include "core/addons/AddonData.h"
#include "services/purchases/InAppPurchaseItem.h"

namespace RozuVeviviv {

/// What a user has bought from the store, and the state of the time-limited offers. Offers run on the device's clock,
/// in UTC. Nothing here saves: whoever changes it asks for that.
class RevenueInAppAddonUserData : public AddonUserData {
public:
    /// The current user's, or null.
    static std::shared_ptr<RevenueInAppAddonUserData> Current();
    /// The current user has bought something for real money.
    static bool CurrentUserIsPayer();

    std::uint32_t GetPastPurchaseCount(const InAppPurchaseItem& item) const;
    bool HasPastPurchases() const { return !m_pastPurchases.IsEmpty(); }
    void AddPurchase(const InAppPurchaseItem& item) { ++m_pastPurchases[item.ProductName]; }

    /// Also true once the offer has run out.
    bool HasLimitedTimeOffer(const InAppPurchaseItem& item) const { return m_endTimes.ContainsKey(item.ProductName); }
    /// Opens the offer, with one last chance to follow it. False when it has been opened before.
    bool AddLimitedTimeOffer(const TimeLimitedInAppPurchaseItem& item);
    /// When the offer ends; now, if there is none.
    Engine::DateTime GetLimitedTimeOffer(const InAppPurchaseItem& item) const;
    /// Ends the offer now, without a last chance. False when there is none.
    bool ConsumeLimitedTimeOffer(TimeLimitedInAppPurchaseItem& item);
    /// Forgets the offer, so that the next game opens it again. False when there is none.
    bool RemoveLimitedTimeOffer(TimeLimitedInAppPurchaseItem& item);

    bool CanOfferLastChance(const InAppPurchaseItem& item) const;
    /// True when there was one.
    bool ConsumeLastChance(const InAppPurchaseItem& item);

    static void NotifyProductExpired(TimeLimitedInAppPurchaseItem& item);

    /// The store transactions that were granted and are still open in the store, which delivers them again.
    bool IsUnconfirmed(const std::string& transaction) const;
    void AddUnconfirmed(const std::string& transaction) { m_unconfirmedTransactions.push_back(transaction); }
    void DropUnconfirmed(const std::string& transaction) { std::erase(m_unconfirmedTransactions, transaction); }
    /// Those that the last save took down, and forgets them: once that save is on the disk, they can be confirmed.
    std::vector<std::string> TakeSavedUnconfirmed() { return std::exchange(m_savedUnconfirmed, {}); }

    static void DeclareData(DataClass<RevenueInAppAddonUserData>& saved);

protected:
    void SerializeCustom(DataSerializerWriter& writer, const std::string& context) override;

private:
    Engine::OrderedMap<std::string, Engine::DateTime> m_endTimes;
    Engine::OrderedMap<std::string, std::uint32_t> m_pastPurchases;
    std::vector<std::string> m_pendingLastChances;
    std::vector<std::string> m_unconfirmedTransactions;
    std::vector<std::string> m_savedUnconfirmed;  ///< Not saved.
};

}  // namespace RozuVeviviv
