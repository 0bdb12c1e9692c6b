#pragma once

#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/ProgressionLookups.h"

#include <memory>

namespace RozuVeviviv {

class InAppPurchaseItem;
struct StoreProductInfo;

/// Something that happened in the game. A subclass gives it a name and parameters: `CarBought(car).Send()`.
class AnalyticsAction {
public:
    virtual ~AnalyticsAction() = default;

    virtual std::string EventName() const = 0;
    virtual AnalyticsParams ComputeParams() const = 0;

    /// Delivers the event to every analytics add-on before it returns. An add-on's error passes to the caller.
    void Send() const;

    /// The balance data, and the reward system's spawner: see `ProgressionLookups`. Null when the game has none.
    static std::shared_ptr<Engine::Object> GetTweaksData();
    static std::shared_ptr<Engine::Object> GetRewardSpawner();

    /// These are 0 without a current user.
    static std::uint32_t GetCurrentCurrencyAmount(const std::string& currencyName);
    static std::uint32_t GetCurrentHardCurrencyAmount();
    static std::uint32_t GetCurrentSoftCurrencyAmount();
};

/// Money that the player spent.
class AnalyticsRevenueAction {
public:
    virtual ~AnalyticsRevenueAction() = default;

    virtual std::string StoreProductId() const = 0;
    virtual int Quantity() const = 0;
    virtual float RealPrice() const = 0;
    virtual std::string Payload() const = 0;
    virtual std::string ReceiptSignature() const = 0;
    virtual std::string RevenueType() const = 0;
    virtual AnalyticsParams ComputeParams() const = 0;

    /// Uses the shortest form that holds all there is to tell.
    void Send() const;
};

/// A purchase from the store has been granted.
class PurchaseConfirmedAnalyticsAction : public AnalyticsRevenueAction {
public:
    /// A receipt that cannot be read gives an empty payload and signature.
    PurchaseConfirmedAnalyticsAction(std::shared_ptr<const InAppPurchaseItem> purchasedItem,
                                     const StoreProductInfo& product);

    std::string StoreProductId() const override;
    int Quantity() const override { return 1; }
    float RealPrice() const override;
    std::string Payload() const override { return m_payload; }
    std::string ReceiptSignature() const override { return m_receiptSignature; }
    std::string RevenueType() const override { return "purchase"; }
    AnalyticsParams ComputeParams() const override { return {}; }

private:
    std::shared_ptr<const InAppPurchaseItem> m_purchasedItem;
    double m_storePrice;
    std::string m_payload;
    std::string m_receiptSignature;
};

class RevenueConfirmedAnalyticsAction : public AnalyticsAction {
public:
    explicit RevenueConfirmedAnalyticsAction(std::string purchaseId) : m_purchaseId(std::move(purchaseId)) {}

    std::string EventName() const override { return "revenue_confirmed"; }
    AnalyticsParams ComputeParams() const override { return {{"purchase_id", m_purchaseId}}; }

private:
    std::string m_purchaseId;
};

/// Sent when start-up begins and when it has reached a game, which tells how many players give up in between.
class StartAppAnalyticsAction : public AnalyticsAction {
public:
    explicit StartAppAnalyticsAction(bool isDone) : m_isDone(isDone) {}

    std::string EventName() const override { return "start_app"; }
    AnalyticsParams ComputeParams() const override { return {{"loading", m_isDone ? "finish" : "start"}}; }

private:
    bool m_isDone;
};

}  // namespace RozuVeviviv
